#include "engine/render/gpu/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int LARGEST_SHARED_SIDE = 1280;
constexpr int LARGEST_SHARED_AREA = PAGE_SIDE * PAGE_SIDE / 8;
// Beyond this many, a page is added only when the current frame needs it.
constexpr int ROOMY_PAGE_COUNT = 3;
constexpr int IDLE_LARGE_TEXELS = 1'000'000;

// Whether the shared pages could hold what is on them twice over.
bool AreMostlyEmpty(const std::list<AtlasPage>& pages, const std::vector<std::shared_ptr<AtlasSlot>>& slots) {
    std::int64_t spare = 0;
    for (const AtlasPage& page : pages) {
        spare += page.packer ? PAGE_SIDE * PAGE_SIDE / 2 : 0;
    }
    for (const auto& slot : slots) {
        spare -= slot->page->packer ? slot->area.width * slot->area.height : 0;
    }
    return spare > 0;
}

}  // namespace

Atlas::Atlas() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
}

Atlas::~Atlas() {
    TakeBackIf([](const auto&) { return true; });
    for (const AtlasPage& page : pages) {
        glDeleteTextures(1, &page.texture);
    }
}

std::shared_ptr<AtlasSlot> Atlas::Add(const Texels& texels) {
    auto slot = std::make_shared<AtlasSlot>(AtlasSlot{.area = texels.area, .opaque = true, .lastDrawn = frame});
    const auto [x, y, width, height] = texels.area;
    if (std::max(width, height) > LARGEST_SHARED_SIDE || width * height > LARGEST_SHARED_AREA) {
        slot->page = &AddPage(width, height);
    } else {
        PlaceOnSharedPage(*slot);
    }
    Use(slot);
    slots.push_back(slot);
    Update(*slot, texels);
    return slot;
}

void Atlas::Update(AtlasSlot& slot, const Texels& texels) {
    slot.opaque = slot.opaque && texels.opaque;
    glBindTexture(GL_TEXTURE_2D, slot.page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.area.x + texels.area.x, slot.area.y + texels.area.y, texels.area.width,
                    texels.area.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.values.data());
}

bool Atlas::Use(const std::shared_ptr<AtlasSlot>& slot) {
    if (!slot || !slot->page) {
        return false;
    }
    slot->lastDrawn = frame;
    if (slot->page->packer) {
        lastSharedPage = slot->page;
    }
    return true;
}

void Atlas::EndFrame() {
    TakeBackIf([](const auto& slot) { return slot.use_count() == 1; });
    TrimLargePictures();
    ++frame;
}

void Atlas::PlaceOnSharedPage(AtlasSlot& slot) {
    if (TrySharedPages(slot)) {
        return;
    }
    if (std::ranges::count_if(pages, [](const auto& page) { return page.packer.has_value(); }) >= ROOMY_PAGE_COUNT) {
        for (const int idleFrames : {3600, 600, 60, 1}) {
            TakeBackIf([&](const auto& other) { return other->page->packer && frame - other->lastDrawn > idleFrames; });
            if (TrySharedPages(slot)) {
                return;
            }
        }
        // There is room, only in the wrong shape. That passes, whereas another shared page would stay for good.
        if (AreMostlyEmpty(pages, slots)) {
            slot.page = &AddPage(slot.area.width, slot.area.height);
            return;
        }
    }
    AddPage(PAGE_SIDE, PAGE_SIDE).packer.emplace(PAGE_SIDE);
    TrySharedPages(slot);
}

// The page that was drawn from last comes first: what is drawn together then shares a draw call.
bool Atlas::TrySharedPages(AtlasSlot& slot) {
    const auto place = [&](AtlasPage& page) {
        const auto area = page.packer ? page.packer->Allocate(slot.area.width, slot.area.height) : std::nullopt;
        if (area) {
            slot.page = &page;
            slot.area = *area;
        }
        return area.has_value();
    };
    return (lastSharedPage && place(*lastSharedPage)) || std::ranges::any_of(pages, place);
}

AtlasPage& Atlas::AddPage(int width, int height) {
    AtlasPage& page = pages.emplace_back(AtlasPage{.size = Vec2(width, height)});
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Never BGRA: Mesa 22's software renderer has a short cut for it that mistakes the tint for the coordinates.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

// Lets go of the longest unseen of the large pictures, if there are too many out of sight.
void Atlas::TrimLargePictures() {
    std::int64_t idleTexels = 0;
    const AtlasSlot* oldest = nullptr;
    for (const auto& slot : slots) {
        if (!slot->page->packer && slot->lastDrawn + 1 < frame) {
            idleTexels += static_cast<std::int64_t>(slot->area.width) * slot->area.height;
            oldest = !oldest || slot->lastDrawn < oldest->lastDrawn ? slot.get() : oldest;
        }
    }
    if (idleTexels > IDLE_LARGE_TEXELS) {
        TakeBackIf([&](const auto& slot) { return slot.get() == oldest; });
    }
}

template <class Predicate>
void Atlas::TakeBackIf(Predicate predicate) {
    std::erase_if(slots, [&](const std::shared_ptr<AtlasSlot>& slot) {
        if (!predicate(slot)) {
            return false;
        }
        AtlasPage* page = std::exchange(slot->page, nullptr);
        if (page->packer) {
            page->packer->Free(slot->area);
        } else {
            glDeleteTextures(1, &page->texture);
            pages.remove_if([&](const AtlasPage& other) { return &other == page; });
        }
        return true;
    });
}

}  // namespace engine
