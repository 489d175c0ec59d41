/*
 * Keeps the loaded tags in a map sorted by id and hands out pointers into it. It also creates
 * badges, which show nothing of a tag until TagView::Init is called on them.
 */
#include "progression/tags/ItemTagsManager.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"

namespace progression {

void ItemTagsManager::AddTagInfo(const std::string& tagId, ItemTagInfo tag) {
    // When the id exists, try_emplace leaves the stored tag as it is and reports false.
    if (!tagInfos.try_emplace(tagId, std::move(tag)).second) {
        core::DebugLog::LogError("already contains tag wih id : " + tagId);
    }
}

const ItemTagInfo* ItemTagsManager::GetTagInfo(std::string_view tagId) const {
    const auto found = tagInfos.find(tagId);
    if (found == tagInfos.end()) {
        core::DebugLog::LogError("does not contains tag wih id : " + std::string(tagId));
        return nullptr;
    }
    // The pointer survives later additions, since inserting into a std::map does not move its
    // existing elements.
    return &found->second;
}

std::vector<std::string> ItemTagsManager::GetAllAvailableTagIds() const {
    std::vector<std::string> ids;
    ids.reserve(tagInfos.size());
    for (const auto& [id, tag] : tagInfos) {
        ids.push_back(id);
    }
    return ids;
}

engine::Ref<TagView> ItemTagsManager::SpawnTag(engine::Ref<engine::Node> container) {
    const auto badge = core::Game().tagView.Instantiate<TagView>(std::move(container));
    badge->GetNode().SetLocalScale(1);
    badge->GetNode().SetAnchors({0, 0}, {1, 1});
    badge->GetNode().SetOffsets({0, 0}, {1, 1});
    return badge;
}

}  // namespace progression
