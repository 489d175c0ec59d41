/*
 * Works the salon's tools the way a finger would. Aiming and sweeping need a tool that is already
 * pressed, while treating presses, drags and releases the tool itself, over and over until the
 * problem is no longer visible. All of them steer by the tool's working point and not by the
 * finger.
 */
#include <glm/common.hpp>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Target.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "salon/Bus.h"
#include "salon/drag/CurrentSelectedTool.h"

namespace drive {
namespace {

using namespace engine;

constexpr double STROKE_SECONDS = 0.2;
constexpr double LINGER_SECONDS = 1.2;  // Long enough for the tweezers to close.
constexpr int MAX_VISITS = 30;
constexpr int SWEEP_ROWS = 8;
// Well beyond the drag threshold, so that the lift counts as a drag.
constexpr float LIFT = 3 * DRAG_THRESHOLD;

// Begins the drag on the tool that was pressed, if that has not happened yet.
Ref<salon::ToolsActive> ToolInHand(Driver& driver) {
    if (!Input::PointerDragging()) driver.MoveTo(Input::PointerPosition() + Vec2(0, LIFT), STROKE_SECONDS);
    const Ref<salon::ToolsActive> tool = salon::Ask(&salon::ICurrentSelectedTool::LastToolDragging);
    if (!tool || !Input::PointerDragging()) throw Failure("no tool of the salon is in hand");
    return tool;
}

// The finger stays on the screen, as on a phone, even if the tool then falls short.
void BringWorkingPointTo(Driver& driver, Vec2 point) {
    const Ref<salon::ToolsActive> tool = ToolInHand(driver);
    const Camera& camera = *Camera::Main();
    // How far the working point lies from the tool's own position on the screen. If that is (-40,
    // 60), the finger goes to (340, 440) to bring the working point to (300, 500).
    const Vec2 reach = camera.WorldToScreen(tool->WorkingPoint()) - camera.WorldToScreen(tool->GetNode().Position());
    driver.MoveTo(glm::clamp(point - reach, Vec2(), Screen::Size()), STROKE_SECONDS);
}

void Aim(Driver& driver, const Line& line) {
    BringWorkingPointTo(driver, Target(line.Word(0)).PassingPoint());
}

void Sweep(Driver& driver, const Line& line) {
    const Rect area = ScreenRect(*Target(line.Word(0)).Best());
    for (int row = 0; row < SWEEP_ROWS; ++row) {
        // Rows run through the middle of equal bands: in an area 80 high they lie at 5, 15 and so
        // on up to 75.
        const float y = area.y + area.height * (static_cast<float>(row) + 0.5F) / SWEEP_ROWS;
        BringWorkingPointTo(driver, {area.Min().x, y});
        BringWorkingPointTo(driver, {area.Max().x, y});
    }
}

void Treat(Driver& driver, const Line& line) {
    const Target problem(line.Word(1));
    // The problem is looked for anew before each visit, so a problem already gone costs no visit.
    for (int visit = 0; visit < MAX_VISITS && !problem.VisibleMatches().empty(); ++visit) {
        driver.Press(Target(line.Word(0)).PressPoint());
        const Ref<salon::ToolsActive> tool = ToolInHand(driver);
        BringWorkingPointTo(driver, problem.PassingPoint());
        driver.MoveTo(Input::PointerPosition() + Vec2(1, 1), STROKE_SECONDS);
        driver.Release();
        driver.RunSeconds(LINGER_SECONDS);
        // A tool that no longer exists counts as having arrived, or the wait would ask a missing
        // object.
        driver.RunUntil([&tool] { return !tool || !tool->IsMovingToPlace(); });
        driver.RunSeconds(LINGER_SECONDS);
    }
    // Looked at once more, since the loop also ends when the visits run out.
    if (!problem.VisibleMatches().empty()) throw Failure(problem.Text() + " does not go away");
}

const Command COMMANDS[]{
    {"aim", "TARGET", Aim},
    {"sweep", "TARGET", Sweep},
    {"treat", "TOOL PROBLEM", Treat},
};

}  // namespace
}  // namespace drive
