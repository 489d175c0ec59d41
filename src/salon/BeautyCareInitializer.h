#pragma once

#include <memory>
#include <optional>

#include "core/entities/EventBus.h"
#include "engine/async/Event.h"
#include "engine/render/ParticleSystem.h"
#include "salon/CameraHandler.h"
#include "salon/assets/AudioResourcesHandler.h"
#include "salon/assets/ParticlesHandler.h"
#include "salon/assets/TexturesHandler.h"

namespace salon {

class AudioController;
class BeautyCareCoreController;
class ExitBtn;
class SenderEventsDragHandler;
class SkinCareSettings;

class IBeautyCareInitializer : public virtual core::IGlobalSubscriber {
public:
    virtual void OnDone() = 0;
};

// Begins and ends a run of the salon, in which the player treats a doll's face with the tools on a table. It loads the
// salon's assets for each run and keeps nothing of them afterwards.
class BeautyCareInitializer final : public engine::Component, public IBeautyCareInitializer {
public:
    BeautyCareInitializer();
    ~BeautyCareInitializer() override;

    // Raised once for each run, with the percentage of the problems that were treated.
    engine::Event<float> onExit;

    // Does nothing unless idle. A start that fails throws, and leaves nothing behind.
    Routine StartMiniGame(engine::Sprite exit, engine::AudioClip clickOnButtonSound, bool isSoundsOn,
                          engine::Color dollSkinColor);
    bool IsIdle() const { return phase == Phase::Idle; }

    void OnExitClick();
    void OnDone() override { OnExitClick(); }
    static float GetDonePercent();

private:
    enum class Phase { Idle, Loading, Running };

    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;

    Routine LoadAssets();
    void BuildRun(engine::Color dollSkinColor);
    void EndRun();
    void Dispose();
    void DisposeSenderEventsHandler();

    Ref<BeautyCareCoreController> skinCareCoreController;
    Ref<AudioController> audioController;
    Ref<engine::Camera> camera;
    Ref<SkinCareSettings> skinCareSettings;
    Ref<Node> bgParticleParent;
    Ref<ExitBtn> backBtn;

    Phase phase = Phase::Idle;
    Ref<engine::ParticleSystem> _particleSystem;
    StreamingAssetsLoader _streamingAssetsLoader;
    std::optional<TexturesHandler> _texturesHandler;
    std::optional<CameraHandler> _cameraHandler;
    std::optional<AudioResourcesHandler> _audioResourcesHandler;
    std::optional<ParticlesHandler> _particles;
    std::unique_ptr<SenderEventsDragHandler> _senderEventsDragHandler;
};

}  // namespace salon
