/*
 * Puts a listener on the game's per-second or per-minute list and takes it off again; the list
 * ignores a repeated Add or Remove, so neither Start nor Stop checks first.
 */
#include "core/game/Listeners.h"

#include "core/game/GManager.h"

namespace core {

void SecondListener::Start() {
    Game().updatablesOncePerSecond.Add(this);
}

void SecondListener::Stop() {
    // Owners also stop while the scene is being taken down.
    if (const auto game = GManager::Instance()) {
        game->updatablesOncePerSecond.Remove(this);
    }
}

bool SecondListener::IsListening() {
    return Game().updatablesOncePerSecond.Contains(this);
}

void MinuteListener::Start() {
    Game().updatablesOncePerMinute.Add(this);
}

void MinuteListener::Stop() {
    if (const auto game = GManager::Instance()) {
        game->updatablesOncePerMinute.Remove(this);
    }
}

bool MinuteListener::IsListening() {
    return Game().updatablesOncePerMinute.Contains(this);
}

}  // namespace core
