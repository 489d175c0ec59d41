#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/WebTypes.h"
#include "engine/async/Routine.h"

namespace engine {
class Bundle;
class DateTime;
}  // namespace engine

namespace core {

class GManager;
class WebAssetRequest;
struct FeatureItem;
struct ItemsTagsConfig;
struct UpdateData;

// Brings the server's content into the catalogue: the bundles that the update document lists, the items' tags and the
// doll effects. A bundle that is dated ahead is announced by a notification instead. Without the document the game
// cannot start, so the player is offered a retry.
class ContentUpdater final : public engine::Object {
public:
    explicit ContentUpdater(GManager& game) : game(game) {}

    engine::Routine CheckUpdates();
    bool DocumentArrived() const { return _updateJsonLoadSuccess; }

    // Each entry appends its tags to the item of its name, also those that the item has already.
    static void AddTags(const ItemsTagsConfig& config, const std::vector<std::shared_ptr<FeatureItem>>& items);

private:
    engine::Routine ParseUpdateJson(std::string text);
    void UpdateJsonLoadError(const FinishedRequest& failed);
    engine::Routine OfferRetry();
    engine::Routine LoadBundles(std::vector<UpdateData> updates);
    bool NoteReleaseDate(const UpdateData& update);
    static void Announce(const std::string& fileName, engine::DateTime date);
    bool IsBeingMadeLocally(const UpdateData& update) const;
    WebAssetRequest& RequestBundle(const UpdateData& update);
    engine::Routine AfterAssetBundleLoadSuccess(UpdateData update, FinishedRequest finished);
    void AssetBundleLoaded(const std::shared_ptr<engine::Bundle>& bundle);
    static void AssetBundleLoadError(const FinishedRequest& failed);
    engine::Routine LoadItemTags();

    GManager& game;
    bool _updateJsonLoadSuccess = false;
    bool _updateResponseReceivedSuccess = false;  // Every current bundle has been tried.
};

}  // namespace core
