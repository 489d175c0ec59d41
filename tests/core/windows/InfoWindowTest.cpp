/*
 * Drives the message window by taps and checks which callbacks run and in what order. Ask gives a
 * question three callbacks that append to one trace, so the trace shows both the answer and the
 * sequence. Messages asked for while another is showing are read back one at a time.
 */
#include "core/windows/InfoWindowHandler.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

class InfoWindowTest : public StartedGameTest, public InfoWindowOptions {
protected:
    void SetUp() override { Start(); }

    void Ask(const std::string& text, int options, const std::string& caption = {}) {
        Game().infoWindowHandler->ShowWindow(
            text, options, [this] { trace += "yes "; }, [this] { trace += "no "; }, [this] { trace += "cancel "; },
            caption);
    }

    std::string trace;
};

TEST_F(InfoWindowTest, EachWayOfAnsweringRunsItsCallbacks) {
    // No also runs the cancel callback, after its own, and a tap at the bare point 10,940 leaves
    // the same trace as the cancel button.
    const std::pair<std::string, std::string> cases[] = {{"InfoWindow/okButton", "yes "},
                                                         {"InfoWindow/noButton", "no cancel "},
                                                         {"InfoWindow/cancelButton", "cancel "},
                                                         {"10,940", "cancel "}};
    for (const auto& [target, callbacks] : cases) {
        trace.clear();
        Ask("Sure?", OPTION_YES | OPTION_NO | OPTION_CANCEL);
        Play("wait 0.5\ntap " + target + "\nexpect-gone InfoWindow");
        EXPECT_EQ(trace, callbacks) << target;
    }
}

TEST_F(InfoWindowTest, MessagesWaitTheirTurnAndShowTheirOwnButtons) {
    ExpectError("broken answer");
    // Third is asked for from First's own callback, after Second is already waiting, so it comes
    // last. The throw that follows must not stop the queue.
    Game().infoWindowHandler->ShowWindow("First", OPTION_OK, [this] {
        Ask("Third", OPTION_YES | OPTION_NO);
        throw std::runtime_error("broken answer");
    });
    Ask("Second", OPTION_YES, "Retry");

    // First offers no cancel, so the tap at 10,940 must leave it showing.
    Play(R"(wait 0.5
            tap 10,940
            expect InfoWindow/descriptionText First
            expect InfoWindow/okButton OK
            expect-gone InfoWindow/noButton
            expect-gone InfoWindow/cancelButton)");
    EXPECT_EQ(Find("InfoWindow/okButton")->AnchoredPosition().x, 0);
    Play(R"(tap InfoWindow/okButton
            expect InfoWindow/descriptionText Second
            expect InfoWindow/okButton Retry
            tap InfoWindow/okButton
            expect InfoWindow/descriptionText Third
            expect InfoWindow/okButton Yes)");
    EXPECT_FALSE(Find("InfoWindow/okButton")->WorldRect().Overlaps(Find("InfoWindow/noButton")->WorldRect()));
    Play("tap InfoWindow/noButton\nexpect-gone InfoWindow");
    EXPECT_EQ(trace, "yes no cancel ");
}

}  // namespace
}  // namespace core
