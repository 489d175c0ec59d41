/*
 * Plays the salon mini game from the doll editor and back, partly by finger through short scripts
 * and partly by calls sent straight to the salon's interfaces. A typical test opens the editor,
 * enters, moves to one of three screens, disturbs something there and then checks the pictures,
 * the coins or the number of scene nodes. Settings are changed with the editor open and before
 * Enter, so that the visit starts with them. Several tests enter a second time, because leftovers
 * of one visit show in the next.
 */
#include <boost/mp11/algorithm.hpp>
#include <filesystem>

#include "core/game/GManager.h"
#include "drive/Target.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Log.h"
#include "engine/data/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "salon/BeautyCareInitializer.h"
#include "salon/Bus.h"
#include "salon/ScreenChanger.h"
#include "salon/SkinCareSettings.h"
#include "salon/assets/TexturesHandler.h"
#include "salon/drag/FounderBadEntity.h"
#include "salon/problems/ColoringRawImage.h"
#include "salon/problems/SomethingBadOnFaceList.h"
#include "salon/tools/CreatedSlotsList.h"
#include "support/game/GameTest.h"

namespace salon {
namespace {

// A visit that is left early must keep the balance here; a finished one brings it to 100, once.
constexpr int START_COINS = 50;
constexpr int PRIZE = 50;

engine::Template LayoutOf(std::string_view json) {
    return engine::Template::FromJson(engine::Json::Parse(json, "layout"));
}

// The slot has a SlotOnTable without any fields, so making its tool fails with an error that
// mentions pointToReturn.
engine::Template BrokenSlot() {
    return LayoutOf(R"({"SlotOnTable": {}})");
}

class SalonTest : public GameTest {
protected:
    void Step(const std::string& name) { Play(Steps(name)); }

    // Enter presses a button of the editor, so a test has to come through here first.
    void OpenEditor() {
        Step("no-diary-prizes");
        Step("start");
        Step("open-doll");
    }

    void Enter() { Play("tap buttonStartSpaMiniGame\nuntil SalonDoll\nwait 0.2"); }
    void Leave() { Play("tap SalonRoom/backBtn\nuntil DollEditorInterface"); }

    // Slides the table on without treating anything.
    void EnterAtScreen(int screen) {
        OpenEditor();
        Enter();
        for (int passed = 0; passed < screen; ++passed) {
            bool wasLast = false;
            Tell(&IScreenChanger::NextScreen, wasLast);
        }
        // Runs for screen 0 too, where nothing slid, so each test that begins here finds a table
        // at rest.
        Play("wait 2");
    }

