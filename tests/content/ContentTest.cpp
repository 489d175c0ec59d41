#include "core/localization/LanguagesData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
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
