#pragma once

#include "engine/scene/Component.h"

namespace contests {

// TODO
class DailyChallengesManager final : public engine::Component {
public:
    void Init() {}
    void OnClothePutOn(const std::string& /*itemName*/) {}
    void OnPetFed(const std::string& /*itemName*/) {}
    void OnPetCuddle() {}
    void OnGarbageCollected(int /*garbageType*/) {}
};

}  // namespace contests
