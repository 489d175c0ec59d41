#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/Describe.h"

namespace events {

BOOST_DEFINE_ENUM_CLASS(SfxType, Click, RewardAnimEffect, GetReward, EventMarker)

struct SoundEffect {
    SfxType Type = SfxType::Click;
    engine::AudioClip Effect;
};
BOOST_DESCRIBE_STRUCT(SoundEffect, (), (Type, Effect))

// The music and the sounds of an event's bundle.
struct SfxAsset {
    engine::AudioClip Music;
    std::vector<SoundEffect> SoundEffects;
};
BOOST_DESCRIBE_STRUCT(SfxAsset, (), (Music, SoundEffects))

}  // namespace events
