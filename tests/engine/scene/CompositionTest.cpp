/*
 * Checks how a layout is put together from other layouts, styles and parameters. Each test hands
 * the JSON of one layout, top, to a helper that zips it with a fixed card layout and a fixed style
 * sheet, loads the zip as a bundle and instantiates top. Good layouts are judged by the nodes that
 * come out, bad ones by the DataError thrown on the way.
 */
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ZipOf.h"

namespace engine {
namespace {

class CompositionTest : public EngineTest {
protected:
    static Ref<Node> BuildFromBundle(const std::string& layout) {
        const auto bundle = Bundle::FromBytes(
            ZipOf({
                {"layouts/top.json", layout},
                {"layouts/styles.json", R"({"plain": {"fontSize": 20, "color": "#FF0000"},
                                        "large": {"style": "plain", "fontSize": 50}, "circle": {"style": "circle"}})"},
                {"layouts/card.json", R"({"params": {"title": "Untitled", "style": "plain"}, "size": [100, 40],
                "pos": [1, 2], "Button": {}, "children": [{"name": "frame", "children": [
                    {"name": "label", "Text": {"style": "$style", "text": "$title"}}]}]})"},
            }),
            "download");
        return Template::Load(*bundle, "top").Instantiate();
    }
};

// Both uses of card stand in one tree, so the second shows whether the overrides of the first
// leaked into the shared layout.
TEST_F(CompositionTest, ALayoutBuildsOnAnotherWithoutChangingIt) {
    const auto top = BuildFromBundle(R"({"children": [
        {"use": "card", "name": "changed", "args": {"title": "$5", "style": "large"}, "size": [7, 8], "Button": null,
         "with": {"label": {"Text": {"alpha": 0.5}}}, "children": [{"name": "badge"}]},
        {"use": "card", "name": "plain"}]})");

    const auto changed = top->Require("changed");
    EXPECT_EQ(changed->Size(), Vec2(7, 8));
    EXPECT_EQ(changed->AnchoredPosition(), Vec2(1, 2));
    EXPECT_FALSE(changed->Get<Button>());
    // Children given at the use follow those of card, so frame is child 0 and badge is child 1.
    EXPECT_EQ(changed->Child(1)->Name(), "badge");
    // An argument goes in as it is: $5 is not looked up as a parameter in its turn.
    EXPECT_EQ(changed->Require<Text>("label")->GetText(), "$5");
    EXPECT_EQ(changed->Require<Text>("label")->FontSize(), 50);
    EXPECT_EQ(changed->Require<Text>("label")->Color(), (Color{1, 0, 0, 0.5F}));

    const auto plain = top->Require("plain");
    EXPECT_TRUE(plain->Get<Button>());
    EXPECT_EQ(plain->Require<Text>("label")->GetText(), "Untitled");
    EXPECT_EQ(plain->Require<Text>("label")->FontSize(), 20);
}

TEST_F(CompositionTest, MistakesAndRunawayLayoutsAreRefused) {
    // The circle style names itself. The last two layouts use themselves: one is stopped by its
    // depth, while in the other each level doubles the argument, 9999 characters becoming 19998
    // and then 39996, so that its size has to stop it.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"use": "card", "args": {"titel": "A"}})", "titel"},
        {R"({"Text": {"style": "huge"}})", "huge"},
        {R"({"Text": {"style": "circle"}})", "circle"},
        {R"({"Text": {"align": "Centre"}})", "Centre"},
        {R"({"Text": {"color": "#FF00F"}})", "#FF00F"},
        {R"({"ParticleSystem": {"shape": "ring"}})", "ring"},
        {R"({"Text": "Hello"})", "must be an object"},
        {R"({"children": {"name": "a"}})", "must be a list"},
        {R"({"children": [{"use": "top"}, {"use": "top"}]})", "too deep"},
        {R"({"use": "top", "args": {"a": ["$a", "$a"]}, "params": {"a": ")" + std::string(9999, 'x') + "\"}}",
         "too large"},
    };
    for (const auto& [layout, reason] : cases) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { BuildFromBundle(layout); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("top.json"), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace engine
