#pragma once

#include <memory>

#include "engine/data/Color.h"
#include "salon/Types.h"

namespace salon {

class BadOnFaceController;
class DollSkinningCare;
class FounderBadEntity;
class SkinCareScreenChanger;
class SkinCareSettings;
class ToolsController;

// Builds one run of the salon: the doll, her problems, the table, and the controllers behind them. Its node holds all
// that the player sees of the salon, and is active only during a run.
class BeautyCareCoreController final : public engine::Component {
public:
    BeautyCareCoreController();
    ~BeautyCareCoreController() override;

    void InitializeScreen(engine::Color dollSkinColor);
    // Takes down what was built, be it a whole run or the beginnings of one.
    void OnExitToMainMenu();

private:
    void OnBind() override;
    void OnDisable() override { ReleaseControllers(); }

    void CreateControllers();
    void SubScribeComponents();
    void SetEyebrowHairs();
    void ReleaseControllers();

    Ref<SkinCareSettings> skinCareSettings;
    std::unique_ptr<ToolsController> _toolsController;
    std::unique_ptr<BadOnFaceController> _badOnFaceController;
    std::unique_ptr<FounderBadEntity> _founderEntity;
    std::unique_ptr<SkinCareScreenChanger> _skinCareScreenChanger;
    bool _isInitialize = false;  // The controllers exist.
    Ref<DollSkinningCare> _dollSkinningCare;
};

}  // namespace salon
