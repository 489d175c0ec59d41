/*
 * Runs the salon as a cycle of idle, loading and running. StartMiniGame loads the assets, builds
 * the run and only then marks it as running; the exit button or OnDone takes the result, tears the
 * run down and raises onExit. A failed start goes through the same EndRun as a normal exit, so the
 * teardown has to cope with parts that were not yet made.
 */
#include "salon/BeautyCareInitializer.h"

#include "core/entities/ScaleAndPosOnStartSetter.h"
#include "salon/AudioController.h"
#include "salon/BeautyCareCoreController.h"
#include "salon/Bus.h"
#include "salon/ExitBtn.h"
#include "salon/SkinCareSettings.h"
#include "salon/assets/FileNamesAndExtensions.h"
#include "salon/drag/SenderEventsDragHandler.h"
#include "salon/problems/SomethingBadOnFaceList.h"

namespace salon {

ENGINE_COMPONENT(BeautyCareInitializer);

BeautyCareInitializer::BeautyCareInitializer() = default;
BeautyCareInitializer::~BeautyCareInitializer() = default;

void BeautyCareInitializer::OnBind() {
    skinCareCoreController = Require<BeautyCareCoreController>("SalonRoom");
    skinCareSettings = Require<SkinCareSettings>("SalonRoom");
    audioController = Require<AudioController>("AudioController");
    camera = Require<engine::Camera>("SalonCamera");
    bgParticleParent = Require("bgParticleParent");
    backBtn = Require<ExitBtn>("backBtn");
}

void BeautyCareInitializer::OnCreate() {
    core::ScaleAndPosOnStartSetter::Init(skinCareSettings->PositionsSetting);
}

void BeautyCareInitializer::OnDisable() {
    Unsubscribe();
    DisposeSenderEventsHandler();
}

Routine BeautyCareInitializer::StartMiniGame(engine::Sprite exit, engine::AudioClip clickOnButtonSound, bool isSoundsOn,
                                             engine::Color dollSkinColor) {
    if (!IsIdle()) {
        co_return;
    }
    // Set before the first co_await, so a second call during loading finds the phase not idle and
    // returns.
    phase = Phase::Loading;
    try {
        co_await LoadAssets();
        audioController->IsSoundOn = isSoundsOn;
        backBtn->Init(exit, clickOnButtonSound, [this] { OnExitClick(); });
        BuildRun(dollSkinColor);
    } catch (...) {
        EndRun();
        throw;
    }
    // Comes last, so OnExitClick ignores requests made while the run is still being loaded or
    // built.
    phase = Phase::Running;
}

Routine BeautyCareInitializer::LoadAssets() {
    // The handlers are made once and reused by later runs. Checking all three remakes the whole
    // set if an earlier attempt broke off part-way.
    if (!_texturesHandler || !_audioResourcesHandler || !_particles) {
        _texturesHandler.emplace(_streamingAssetsLoader);
        _audioResourcesHandler.emplace(_streamingAssetsLoader);
        _particles.emplace(_streamingAssetsLoader);
    }
    std::vector<Routine> loads;
    loads.push_back(_texturesHandler->LoadTextures());
    loads.push_back(_audioResourcesHandler->LoadAudioClips());
    loads.push_back(_particles->LoadParticles());
    return LoadTogether(std::move(loads));
}

void BeautyCareInitializer::BuildRun(engine::Color dollSkinColor) {
    _cameraHandler.emplace(camera);
    _senderEventsDragHandler = std::make_unique<SenderEventsDragHandler>();
    _senderEventsDragHandler->Subscribe();
    skinCareCoreController->InitializeScreen(dollSkinColor);
    skinCareCoreController->SetActive(true);
    _particleSystem = ParticlesHandler::GetParticle(FileNamesAndExtensions::BG_PARTICLE_NAME)
                          .Instantiate<engine::ParticleSystem>(bgParticleParent);
    _particleSystem->Play();
}

void BeautyCareInitializer::OnExitClick() {
    if (phase != Phase::Running) {
        return;
    }
    // Taken while the run still exists, because Ask falls back to a default value when no
    // subscriber answers.
    const float percent = GetDonePercent();
    // Precedes the event, so listeners of onExit already find the initializer idle.
    EndRun();
    onExit.Raise(percent);
}

float BeautyCareInitializer::GetDonePercent() {
    return Ask(&ISomethingBadOnFaceList::CalculatePercent);
}

void BeautyCareInitializer::EndRun() {
    phase = Phase::Idle;
    if (_particleSystem) {
        _particleSystem->GetNode().Destroy();
    }
    Dispose();
    // Must follow Dispose. In the other order the core controller's OnDisable would clear
    // _isInitialize, and OnExitToMainMenu would then return without destroying the doll and the
    // tools.
    skinCareCoreController->SetActive(false);
    _cameraHandler.reset();
}

void BeautyCareInitializer::Dispose() {
    DisposeSenderEventsHandler();
    skinCareCoreController->OnExitToMainMenu();
    TexturesHandler::Dispose();
    ParticlesHandler::Dispose();
    AudioResourcesHandler::Dispose();
}

// Reached from both OnDisable and Dispose, so the handler may already be gone.
void BeautyCareInitializer::DisposeSenderEventsHandler() {
    if (_senderEventsDragHandler) {
        _senderEventsDragHandler->Unsubscribe();
        _senderEventsDragHandler.reset();
    }
}

}  // namespace salon
