#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "progression/tags/TagView.h"

namespace progression {

// The tags that start-up has loaded, by their ids. None is ever removed.
class ItemTagsManager {
public:
    // Of two tags with one id the first stays.
    void AddTagInfo(const std::string& tagId, ItemTagInfo tag);
    bool HasTagInfo(std::string_view tagId) const { return tagInfos.contains(tagId); }
    // Null, with a logged error, for an unknown tag.
    const ItemTagInfo* GetTagInfo(std::string_view tagId) const;
    std::vector<std::string> GetAllAvailableTagIds() const;

    // A new, blank badge that fills the container.
    static engine::Ref<TagView> SpawnTag(engine::Ref<engine::Node> container);

private:
    std::map<std::string, ItemTagInfo, std::less<>> tagInfos;
};

}  // namespace progression
