/*
 * Exercises the scene tree: component hooks, templates, placement, new parents and events. Trees
 * are mostly built from JSON text, and a Probe component appends its hooks from create to destroy
 * to one shared string, which is compared in order so that a missing or extra call shows. That
 * string is global and outlives a test, so it is emptied by std::exchange or clear between the
 * stretches being judged. The event tests write to the fixture's trace instead.
 */
#include "support/SceneTest.h"

#include "engine/async/Event.h"
#include "engine/scene/Settings.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string hooks;

class Probe final : public Component {
public:
    std::function<void()> everyFrame;
    std::function<void()> atTheEnd;
    Ref<Node> partner;

private:
    void Note(const char* hook) const { hooks += Name() + "." + hook + " "; }
    void Configure(Settings& settings) override { settings.Read("partner", partnerName); }
    // Relies on Configure having stored the name first; the search starts at the probe's own node.
    void OnBind() override { partner = GetNode().Find(partnerName); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        // Noted before the callback runs, so whatever the callback sets off comes later in the
        // string.
        Note("destroy");
        if (atTheEnd) {
            atTheEnd();
        }
    }
    void OnUpdate() override {
        if (everyFrame) {
            everyFrame();
        }
        // Noted after the callback, so a probe that is destroyed by everyFrame still shows that
        // its running call was finished.
        Note("update");
    }

    std::string partnerName;
};

ENGINE_COMPONENT(Probe);

Ref<Node> Build(std::string_view layout) {
    return Template::FromJson(Json::Parse(layout), "sample.json").Instantiate();
}

TEST_F(SceneTest, HooksFollowTheLifeOfATree) {
    const auto top = Build(R"({"name": "a", "Probe": {}, "children": [
        {"name": "b", "Probe": {}}, {"name": "c", "active": false, "Probe": {}}]})");
    // Children come before their parent. The inactive c is created but not enabled, and so it gets
    // no disable later.
    EXPECT_EQ(std::exchange(hooks, ""), "b.create c.create a.create b.enable a.enable ");
    RunFrames();
    EXPECT_EQ(std::exchange(hooks, ""), "b.start a.start b.update a.update ");
    top->SetActive(false);
    RunFrames();
    EXPECT_EQ(std::exchange(hooks, ""), "b.disable a.disable ");
    top->SetActive(true);
    RunFrames();
    EXPECT_EQ(std::exchange(hooks, ""), "b.enable a.enable b.update a.update ");
    top->Destroy();
    // Teardown goes the other way: the parent first, then its children from last to first.
    EXPECT_EQ(std::exchange(hooks, ""), "a.disable b.disable a.destroy c.destroy b.destroy ");
    EXPECT_FALSE(top);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfMidCall) {
    const auto probe = Node::Create("a")->Add<Probe>();
    probe->everyFrame = [&node = probe->GetNode()] {
        node.Destroy();
        node.Destroy();
    };
    hooks.clear();
    RunFrames(2);
    // The second Destroy adds nothing, and the second frame no longer reaches the probe, hence the
    // single update.
    EXPECT_EQ(hooks, "a.start a.disable a.destroy a.update ");
    EXPECT_EQ(Scene::NodeCount(), 0);
    EXPECT_THROW(probe->Name(), std::logic_error);
}

TEST_F(SceneTest, WhatAHookPutsIntoADyingTreeEndsWithIt) {
    const auto top = Node::Create("top");
    const auto moved = Node::Create("moved")->Add<Probe>();
    top->Add<Probe>()->atTheEnd = [=] {
        moved->GetNode().SetParent(top);
        Node::Create("made", top)->Add<Probe>();
    };
    top->Destroy();
    // Nodes attached during the destroy hook are torn down in the same call. made came after
    // moved, so it goes first.
    EXPECT_THAT(std::exchange(hooks, ""), testing::EndsWith("made.disable moved.disable made.destroy moved.destroy "));
    RunFrames(2);
    EXPECT_EQ(hooks, "");
}

TEST_F(SceneTest, EachCopyOfATemplateBindsToItsOwnNodes) {
    const auto layout = Template::FromJson(Json::Parse(R"({"Probe": {"partner": "x"}, "children": [{"name": "x"}]})"));
    const auto first = layout.Instantiate<Probe>();
    const auto second = layout.Instantiate<Probe>();
    EXPECT_EQ(first->partner, first->GetNode().Child(0));
    EXPECT_EQ(second->partner, second->GetNode().Child(0));
}

