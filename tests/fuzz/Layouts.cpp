#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/data/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

using namespace engine;

// Holds the input as the layout "input", which may so use itself as well as the shipped ones.
class Download final : public AssetSource {
public:
    explicit Download(std::string_view text) : text(text) {}

    const std::string& Name() const override { return files.front(); }
    const std::vector<std::string>& AllFiles() const override { return files; }
    std::string Read(std::string_view /*file*/) const override { return text; }
    std::optional<std::string> Find(std::string_view name, const AssetKind& kind) const override {
        return name == "input" && kind.folder == LAYOUT_ASSET.folder ? std::optional(files.front()) : std::nullopt;
    }

private:
    std::vector<std::string> files{"layouts/input.json"};
    std::string text;
};

void DragAcross(Engine& engine) {
    Input::PostPress(Screen::Size() / 2.0F);
    engine.Step();
    Input::PostMove(Screen::Size() / 4.0F);
    engine.Step();
    Input::PostRelease(Screen::Size() / 4.0F);
    engine.Step();
}

}  // namespace

// A layout from a bundle, with its clips, skeletons and particles: built, played, drawn and destroyed.
void Layouts(std::string_view input) {
    Random::Seed(1);
    const auto download = std::make_shared<Download>(input);
    Try([&] {
        Template::Load(*download, "input").Instantiate();
        DragAcross(Engine::Current());
        Engine::Current().StepAndMeasure();
        Scene::Root().DestroyChildren();
    });
    Expect(Scene::NodeCount() == 0, "a refused layout leaves nothing behind");
    Scene::Reset();
}

}  // namespace fuzz
