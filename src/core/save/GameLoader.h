#pragma once

#include <optional>

#include "core/records/SaveData.h"

namespace core {

class GManager;

// Puts a save in force, or a new game with its first doll, and has the features that depend on it get ready.
class GameLoader {
public:
    explicit GameLoader(GManager& game) : game(game) {}

    void Load(std::optional<SaveData> saved);

private:
    void Continue(SaveData saved, bool dollsNeedNames);
    void BeginNewGame();
    void PrepareFeatures();

    GManager& game;
};

}  // namespace core