TEST_F(SceneTest, AMistakeInALayoutNamesItsFileAndLeavesNothingBehind) {
    for (const char* layout :
         {R"({"children": [{"Probe": {}}, {"Nothing": {}}]})", R"({"Probe": {"parnter": 1}})", R"({"siez": [1, 1]})",
          R"({"anchor": "middle"})", R"({"use": "missing"})", R"({"children": [3]})", R"({"with": {"nobody": {}}})"}) {
        EXPECT_THAT([&] { Build(layout); }, testing::ThrowsMessage<DataError>(HasSubstr("sample.json"))) << layout;
        // In the first layout a valid Probe stands before the unknown component, so a half-built
        // tree would show up in this count.
        EXPECT_EQ(Scene::NodeCount(), 0);
    }
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    const auto top = Build(R"({"size": [200, 100], "pivot": [0, 0], "children": [
        {"name": "bar", "anchor": "stretch", "margins": [10, 20, 30, 40], "children": [
            {"name": "badge", "anchor": "top-right", "pos": [-5, -5], "size": [10, 10]}]}]})");
    // Margins read left, top, right, bottom: the width is 200 - 10 - 30 = 160, the height 100 - 20
    // - 40 = 40, and y is the bottom margin.
    EXPECT_EQ(top->Find("bar")->WorldRect(), (Rect{10, 40, 160, 40}));
    top->SetSize({400, 100});
    top->SetLocalScale(2);
    // With a width of 400 the bar's top right corner is (370, 80). The badge is centred 5 inside
    // it at (365, 75), so it starts at (360, 70), and the scale of 2 doubles all four numbers.
    EXPECT_EQ(top->Find("bar/badge")->WorldRect(), (Rect{720, 140, 20, 20}));
}

TEST_F(SceneTest, ANodeMayKeepItsPlaceInTheWorldUnderANewParent) {
    const auto home = Build(R"({"pos": [3, 4, 1], "scale": 2, "rotation": 90})");
    const auto node = Build(R"({"pos": [5, 4, -1]})");
    node->SetParent(home, true);
    EXPECT_LT(Distance(node->Position(), Vec3(5, 4, -1)), 1e-4F);
    // The offset (2, 0, -2) turned back by 90 degrees is (0, -2, -2). Halving x and y gives (0,
    // -1, -2), as the scale leaves z alone.
    EXPECT_LT(Distance(node->LocalPosition(), Vec3(0, -1, -2)), 1e-4F);
    EXPECT_EQ(node->WorldScale(), Vec3(1, 1, 1));
    // home is already the parent of node, so this would close a loop.
    EXPECT_THROW(home->SetParent(node), std::logic_error);
}

TEST_F(SceneTest, AnEventSkipsDeadOwnersAndSurvivesAThrowingHandler) {
    Event<int> event;
    const auto doomed = Node::Create("doomed");
    event.Subscribe(Owner::Forever(), [&](int) {
        doomed->Destroy();
        throw std::runtime_error("oops");
    });
    // The owner dies while the event is being raised, so it has to be checked right before this
    // handler's turn, not once at the start.
    event.Subscribe(doomed.Get(), [&](int) { trace += "dead "; });
    event.Subscribe(Owner::Forever(), [&](int value) { trace += std::to_string(value); });
    event.Raise(7);
    EXPECT_EQ(trace, "7");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("oops")));
}

TEST_F(SceneTest, AHandlerMayRaiseItsEventAgainAndSubscribeToIt) {
    Event<int> event;
    event.Subscribe(Owner::Forever(), [&](int depth) {
        trace += std::to_string(depth) + " ";
        event.Subscribe(Owner::Forever(), [&](int) { trace += "late "; });
        if (depth == 0) {
            event.Raise(1);
        }
    });
    event.Raise(0);
    // The inner raise calls the one late handler added before it began. Handlers added while a
    // raise is under way are not called by that raise.
    EXPECT_EQ(trace, "0 1 late ");
}

}  // namespace
}  // namespace engine
