#pragma once

#include "core/entities/EventBus.h"
#include "salon/Types.h"

namespace salon {

class IScreenChanger : public virtual core::IGlobalSubscriber {
public:
    virtual void ToInitialCurrentScreen() = 0;
    virtual SceneNames SceneName() const = 0;
    virtual int MaxIndexScreen() const = 0;  // The number of screens.
    virtual void SetMaxIndexScreen(int value) = 0;
    virtual void OnEnterScene(bool isNextElem) = 0;
    // Each sets its flag, and changes nothing, when there is no further screen that way.
    virtual void NextScreen(bool& onNextScreen) = 0;
    virtual void PrevScreen(bool& onPrevScreen) = 0;
};

class ISkinCareScreenChanger : public virtual core::IGlobalSubscriber {};

// Counts its way through a row of screens.
class ScreenChanger : public IScreenChanger {
public:
    ScreenChanger(int screenCount, SceneNames scene) : sceneName(scene), maxIndexScreen(screenCount) {}

    void ToInitialCurrentScreen() override { currentScreen = 0; }
    SceneNames SceneName() const override { return sceneName; }
    int MaxIndexScreen() const override { return maxIndexScreen; }
    void SetMaxIndexScreen(int value) override { maxIndexScreen = value; }
    int CurrentScreen() const { return currentScreen; }
    void NextScreen(bool& onNextScreen) override;
    void PrevScreen(bool& onPrevScreen) override;

private:
    virtual void NextScreenRaiseEvent() = 0;
    virtual void PrevScreenRaiseEvent() = 0;

    SceneNames sceneName;
    int maxIndexScreen;
    int currentScreen = 0;
};

// Slides the table from one set of tools to another.
class SkinCareScreenChanger final : public ScreenChanger, public ISkinCareScreenChanger {
public:
    using ScreenChanger::ScreenChanger;

    void OnEnterScene(bool /*isNextElem*/) override {}

private:
    void NextScreenRaiseEvent() override;
    void PrevScreenRaiseEvent() override;
};

}  // namespace salon
