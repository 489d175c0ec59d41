/*
 * Checks whom a raise of the event bus reaches when subscribers leave, are destroyed, throw or
 * raise again while it runs. Ringer subscribes itself when constructed and runs the action it was
 * given, so a test can change the set of subscribers from inside a call.
 */
#include "core/entities/EventBus.h"

#include "support/SceneTest.h"

namespace core {
namespace {

using EventBusTest = SceneTest;

struct IBell : virtual IGlobalSubscriber {
    virtual void Ring() = 0;
};

struct IDrum : virtual IGlobalSubscriber {
    virtual void Beat() = 0;
};

struct Ringer final : engine::Component, IBell {
    explicit Ringer(std::function<void()> action) : action(std::move(action)) { Subscribe(); }
    void Ring() override { action(); }

    std::function<void()> action;
};

TEST_F(EventBusTest, ARaiseStillCallsWhoLeftButNotWhoWasDestroyed) {
    const auto add = [](std::function<void()> action) { return engine::Node::Create("n")->Add<Ringer>(action); };
    engine::Ref<Ringer> leaver;
    engine::Ref<Ringer> doomed;
    add([&] {
        // Both references are filled in further down, before the first raise that runs this
        // action.
        leaver->Unsubscribe();
        doomed->GetNode().Destroy();
    });
    leaver = add([this] { trace += "leaver "; });
    doomed = add([this] { trace += "doomed "; });
    add([this] { trace += "twice "; })->Subscribe();

    EventBus::RaiseEvent<IDrum>(&IDrum::Beat);
    EventBus::RaiseEvent<IBell>(&IBell::Ring);
    // The raise under way still reaches the one who left, skips the destroyed one and calls the
    // double subscriber twice. The drum raise adds nothing, as a Ringer is no IDrum.
    EXPECT_EQ(std::exchange(trace, ""), "leaver twice twice ");

    // The first subscriber now throws, reaching for the destroyed one.
    EventBus::RaiseEvent<IBell>(&IBell::Ring);
    EXPECT_EQ(trace, "twice twice ");
    EXPECT_EQ(errors.size(), 1U);
}

TEST_F(EventBusTest, ARaiseWithinARaiseSkipsWhoLeftMeanwhile) {
    const auto add = [](std::function<void()> action) { return engine::Node::Create("n")->Add<Ringer>(action); };
    engine::Ref<Ringer> leaver;
    bool inner = false;
    add([&] {
        trace += "first ";
        // The flag lets the inner raise happen once; without it the action would raise itself
        // without end.
        if (!std::exchange(inner, true)) {
            leaver->Unsubscribe();
            EventBus::RaiseEvent<IBell>(&IBell::Ring);
        }
    });
    leaver = add([this] { trace += "leaver "; });

    EventBus::RaiseEvent<IBell>(&IBell::Ring);
    // The inner raise starts after leaver has gone and calls just the first; the outer one had
    // begun before and still reaches leaver.
    EXPECT_EQ(std::exchange(trace, ""), "first first leaver ");
    EventBus::RaiseEvent<IBell>(&IBell::Ring);
    EXPECT_EQ(trace, "first ");
}

}  // namespace
}  // namespace core
