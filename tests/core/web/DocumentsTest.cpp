/*
 * Reads the game's server documents through their own types and limits, as shipped and after being
 * swollen, and checks the limits of the parser alone. A table pairs each document with a reader,
 * and one loop checks that the shipped text passes with room to spare, then that one byte too many
 * and one entry too many are each refused. Two helpers measure and find the lists in a document of
 * unknown shape.
 */
#include "core/web/Documents.h"

#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "ads/mediation/AdMediatorConfig.h"
#include "contests/effects/DollEffectsRemoteSettings.h"
#include "core/configuration/ApplicationExternalSettings.h"
#include "core/localization/LanguagesData.h"
#include "core/records/ItemsTagsConfig.h"
#include "core/records/UpdatesData.h"
#include "core/version/GameVersionManager.h"
#include "engine/assets/Resources.h"
#include "events/module/config/ConfigEvents.h"
#include "events/module/config/ConfigTaskData.h"
#include "progression/diary/DiaryTaskManagerConfig.h"
#include "progression/tags/ItemTagsLoader.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using engine::JsonLimits;

// Hides the type of the document behind a function, so that documents of different types fit into
// one table.
struct Served {
    std::string document;  // Under the server's content.
    JsonLimits limits;
    std::function<bool(std::string_view text)> reads;
};

// Takes the limits from the type itself, so the test measures against the same numbers that the
// type declares. The reader tells only whether a value came out.
template <class T>
Served Document(std::string document) {
    return {std::move(document), T::LIMITS,
            [](std::string_view text) { return core::ReadDocument<T>(text, "the document").has_value(); }};
}

// The most entries of any one list or object in the document.
std::size_t MostEntries(const Json& json) {
    // Counts each list or object by itself and keeps the largest: {"a":[1,2,3],"b":0} gives 3,
    // from the inner list, and not 5.
    std::size_t most = json.Size();
    for (const Json& item : json.Items()) most = std::max(most, MostEntries(item));
    for (const engine::JsonMember& member : json.Members()) most = std::max(most, MostEntries(member.value));
    return most;
}

// The first list of the document, found depth first.
Json* FirstList(Json& json) {
    if (json.IsArray()) return &json;
    for (const engine::JsonMember& member : json.Members()) {
        // The loop sees its members as const, so the value is looked up again by key to get a
        // pointer through which the list can grow.
        if (Json* list = FirstList(*json.Find(member.key))) return list;
    }
    return nullptr;
}

using DocumentsTest = EngineTest;

// Each document that the game fetches from its server must be read as it is shipped, and refused once it grows
// beyond what it can reasonably hold, in its bytes or in the entries of a list, before it swells in memory.
TEST_F(DocumentsTest, AShippedDocumentIsReadAndASwollenOneIsRefused) {
    const std::vector<Served> served{
        Document<core::UpdatesData>("config/updates.json"),
        Document<core::ApplicationVersionsConfig>("config/versions.json"),
        Document<core::ApplicationExternalSettings>("config/settings.json"),
        Document<progression::ItemTagsConfig>("config/tags.json"),
        Document<core::ItemsTagsConfig>("config/item-tags.json"),
        Document<contests::DollEffectsRemoteSettings>("config/effects.json"),
        Document<progression::DiaryTaskManagerConfig>("config/diary.json"),
        Document<events::ConfigEvents>("config/events.json"),
        Document<events::ConfigTaskData>("config/events/fairy-garden.json"),
        Document<ads::AdMediatorConfig>("config/ads.json"),
        Document<ads::AppsCrossPromoConfig>("config/cross-promo.json"),
        Document<core::LanguagesData>("locales/locale.json"),
    };
    // A refused document is logged under this name, the one that the readers pass on.
    AllowError("the document");
    for (const Served& document : served) {
        SCOPED_TRACE(document.document);
        const std::string shipped = engine::Resources::Read("server/" + document.document);
        EXPECT_TRUE(document.reads(shipped));
        // Shipped text must stay under a fiftieth of its limit: 1,000 bytes need a limit above
        // 50,000.
        EXPECT_LT(shipped.size() * 50, document.limits.bytes) << "leaves too little room to grow";

        // Blanks after the end leave the JSON valid, so the one byte beyond the limit is the
        // reason for the refusal.
        EXPECT_FALSE(document.reads(shipped + std::string(document.limits.bytes - shipped.size() + 1, ' ')));

        Json swollen = Json::Parse(shipped);
        // Entries get a tenfold margin: a longest list of 20 needs a limit of at least 200.
        EXPECT_LE(MostEntries(swollen) * 10, document.limits.entries) << "leaves too little room to grow";
        // The pointer leads into the parsed document, so what is pushed to the list appears in the
        // text dumped below.
        Json* list = FirstList(swollen);
        ASSERT_NE(list, nullptr);
        while (list->Size() <= document.limits.entries) list->Push(0);
        EXPECT_FALSE(document.reads(swollen.Dump()));
    }
}

TEST(JsonLimitsTest, TheLongestTextAndTheLongestListThatPassNameTheirSource) {
    // The text is exactly 6 bytes long and holds exactly 2 entries, so both limits include their
    // own value.
    EXPECT_EQ(Json::Parse("[1, 2]", "list", {.bytes = 6, .entries = 2}).Size(), 2U);
    // Three entries in all pass a limit of 2, because the object with two and the list with one
    // are counted separately.
    EXPECT_EQ(Json::Parse(R"({"a": 1, "b": [2]})", "pair", {.entries = 2}).Size(), 2U);
    // The blank at the end makes 7 bytes. In the second text the outer list holds one entry and
    // the inner one breaks the limit; in the third an object does, and the message calls it a list
    // as well.
    for (const auto& [text, limits, problem] :
         {std::tuple{"[1, 2] ", JsonLimits{.bytes = 6}, "doc: longer than 6 bytes"},
          {"[[1, 2, 3]]", JsonLimits{.entries = 2}, "doc: a list holds more than 2 entries"},
          {R"({"a": 1, "b": 2, "c": 3})", JsonLimits{.entries = 2}, "doc: a list holds more than 2 entries"}}) {
        try {
            Json::Parse(text, "doc", limits);
            // Reached only when the parser accepts the text, and it then names the text that got
            // through.
            ADD_FAILURE() << text;
        } catch (const engine::DataError& error) {
            EXPECT_STREQ(error.what(), problem);
        }
    }
}

}  // namespace
