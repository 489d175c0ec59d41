#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace ads {

// Another of our apps, as the full-screen creative shows it.
struct CrossPromoCreativeOffer {
    std::string Name;
    std::string ImagePath;
    std::string PackageName;
    std::string URL;  // Opened in place of the app, when there is one.
    std::string Payload;
    std::string Platform;
    bool Safe = false;
    double W = 0;
    // Set once the picture is in the cache.
    bool isDownloadImage = false;
    std::string imageSpritePath;

    virtual ~CrossPromoCreativeOffer() = default;
    virtual double Weight() const { return W; }
    virtual bool IsValid() const = 0;

    // A document must not get to name a local file.
    void OnAfterDeserialize() {
        isDownloadImage = false;
        imageSpritePath.clear();
    }
};
BOOST_DESCRIBE_STRUCT(CrossPromoCreativeOffer, (),
                      (Name, ImagePath, PackageName, URL, Payload, Platform, Safe, W, isDownloadImage, imageSpritePath))

using CreativeOfferList = std::vector<std::shared_ptr<CrossPromoCreativeOffer>>;

}  // namespace ads
