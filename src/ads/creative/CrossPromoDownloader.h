#pragma once

#include "ads/creative/CrossPromoCreativeOffer.h"
#include "engine/data/Strings.h"
#include "engine/scene/Object.h"

namespace ads {

// Fetches the pictures of full-screen offers into the cache, and notes in each offer where its picture lies.
class CrossPromoDownloader final : public engine::Object {
public:
    void LoadCrossPromoImages(const CreativeOfferList& offers);
    void LoadCrossPromoImage(const std::shared_ptr<CrossPromoCreativeOffer>& offer);

    // Empty for an address that cannot be cached safely.
    static std::string GetCacheLocationFromUrl(const std::string& url);
    static std::vector<std::string> SplitPath(std::string_view path, engine::EmptyParts options);
    static std::string CombinePath(const std::vector<std::string>& parts);
};

}  // namespace ads
