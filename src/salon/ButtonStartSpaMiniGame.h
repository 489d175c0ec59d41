#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneLink.h"

namespace salon {

class BeautyCareInitializer;

// The editor's way into the salon. It hides the editor for the run, and hands the result back to it.
//
// Layout: "objectsToDisable", the names of scene nodes. The node also carries a Button.
class ButtonStartSpaMiniGame final : public engine::Component {
public:
    engine::Routine StartMiniGame();
    void OnEndMiniGame(float percent);
    void SetActiveObjects(bool active) const;

private:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    void OnClick();

    std::vector<std::string> objectsToDisable;
    engine::SceneLink<BeautyCareInitializer> careInitializer;
};

}  // namespace salon
