/*
 * Loads the game configuration and passes it round the scene. Configure reads the main file and
 * then the catalogue, so the object is complete by the time OnCreate gives it to each
 * ISettableConfiguration. Other code gets the same object through Configuration.
 */
#include "core/configuration/GameConfigurator.h"

#include "contests/effects/DollEffectsLocalSettings.h"
#include "core/configuration/ISettableConfiguration.h"
#include "core/game/GManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Settings.h"
#include "progression/diary/DiaryReSkinConfiguration.h"

namespace core {
namespace {

using engine::Resources;

void ReadCatalogue(GameConfiguration& configuration) {
    for (const std::string& file : Resources::List("catalogue/items")) {
        const auto category = engine::ReadAs<FeatureItemList>(Resources::ReadJson(file));
        std::ranges::copy(category.items, std::back_inserter(configuration.featureItemList.items));
    }
    engine::ReadInto(Resources::ReadJson("catalogue/categories.json"), configuration.startFeatureCategories);
    // The file wraps its list in an object, so only the part under "skinColors" is read.
    engine::ReadInto(Resources::ReadJson("catalogue/skin-colors.json")["skinColors"], configuration.skinColors);
}

}  // namespace

ENGINE_COMPONENT(GameConfigurator);

void GameConfigurator::Configure(engine::Settings& settings) {
    const engine::Json json = Resources::ReadJson(settings.Get<std::string>("configuration"));
    engine::Settings values(json);
    values.ReadAll(configuration);
    // Has to follow ReadAll: only then is an unread key one that no field takes, such as a
    // misspelt name.
    values.RejectUnread();
    // Comes after ReadAll because it appends to the item list that ReadAll may have filled.
    ReadCatalogue(configuration);
}

void GameConfigurator::OnCreate() {
    for (const auto& element : engine::Scene::FindAll<ISettableConfiguration>()) {
        engine::Guarded([&] { element->SetConfiguration(configuration); });
    }
}

const GameConfiguration& Configuration() {
    return Game().configurator->configuration;
}

}  // namespace core
