#pragma once

#include "core/windows/BaseWindow.h"

namespace core {

// Tells the player that the contest needs a newer build, and leads to the store.
class UpdateRequiredWindow final : public BaseWindow {
public:
    void OnUpdateClick();

private:
    void _init() override;
};

// Opens this game's page in the store.
void OpenStorePage();

}  // namespace core
