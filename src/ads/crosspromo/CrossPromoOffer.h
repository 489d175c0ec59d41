#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace ads {

// Another of our apps, as the cabinet's tiles and the contest show it.
struct CrossPromoOffer {
    std::string Name;
    std::string ImagePath;
    std::string PackageName;
    std::string URL;  // Opened in place of the app, when there is one.
    std::string Payload;
    std::string Platform;  // Empty for every platform.
    double W = 0;
    bool Safe = false;

    double Weight() const { return W; }
    // An app is only advertised to those who do not have it.
    bool IsValid() const;
};
BOOST_DESCRIBE_STRUCT(CrossPromoOffer, (), (Name, ImagePath, PackageName, URL, Payload, Platform, W, Safe))

using CrossPromoOfferList = std::vector<std::shared_ptr<CrossPromoOffer>>;

// Follows an offer: its link if it has one, or else the app or its store page. Only web addresses are opened.
void OpenOffer(const std::string& url, const std::string& packageName, const std::string& payload);

}  // namespace ads
