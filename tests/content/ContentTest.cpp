#include "core/configuration/GameConfiguration.h"
#include "core/localization/LanguagesData.h"
#include "core/records/ItemNames.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

// Checks on all of the game's content, so that no mistake waits for a player to open the right window.
namespace {

using engine::Resources;

// The text of each source file below a folder of the project, by its path.
std::map<std::string, std::string> Sources(const std::string& folder) {
    const std::filesystem::path project = PIMBO_SOURCE_FOLDER;
    std::map<std::string, std::string> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) {
        const std::string extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".h" || extension == ".json") {
            sources[entry.path().lexically_relative(project)] = ContentsOf(entry.path());
        }
    }
    return sources;
}

// What follows each `opening` up to the next quotation mark. Comment lines do not count.
std::vector<std::string> QuotedAfter(std::string_view opening, std::string_view text) {
    std::vector<std::string> found;
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const auto start = at + opening.size();
        if (!engine::Trim(text.substr(text.rfind('\n', at) + 1), " ").starts_with("//")) {
            found.emplace_back(text.substr(start, text.find('"', start) - start));
        }
    }
    return found;
}

std::vector<core::LanguageData> AllLanguages() {
    std::vector<core::LanguageData> languages;
    for (const char* document : {"Config/Localization/locale.json", "server/locales/locale.json"}) {
        std::ranges::copy(engine::FromJson<core::LanguagesData>(Resources::Read(document)).languages,
                          std::back_inserter(languages));
    }
    return languages;
}

// Code may complete a key that ends in "_" or holds a placeholder, so there its beginning must do.
bool IsTranslated(const std::string& key, const std::vector<std::string>& words) {
    const std::string stem = key.substr(0, key.find_first_of("{%"));
    const bool isWhole = stem == key && !key.ends_with('_') && !key.ends_with('.');
    return std::ranges::any_of(words,
                               [&](const std::string& word) { return isWhole ? word == key : word.starts_with(stem); });
}

void ExpectShowable(const std::string& text, const std::string& place) {
    for (const char32_t character : engine::DecodeUtf8(text)) {
        EXPECT_TRUE(character == U'\n' || engine::Font().CanShow(character))
            << place << ": no font has " << engine::EncodeUtf8({&character, 1}) << " in " << text;
    }
}