    // Hands out the scene's own object and no copy, so a change holds for later visits in the same
    // test until it is put back.
    static SkinCareSettings& Settings() { return *engine::Scene::Find<SkinCareSettings>(); }
    static int PaintedPixels() { return static_cast<int>(std::ranges::count(Ask(&IMask::PixelsMaskOnFace), true)); }
};

// The width goes with a fixed height of 960; the seed decides the random choices of the visit.
struct Phone {
    int width;
    int seed;
};

class SalonOnEveryPhone : public SalonTest, public testing::WithParamInterface<Phone> {};

// The tools on the table keep the look's margin from the sides, whatever the phone's width.
TEST_P(SalonOnEveryPhone, CanBeFinished) {
    engine::Screen::Resize(GetParam().width, 960);
    OpenEditor();
    // Seeded after the editor has opened and right before Enter, so whatever opening it draws from
    // the random numbers cannot shift those of the salon.
    engine::Random::Seed(GetParam().seed);
    Enter();
    Play("wait 1\nproofread");
    Step("salon-clean");
    Play("wait 1\nproofread");
    Step("salon-eyes");
    Play("wait 1\nproofread");
    Step("salon-mask");
    Play("until DollEditorInterface");
    EXPECT_EQ(core::Game().Money(), START_COINS + PRIZE);
    EXPECT_EQ(engine::Camera::Main(), core::Game().mainCamera.Get());
}

// The first two phones share a width and differ only in the seed, so one shape is played with two
// random sequences.
INSTANTIATE_TEST_SUITE_P(Shapes, SalonOnEveryPhone,
                         testing::Values(Phone{432, 2}, Phone{432, 3}, Phone{540, 4}, Phone{720, 5}));

TEST_F(SalonTest, CanBeFinishedThoughTheWindowIsResizedUnderTheFinger) {
    EnterAtScreen(0);
    Play("press cottonOnTable\naim SalonDoll/noseBridge");
    engine::Screen::Resize(324, 720);
    Play("move by:-100,300");
    // The tool lives in world coordinates and the finger in screen ones, so the position goes
    // through the camera before the two are compared. Less than 2 apart counts as under the
    // finger.
    const Vec2 inHand = engine::Camera::Main()->WorldToScreen(Vec2(Find("cottonActive")->Position()));
    EXPECT_LT(engine::Distance(inHand, engine::Input::PointerPosition()), 2);
    Play("release\nwait 1");
    Step("salon-clean");
    // 324 by 720 and 432 by 960 both have a ratio of 0.45, but this one has 0.75, so the shape
    // changes along with the size.
    engine::Screen::Resize(900, 1200);
    Step("salon-eyes");
    // One brush stroke is made before the next resize, and salon-mask then has to carry on at the
    // new size.
    Play("press brushOnTable\naim SalonDoll/forehead\nrelease\nwait 1");
    engine::Screen::Resize(432, 960);
    Step("salon-mask");
    Play("until-reachable DollEditorInterface/doneButton");
    EXPECT_EQ(core::Game().Money(), START_COINS + PRIZE);
}

TEST_F(SalonTest, NothingOfTheEditorShowsDuringARunAndAllOfItComesBack) {
    OpenEditor();
    // An effect and a pet are put on first, so that there is more to hide, and to bring back, than
    // the doll alone.
    Play("skip-challenge\nscroll-to categoryStrip/btn_ef\ntap categoryStrip/btn_ef\ntap itemStrip/ef_butterflies");
    Play("tap petTab\ntap itemStrip/p01_001\ntap NewPetCongratulationsWindow/okButton\nwait 2");
    Enter();
    Play("wait 2");
    const auto expectInSalon = [](const auto& pictures) {
        for (const auto& picture : pictures) {
            const Node& node = picture->GetNode();
            // A picture passes when it is inactive or sits below SalonRoom; an active one
            // elsewhere fails and is named by its path.
            EXPECT_TRUE(!node.ActiveInHierarchy() || node.Path().find("SalonRoom") != std::string::npos) << node.Path();
        }
    };
    expectInSalon(engine::Scene::Root().GetAllInChildren<engine::SpriteRenderer>());
    expectInSalon(engine::Scene::Root().GetAllInChildren<engine::Image>());
    // The effect must be gone during the visit, not merely covered, and Leave has to bring it back
    // exactly once.
    Play("expect-count dollEffects/butterflies 0");
    Leave();
    Play("expect-count dollEffects/butterflies 1\nexpect cloudImageHunger petMood3\ntap btnDiary");
    Play("expect DiaryTasksWindow");
}

// The shipped doll with two acne areas, each no bigger than a point, so that a second spot in an area has no room.
engine::Template DollWithTwoTinyAcneAreas() {
    const auto path = std::filesystem::path(PIMBO_SOURCE_FOLDER) / "content/layouts/salon/doll.json";
    engine::Json doll = engine::Json::Parse(*engine::Files::Read(path.string()), "doll");
    engine::Json& children = *doll.Find("children");
    for (std::size_t index = 0; index < children.Size(); ++index) {
        // Taken by reference, so the edits below change the parsed doll itself before a template
        // is made from it.
        engine::Json& child = children.ItemAt(index);
        const std::string name = child["name"].AsString();
        if (name == "noseBridge" || name == "leftCheek") {
            // Without these two, forehead and rightCheek are the areas left for spots.
            child.Remove("AcneArea");
        } else if (name == "forehead" || name == "rightCheek") {
            child.Set("BoxCollider", engine::Json::Object());
            child.Find("BoxCollider")->Set("size", engine::Json::Array().Push(0.01F).Push(0.01F));
        }
    }
    return engine::Template::FromJson(doll);
}

// A spot takes one area at random and tries ten points in it; when it finds no room there, it overlaps the spot before.
TEST_F(SalonTest, ASpotWithoutRoomInItsAreaOverlapsAnotherThere) {
    OpenEditor();
    Settings().doll = DollWithTwoTinyAcneAreas();
    AcneCreatorData& spots = Settings().acneCreatorData;
    // Equal bounds fix the count at two. With two areas, the spots either take one each or share
    // one.
    spots.minCountOfAcne = spots.maxCountOfAcne = 2;
    AllowError("Exceeded maximum attempts to find position");
    int exceeded = 0;
    const engine::LogSink sink([&exceeded](engine::LogLevel level, std::string_view message) {
        exceeded += level == engine::LogLevel::Error && message == "Exceeded maximum attempts to find position";
    });

    int sharedAreas = 0;
    // One visit may put the spots in different areas and then shows no overlap. If both areas are
    // equally likely, all eight visits miss it only once in 256 times.
    for (int visit = 0; visit < 8; ++visit) {
        exceeded = 0;
        Enter();
        const int onForehead = Find("SalonDoll/forehead")->ChildCount();
        const int onCheek = Find("SalonDoll/rightCheek")->ChildCount();
        EXPECT_EQ(onForehead + onCheek, 2);
        const bool shared = onForehead == 2 || onCheek == 2;
        // The first spot in an area finds room and the second does not. So a split of 2 and 0 logs
        // the error once, and a split of 1 and 1 not at all.
        EXPECT_EQ(exceeded, shared ? 1 : 0) << "in visit " << visit;
        sharedAreas += shared;
        Leave();
    }
    EXPECT_GT(sharedAreas, 0) << "each spot tries its own area only";
}

TEST_F(SalonTest, ARunThatEndsWithTheShowerInHandTurnsItOffAndFreesTheNextDrag) {
    EnterAtScreen(2);
    const auto sounds = engine::Scene::Root().Require("SalonRoom")->Require<engine::AudioSource>("sounds");
    Play("press showerOnTable\naim SalonDoll/forehead\nwait 3");
    EXPECT_TRUE(sounds->IsPlaying());
    // Ends the run while the finger is still down. The release comes later, when the salon no
    // longer waits for it.
    Tell(&IBeautyCareInitializer::OnDone);
    EXPECT_FALSE(sounds->Clip()) << "the shower's loop is still on the source";
    Play("move by:20,20\nrelease");
    Enter();
    EXPECT_FALSE(sounds->IsPlaying());
    // Treating the dirt needs a working drag, so it would fail if the shower still counted as the
    // tool in hand.
    Play("treat cottonOnTable SalonDoll/dirt*");
}

TEST_F(SalonTest, LeavingInAFightOrASlideLeavesNothingBehindAndPaysNothing) {
    OpenEditor();
    // Counted with the editor open and before the first visit, so the same count at the end means
    // that three visits left no node behind.
    const int nodes = engine::Scene::NodeCount();
    Enter();
    // Each tool touches its problem for a tenth of a second, and the visit ends right after, with
    // the reactions still under way.
    Play("press tweezersOnTable\naim SalonDoll/hair\nmove by:1,1 0.1\nrelease");
    Play("press creamOnTable\naim SalonDoll/acne\nmove by:1,1 0.1\nrelease");
    Leave();

    Enter();
    Play("wait 3\nexpect-count SalonDoll/hair 6");
    bool wasLast = false;
    // Two calls without a wait between them and then Leave, so the departure falls into the middle
    // of a slide.
    Tell(&IScreenChanger::NextScreen, wasLast);
    Tell(&IScreenChanger::NextScreen, wasLast);
    Leave();

    Enter();
    // The next visit begins on the first screen again: cotton belongs there, the brush to the
    // third.
    Play("wait 3\nexpect cottonOnTable\nexpect-count brushOnTable 0");
    Leave();
    EXPECT_EQ(core::Game().Money(), START_COINS);
    EXPECT_EQ(engine::Scene::NodeCount(), nodes);
    EXPECT_THROW(TexturesHandler::GetSprite("Girl"), std::invalid_argument);
}

TEST_F(SalonTest, LeavingInTheFinalShinePaysOnce) {
    OpenEditor();
    Enter();
    Step("salon-clean");
    Step("salon-eyes");
    Step("salon-mask");
    // Both taps come when the run is already won. The wait of 5 gives a second payment time to
    // show up in the balance.
    Play("tap SalonRoom/backBtn\ntap SalonRoom/backBtn\nwait 0.2\nexpect DollEditorInterface\nwait 5");
    EXPECT_EQ(core::Game().Money(), START_COINS + PRIZE);
}

TEST_F(SalonTest, AFailedStartLeavesTheEditorAndTheNextOneWorks) {
    OpenEditor();
    const int nodes = engine::Scene::NodeCount();
    // A copy, taken before the broken slot goes in, from which the settings are restored for the
    // second attempt.
    const auto screens = Settings().slotsOnTable;
    Settings().slotsOnTable[0].slots.push_back(BrokenSlot());
    Play("allow-errors pointToReturn\ntap buttonStartSpaMiniGame\nwait 1\nexpect-error pointToReturn");
    Play("expect DollEditorInterface\nexpect-gone SalonRoom");
    EXPECT_EQ(engine::Camera::Main(), core::Game().mainCamera.Get());

    Settings().slotsOnTable = screens;
    const auto button = Find("buttonStartSpaMiniGame")->Require<engine::Button>();
    // Raised twice with no frame between, like a hasty double tap; the counts of 1 below show that
    // a single salon came of it.
    button->onClick.Raise();
    button->onClick.Raise();
    Play("wait 1\nexpect-count SalonDoll 1\nexpect-count cottonOnTable 1\ntreat cottonOnTable SalonDoll/dirt*");
    Leave();
    // The count dates from before the failed start, so this covers the remains of that attempt as
    // well as those of the good one.
    EXPECT_EQ(engine::Scene::NodeCount(), nodes);
}

TEST_F(SalonTest, TheAtlasHasAPictureForEveryToolName) {
    OpenEditor();
    Enter();
    // Goes through the enumerators by reflection, so a name added to the enum is tested without a
    // change here. The enumerator's spelling is the sprite's name.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<DollSerializationNamesInTools>>(
        [](auto tool) { EXPECT_NO_THROW(TexturesHandler::GetSprite(tool.name)) << tool.name; });
}

TEST_F(SalonTest, AMissingBundleFailsTheLoad) {
    Launch();
    Play("allow-errors 'Failed to load AssetBundle: nothing.bundle'");
    const StreamingAssetsLoader loader;
    // Declared before owner and so destroyed after it, since the routine that owner runs writes
    // here through a reference.
    std::vector<bool> arrived;
    engine::Object owner;
    owner.StartRoutine(
        loader.LoadAudioClip({"nothing", "cream"}, [&](auto clip) { arrived.push_back(clip.has_value()); }));
    Play("wait 0.1\nexpect-error nothing.bundle");
    // A missing clip arrives as an empty value, in its turn, and does not keep the one after it
    // from loading.
    EXPECT_THAT(arrived, testing::ElementsAre(false, true));
}

TEST_F(SalonTest, AScreenWhoseToolsFailDoesNotStopLaterSlides) {
    OpenEditor();
    Settings().slotsOnTable[1].slots.push_back(BrokenSlot());
    Enter();
    Play("allow-errors pointToReturn\nallow-errors 'no tools'");
    // Both slides are asked for without a wait. The one to screen 1 fails at the broken slot, and
    // the one to screen 2 must still bring the brush and leave no patches on the table.
    Tell(&ICreatedSlotsList::DisplaceSlotsLeft, 1);
    Tell(&ICreatedSlotsList::DisplaceSlotsLeft, 2);
    Play("until-reachable brushOnTable\nexpect-count patchesOnTable 0");
}

TEST_F(SalonTest, AFaceWithoutSpotsAndASpotThatGoesEarlyDoNotHoldTheTableUp) {
    OpenEditor();
    Enter();
    Play("press creamOnTable\naim SalonDoll/acne\nmove by:1,1 0.4\nrelease");
    // Removes every spot from outside, the one just creamed included, so the cream's work loses
    // its target halfway. The cream must become reachable all the same.
    for (const auto& spot : drive::Target("SalonDoll/acne").Matches()) {
        spot->Destroy();
    }
    Play("until-reachable creamOnTable");
    Leave();

    // With both bounds at zero no spot is made, and the first screen must still be passable with
    // nothing for the cream to treat.
    Settings().acneCreatorData.minCountOfAcne = Settings().acneCreatorData.maxCountOfAcne = 0;
    Enter();
    Play("drag creamOnTable SalonDoll/forehead");
    Step("salon-clean");
}

TEST_F(SalonTest, AHairThatWasTouchedOnceFallsASecondLater) {
    EnterAtScreen(0);
    Play("press tweezersOnTable\naim SalonDoll/leftCheek\nexpect SalonDoll/eyes eyes_closed");
    const Ref<Node> hair = Find("SalonDoll/hair");
    const Vec3 root = hair->Position();
    // Sends a single touch at the hair's own position, without moving the finger there, so the
    // time of the touch is known.
    Tell(&IFounderBadEntity::OnDrag, Vec2(root));
    Play("release\nwait 0.9\nexpect SalonDoll/eyes eyes");
    // After 0.9 the hair still sits at its root. Two more and its node is destroyed, which empties
    // the Ref.
    EXPECT_EQ(hair->Position(), root);
    Play("wait 2");
    EXPECT_FALSE(hair);
}

TEST_F(SalonTest, AToolThatIsCaughtInFlightStaysInHand) {
    struct Case {
        std::string tool;
        std::string picture;
    };
    // One inner list for each screen, in the table's order; picture is the name of the child that
    // shows the tool in hand.
    const std::vector<std::vector<Case>> screens{{{"cotton", "picture"}, {"tweezers", "picture"}},
                                                 {{"cucumber", "picture"}},
                                                 {{"brush", "brush"}, {"shower", "shower"}}};
    EnterAtScreen(0);
    for (const auto& cases : screens) {
        for (const auto& [tool, pictureName] : cases) {
            SCOPED_TRACE(tool);
            // Drops the tool near the edge, catches it at once on its way back and carries it to
            // 270,700 within 0.05.
            Play(fmt::format("drag {0}OnTable 270,40\npress {0}OnTable\nmove 270,700 0.05\nwait 0.05", tool));
            const Ref<Node> picture = Find(tool + "Active")->Require(pictureName);
            const Vec3 held = picture->Position();
            Play("wait 2");
            // A return flight that was still running would have moved the picture during these two
            // seconds.
            EXPECT_EQ(picture->Position(), held);
            EXPECT_TRUE(picture->Require<engine::SpriteRenderer>()->Enabled());
            Play("release\nwait 1");
        }
        bool wasLast = false;
        Tell(&IScreenChanger::NextScreen, wasLast);
        Play("wait 2");
    }
}

// The last hair is often plucked while the tweezers are still held, and the table then slides on.
TEST_F(SalonTest, AToolInHandStaysUnderTheFingerWhileTheTableSlides) {
    EnterAtScreen(0);
    Play("press tweezersOnTable\nmove 270,400 0.2\nwait 0.1");
    const Ref<Node> tweezers = Find("tweezersActive");
    const auto distanceToFinger = [&tweezers] {
        const Vec2 inHand = engine::Camera::Main()->WorldToScreen(Vec2(tweezers->Position()));
        return engine::Distance(inHand, engine::Input::PointerPosition());
    };
    bool wasLast = false;
    Tell(&IScreenChanger::NextScreen, wasLast);
    // Sixty waits of 0.016 cover almost one second of the slide. Each is checked, since a tool
    // that lagged and caught up again would look right at the end.
    for (int frame = 0; frame < 60; ++frame) {
        Play("wait 0.016");
        ASSERT_LT(distanceToFinger(), 2) << "frame " << frame;
    }
    Play("move by:0,100 0.1");
    EXPECT_LT(distanceToFinger(), 2);
    Play("release\nwait 2");
    // Zero in local coordinates means that the tool is back at its own place on the table,
    // wherever the slide has taken that.
    EXPECT_EQ(tweezers->LocalPosition(), Vec3());
}

TEST_F(SalonTest, WhenTheCirclesHealEveryItemFallsAndTheEyesOpen) {
    for (const auto& [single, pair] : {std::pair{"cucumber", "patches"}, std::pair{"patches", "cucumber"}}) {
        SCOPED_TRACE(single);
        // The first round has yet to open the editor; the second finds the salon of the first
        // still open and has to leave it for a fresh face.
        if (IsVisible("SalonDoll")) {
            Leave();
        } else {
            OpenEditor();
        }
        Enter();
        Tell(&ICreatedSlotsList::DisplaceSlotsLeft, 1);
        // Patches are dropped on rightEye both times, while the second cucumber goes to leftEye,
        // where the single patch lies. Either way three items are healing at once.
        const char* secondEye = std::string_view(pair) == "patches" ? "rightEye" : "leftEye";
        Play(fmt::format("wait 1\ndrag {}OnTable leftEye\nwait 0.1", single));
        Play(fmt::format("drag {0}OnTable rightEye\nwait 0.1\ndrag {0}OnTable {1}\nwait 0.5", pair, secondEye));
        Play("expect-count healing* 3\nexpect SalonDoll/eyes eyes_closed");
        Play("wait 3\nexpect-count healing* 0\nexpect-gone SalonDoll/circles\nexpect SalonDoll/eyes eyes");
    }
}

// A press that the game takes away is no drop: the slice goes back to the table and covers no eye.
TEST_F(SalonTest, AnEyeToolWhosePressIsTakenAwayGoesBackUnplaced) {
    OpenEditor();
    Enter();
    Tell(&ICreatedSlotsList::DisplaceSlotsLeft, 1);
    // The finger is over the eye when the focus goes, so the late release would count as a drop
    // there if the press were still alive.
    Play("wait 1\npress cucumberOnTable\nmove leftEye 0.3\nfocus lost\nwait 1\nfocus gained\nrelease\nwait 1");
    Play("expect-count healing* 0\nexpect SalonDoll/eyes eyes");
    // The same slice can be placed afterwards, so the lost press has not used it up.
    Play("drag cucumberOnTable leftEye\nwait 0.5\nexpect-count healing* 1");
}

TEST_F(SalonTest, AMaskWashedOffTooSoonCanBePaintedAgain) {
    EnterAtScreen(2);
    const Vec2 forehead = Find("SalonDoll/forehead")->Position();
    Tell(&IColoringRawImage::ToVisibleState, forehead);
    // The pixels of one stroke, kept as the measure for the comparisons below.
    const int dab = PaintedPixels();
    Tell(&IMask::OnShowerOff);
    EXPECT_EQ(PaintedPixels(), dab) << "too much is left for the shower to rinse by itself";

    // Rinses 0.8 to the side of the stroke's centre, so only part of it goes. What remains is
    // little enough for OnShowerOff to clear.
    Tell(&IColoringRawImage::ToDefaultState, forehead + Vec2(0.8F, 0));
    EXPECT_GT(PaintedPixels(), 0);
    Play("expect SalonDoll/eyes eyes_closed");
    Tell(&IMask::OnShowerOff);
    EXPECT_EQ(PaintedPixels(), 0);
    // The mask's node stays though no pixel is painted, which is what lets the brush begin again.
    Play("expect SalonDoll/mask\nexpect SalonDoll/eyes eyes");

    Tell(&IColoringRawImage::ToDefaultState, forehead);
    Tell(&IColoringRawImage::ToVisibleState, forehead);
    // The same stroke gives the same count as on a fresh face, so the earlier rinsing left no
    // trace in the mask.
    EXPECT_EQ(PaintedPixels(), dab);
    Step("salon-mask");
}

// Needs no running game. An empty list has no total to take a share of, and the answer is 0, not
// 100.
TEST(SalonProblems, NothingIsDoneOnAFaceWithoutProblems) {
    EXPECT_EQ(SomethingBadOnFaceList().CalculatePercent(), 0);
}

}  // namespace
}  // namespace salon
