#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contests/effects/DollEffectsLocalSettings.h"
#include "engine/async/Routine.h"

namespace contests {

struct DollEffectsRemoteSettings;

// Every effect that the game knows: the built-in ones at once, the server's one by one as their bundles arrive. Each
// also becomes an item of the editor's catalogue. Effects are never removed, so a pointer lasts as long as the loader.
class DollEffectsLoader final : public engine::Object {
public:
    explicit DollEffectsLoader(DollEffectsLocalSettings builtIn);

    // The first effect with an id wins.
    void AddEffectToDict(DollEffectInfo effect);
    // Null for the empty id, and with a logged error for an unknown one.
    const DollEffectInfo* GetDollEffectInfo(const std::string& effectId) const;
    // In the order of registration.
    const std::vector<std::string>& EffectsIdsSequence() const { return effectIds; }

    // What fails is logged and left out.
    engine::Routine LoadEffectsFromServer();
    // The request for the catalogue has ended, well or not.
    bool DollEffectsConfigLoaded() const { return configLoaded; }
    // A catalogue was read, and each of its bundles was tried.
    bool DollEffectsLoaded() const { return effectsLoaded; }

private:
    engine::Task<std::optional<DollEffectsRemoteSettings>> LoadCatalogue();
    engine::Routine LoadBundle(std::string url);

    bool configLoaded = false;
    bool effectsLoaded = false;
    DollEffectsLocalSettings localSettings;
    std::map<std::string, DollEffectInfo> dollEffects;
    std::vector<std::string> effectIds;
};

}  // namespace contests
