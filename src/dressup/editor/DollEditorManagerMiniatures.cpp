/*
 * Makes small pictures of items by handing either the whole featureItemList or one given picture
 * to a MiniatureMaker that is built afresh for each call.
 */
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/tools/MiniatureMaker.h"

namespace dressup {
namespace {

// The look-up leaves bg and mini false, so it asks for full pictures and not for miniatures. It
// holds the editor by reference, so the maker must not outlive the editor.
MiniatureMaker MakerFor(DollEditorManager& editor) {
    return {core::Game().miniatureRenderCamera.Get(),
            [&editor](const std::string& name) { return editor.GetSpriteByName(name); }};
}

}  // namespace

void DollEditorManager::GenerateMiniatures(const std::string& dataFolder) {
    MakerFor(*this).GenerateMiniatures(core::Configuration().featureItemList, dataFolder + "/Resources/Mini");
}

void DollEditorManager::CreateMiniature(const engine::Sprite& picture, float miniatureSize, const std::string& dirName,
                                        const std::string& fileName, engine::Color color,
                                        const std::vector<core::FeatureItem>& children, bool jpg) {
    MakerFor(*this).CreateMiniature(picture, miniatureSize, dirName, fileName, color, children, jpg);
}

}  // namespace dressup
