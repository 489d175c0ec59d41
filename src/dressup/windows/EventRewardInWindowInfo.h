/*
 * Describes a won item in one of two forms, a still sprite or a named skeleton animation, behind a
 * base that carries the item's id. The queue holds them by pointer to that base, and the window
 * tells the forms apart with a dynamic cast, which works because the virtual destructor makes the
 * base polymorphic.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/SkeletonData.h"
#include "engine/render/Sprite.h"

namespace dressup {

// A won item, as the EventRewardWindow presents it.
class AbstractEventRewardInWindowInfo {
public:
    virtual ~AbstractEventRewardInWindowInfo() = default;

    const std::string ItemId;

protected:
    // Protected, so that only a derived form can be created.
    explicit AbstractEventRewardInWindowInfo(std::string itemId) : ItemId(std::move(itemId)) {}
};

class SpriteEventRewardInWindowInfo final : public AbstractEventRewardInWindowInfo {
public:
    SpriteEventRewardInWindowInfo(std::string itemId, engine::Sprite sprite)
        : AbstractEventRewardInWindowInfo(std::move(itemId)), Sprite(std::move(sprite)) {}

    const engine::Sprite Sprite;
};

class SpineEventRewardInWindowInfo final : public AbstractEventRewardInWindowInfo {
public:
    SpineEventRewardInWindowInfo(std::string itemId, engine::SkeletonData animation, std::string animationName)
        : AbstractEventRewardInWindowInfo(std::move(itemId)),
          Animation(std::move(animation)),
          AnimationName(std::move(animationName)) {}

    const engine::SkeletonData Animation;
    const std::string AnimationName;
};

// A null entry stands for an item that cannot be pictured.
using EventRewardQueue = std::deque<std::shared_ptr<AbstractEventRewardInWindowInfo>>;

}  // namespace dressup