// A layout that others are built from may be incomplete by itself; it is checked through them.
std::set<std::string> PartsOf(engine::AssetSource& source) {
    std::set<std::string> parts;
    for (const std::string& file : source.List("layouts")) {
        std::ranges::move(QuotedAfter(R"("use": ")", source.Read(file)), std::inserter(parts, parts.end()));
    }
    return parts;
}

void InstantiateLayouts(engine::AssetSource& source, engine::Ref<engine::Node> parent) {
    const engine::AssetScope scope(source);
    const std::set<std::string> parts = PartsOf(source);
    for (const std::string& file : source.List("layouts")) {
        SCOPED_TRACE(source.Describe(file));
        const std::string name = std::filesystem::path(file).lexically_relative("layouts").replace_extension();
        if (name.starts_with("clips/")) {
            EXPECT_NO_THROW(engine::AnimationClip::Load(name.substr(name.find('/') + 1)));
        } else if (name != "styles" && name != "scene" && !parts.contains(name)) {
            EXPECT_NO_THROW(engine::Template::Load(source, name).Instantiate(parent));
        }
    }
}

// How an item's picture fares on its tile in the strip, where it is fitted into the tile's inner area over a white
// ground. Both count pixels as shares of the tile: the cover what is nearly opaque, the ink what differs clearly
// from white.
struct TileShare {
    float cover = 0;
    float ink = 0;
};

TileShare OnTile(const engine::Picture& picture) {
    constexpr float TILE_WIDTH = 118;
    constexpr float TILE_HEIGHT = 124;
    constexpr int OPAQUE = 128;
    constexpr float INK = 64;
    int opaque = 0;
    int ink = 0;
    for (const engine::Pixel& pixel : picture.Pixels()) {
        opaque += pixel.a >= OPAQUE ? 1 : 0;
        const float lightest = std::min({pixel.r, pixel.g, pixel.b});
        ink += static_cast<float>(pixel.a) / 255 * (255 - lightest) >= INK ? 1 : 0;
    }
    const float scale =
        std::min(TILE_WIDTH / static_cast<float>(picture.Width()), TILE_HEIGHT / static_cast<float>(picture.Height()));
    const float tile = TILE_WIDTH * TILE_HEIGHT / (scale * scale);
    return {static_cast<float>(opaque) / tile, static_cast<float>(ink) / tile};
}

// The strip shows an item's miniature, or its whole picture where it needs none; an item with variations shows each.
std::vector<std::string> StripPicturesOf(const core::FeatureItem& item) {
    std::vector<std::string> names;
    for (const std::string& variation : item.variations) names.push_back(core::WithVariation(item.name, variation));
    if (names.empty()) names.push_back(item.name);
    for (std::string& name : names) {
        const std::string miniature = "art/Mini/" + core::MiniatureName(name) + ".png";
        const std::string folder = item.category == "bg" ? "art/Backgrounds/" : "art/Elements/";
        name = Resources::Exists(miniature) ? miniature : folder + name + ".png";
    }
    return names;
}

using ContentTest = StartedGameTest;

// A missing sprite, font or template throws, and a missing sound or node logs an error.
TEST_F(ContentTest, EveryLayoutCanBeInstantiated) {
    Start();
    const auto hidden = engine::Node::Create("layouts", core::Game().canvasRectTransform.Get());
    hidden->SetActive(false);
    InstantiateLayouts(Resources::Source(), hidden);
    for (const char* folder : {"bundles", "server/bundles"}) {
        for (const std::string& file : Resources::List(folder)) {
            // The loose files of bundles/items are what the served bundles are packed from.
            if (!file.starts_with("bundles/items/")) {
                InstantiateLayouts(*engine::Bundle::FromBytes(Resources::Read(file), file), hidden);
            }
        }
    }
    EXPECT_GT(hidden->ChildCount(), 0);
    for (const auto& text : engine::Scene::FindAll<engine::Text>()) {
        EXPECT_EQ(text->MissingCharacters(), "") << text->GetNode().Path();
    }
}

// A miniature that is a sliver across its tile, or pale on its white ground, reads as an empty tile.
TEST_F(ContentTest, EveryMiniatureFillsItsTileAndStandsOutFromIt) {
    constexpr float LEAST_COVER = 0.05F;
    constexpr float LEAST_INK = 0.05F;
    Start();
    int count = 0;
    for (const auto& item : core::Configuration().featureItemList.items) {
        for (const std::string& file : StripPicturesOf(*item)) {
            const TileShare share = OnTile(engine::Picture::Decode(Resources::Read(file), file));
            EXPECT_GE(share.cover, LEAST_COVER) << file << " covers " << share.cover << " of its tile";
            EXPECT_GE(share.ink, LEAST_INK) << file << " differs from its tile's ground in " << share.ink;
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

TEST_F(ContentTest, EveryKeyAndSpriteThatCodeOrContentNamesExists) {
    const std::vector<std::string> words = AllLanguages().front().list;
    int keyCount = 0;
    for (const char* folder : {"src", "content"}) {
        for (const auto& [file, text] : Sources(folder)) {
            for (const std::string& tail : QuotedAfter(R"("key.)", text)) {
                EXPECT_TRUE(IsTranslated("key." + tail, words)) << file << ": no locale has key." << tail;
                ++keyCount;
            }
            for (const std::string& name : QuotedAfter(R"(Sprite::Load("ui/)", text)) {
                EXPECT_TRUE(engine::Sprite::Load("ui/" + name) || engine::Sprite::Load("ui/" + name + "1"))
                    << file << ": there is no ui/" << name;
            }
        }
    }
    EXPECT_GT(keyCount, 0);
}

TEST_F(ContentTest, EveryLanguageHasItsFontFlagAndNamesAndCanBeShown) {
    for (const core::LanguageData& language : AllLanguages()) {
        SCOPED_TRACE(language.id);
        EXPECT_TRUE(engine::Font::Load(language.font));
        EXPECT_TRUE(engine::Sprite::Load("LocalizationIcons/" + language.id) ||
                    Resources::Exists("server/locales/" + language.id + ".png"));
        const auto names =
            engine::FromJson<core::NamesContainer>(Resources::Read("Config/names_" + language.id + ".json"));
        for (const auto& texts : {language.list, names.dolls, names.pets}) {
            EXPECT_FALSE(texts.empty());
            for (const std::string& text : texts) {
                ExpectShowable(text, language.id);
            }
        }
    }
}

TEST_F(ContentTest, NoTwoFeaturesGiveOneKeyDifferentTexts) {
    std::map<std::string, engine::Json> known;
    for (const auto& [file, text] : Sources("content/locales")) {
        const engine::Json texts = engine::Json::Parse(text, file);
        for (const auto& [key, translations] : texts.Members()) {
            EXPECT_TRUE(known.try_emplace(key, translations).first->second == translations) << file << ": " << key;
        }
    }
}

}  // namespace
