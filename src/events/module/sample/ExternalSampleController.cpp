/*
 * Plays the host of the event module: it answers requests for documents, bundles, sprites and
 * sound, and turns the notices of an event's begin and end into a playable grid. OnStart passes
 * this object to the GameEventController as its connector. OnEventBegin keeps the event's id and
 * takes a step and a shift from its task, from which Matches decides the marked cells. A tap on a
 * marked cell reports progress under that id, and OnEventEnd clears the id and rebuilds the grid
 * without marks.
 */
#include "events/module/sample/ExternalSampleController.h"

#include <numeric>

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/module/GameEventController.h"
#include "events/module/GetSpineAnimationResponse.h"
#include "events/module/sample/ExternalSampleGridElement.h"
#include "events/module/views/PrefabInstantietor.h"

namespace events {

ENGINE_COMPONENT(ExternalSampleController);

namespace {

using engine::Resources;

constexpr int CELL_COUNT = 18;
constexpr int USES_OF_A_LIST = 2;
const engine::Vec2 PRIZE_OFFSET(0, -860);

ConfigEventData Entry(std::string id, std::string start, std::string end, std::string_view url = {}) {
    ConfigEventData entry;
    entry.EventId = std::move(id);
    entry.StartData = std::move(start);
    entry.EndData = std::move(end);
    entry.ConfigURL = url;
    return entry;
}

std::string InSeconds(double seconds) {
    return engine::Clock::UtcNow().AddSeconds(seconds).ToString();
}

}  // namespace

void ExternalSampleController::Configure(engine::Settings& settings) {
    settings.Read("goldSprite", goldSprite);
    settings.Read("diamondSprite", diamondSprite);
    settings.Read("prizeSeleton", prizeSeleton);
    settings.Read("bigSprite", bigSprite);
    eventConfigJson = Resources::Read(settings.Get<std::string>("eventConfigJson"));
    eventConfigJson2 = Resources::Read(settings.Get<std::string>("eventConfigJson2"));
}

void ExternalSampleController::OnBind() {
    gridContainer = Require("gridContainer");
    startButtonContainer = Require("startButtonContainer");
    gameEventComtroller = Require<GameEventController>("GameEventController");
    audioSourceMusic = Require<engine::AudioSource>("audioSourceMusic");
    audioSourceEffect = Require<engine::AudioSource>("audioSourceEffect");
}

void ExternalSampleController::OnStart() {
    gameEventComtroller->Init(this, std::string(MAJOR_EVENT_CONFIG_URL), SystemLanguage::English);
    // Asked after Init, so that an event which begins during that call keeps its button.
    startButtonContainer->SetActive(HasEvent());
    BuildGrid();
    for (const auto& button : Require("languages")->GetAllInChildren<engine::Button>()) {
        // The lambda holds its own copy of the Ref, as the loop's reference does not outlive the
        // loop.
        button->onClick.Subscribe(this, [this, button] { ChangeLanguage(*button); });
    }
}

void ExternalSampleController::ChangeLanguage(const engine::Button& button) {
    const std::string name = button.GetNode().GetInChildren<engine::Text>()->GetText();
    gameEventComtroller->SetLocale(engine::ReadAs<SystemLanguage>(name));
}

void ExternalSampleController::BuildGrid() {
    std::vector<int> models(CELL_COUNT);
    std::iota(models.begin(), models.end(), 0);
    const auto prepare = [this](ExternalSampleGridElement& cell, int model) {
        cell.SetId(model);
        cell.eventContainer->SetActive(Matches(model));
        if (Matches(model)) gameEventComtroller->CreateEventIndicator(cell.eventContainer);
        // The grid is rebuilt at each begin and end of an event. Unsubscribing first keeps a cell
        // that is prepared again from counting one tap twice.
        cell.OnClick.Unsubscribe(this);
        cell.OnClick.Subscribe(this, &ExternalSampleController::OnCellClick);
    };
    PrefabInstantietor<ExternalSampleGridElement>::InstantiateCollection(models, *gridContainer, prepare);
}

bool ExternalSampleController::Matches(int cell) const {
    // With step 3 and shift 1, the cells 1, 4, 7, 10, 13 and 16 match. Step 0 marks the single
    // cell whose id equals the shift, and is handled apart because a remainder by zero is
    // undefined.
    return HasEvent() && paramClickShift == (paramClickStep == 0 ? cell : cell % paramClickStep);
}

void ExternalSampleController::OnCellClick(ExternalSampleGridElement& cell) {
    // Unmarked cells are subscribed too, so their taps have to be dropped here.
    if (!Matches(cell.Id())) return;
    engine::Log(std::to_string(cell.Id()));
    gameEventComtroller->ApplyTaskStageComplete(beganEventId);
}

engine::Sprite ExternalSampleController::GetSpriteForItem(const std::string& itemId) {
    if (itemId == "coin") return goldSprite;
    if (itemId == "diamond") return diamondSprite;
    return itemId == "t-shirt" ? bigSprite : engine::Sprite();
}

std::optional<GetSpineAnimationResponse> ExternalSampleController::GetSpineAnimationForItem(
    const std::string& /*itemId*/) {
    // The item makes no difference: each gets the same skeleton with the first of its animations.
    return GetSpineAnimationResponse(prizeSeleton, prizeSeleton.AnimationNames().at(0), 1, PRIZE_OFFSET);
}

void ExternalSampleController::DownloadJsonFromWeb(const std::string& url, TextCallback callback) {
    // The callback runs before this call returns, unlike with a real download, so the caller's
    // state must be ready for the answer when it asks.
    callback(DocumentAt(url));
}

std::string ExternalSampleController::DocumentAt(const std::string& url) {
    if (url == MAJOR_EVENT_CONFIG_URL) {
        // Compares the old count and then lowers it. The count starts at 0, so the first request
        // builds a list and sets 2, the second finds 2 and gets the same list, and the third finds
        // 1 and builds anew. Each list is thus served twice, with unchanged dates.
        if (objEventConfigLeftUse-- < USES_OF_A_LIST) RecreateMasterConfig();
        return engine::ToJson(objEventConfig);
    }
    if (url == HALLOWEEN_EVENT_CONFIG_URL) return eventConfigJson;
    if (url == HALLOWEEN2_EVENT_CONFIG_URL) return eventConfigJson2;
    engine::Log("url '{}' not found.", url);
    return "";
}

void ExternalSampleController::RecreateMasterConfig() {
    // The two entries with a URL are dated from the moment of building. One runs from second 6 to
    // 90 and the other from 120 to 180, which leaves a pause of 30 seconds. The tour in main.cpp
    // relies on these times.
    objEventConfig.Events = {
        Entry("pass-event", "2024.09.08", "2024.09.23"),
        Entry("test-event-name-not-used", InSeconds(120), InSeconds(180), HALLOWEEN_EVENT_CONFIG_URL),
        Entry("test-event-name-not-used", InSeconds(6), InSeconds(90), HALLOWEEN2_EVENT_CONFIG_URL),
        Entry("kogda-nibud", "2025.11.19", "2025.11.25"),
    };
    objEventConfigLeftUse = USES_OF_A_LIST;
}

void ExternalSampleController::DownloadAssetBundle(const std::string& url, int /*version*/, BundleCallback callback) {
    const std::string file = "GEM_Android/" + engine::Files::StemOf(url);
    // A bundle that does not exist is answered with null, so the callback runs in either case.
    callback(Resources::Exists(file) ? engine::Bundle::FromBytes(Resources::Read(file), file) : nullptr);
}

// Pays nothing, so there is nothing to keep a payment id for.
void ExternalSampleController::Rewarding(const RewardMap& rewards, const std::string& /*paymentId*/) {
    // The tour looks for the line "coin=10" to see that a stage was paid, so the format matters.
    for (const auto& [itemId, quantity] : rewards) engine::Log("{0}={1}", itemId, quantity);
}

void ExternalSampleController::PlayAudio(const engine::AudioClip& clip) {
    engine::Log("PlayAudio:" + clip.Name());
    audioSourceEffect->PlayOneShot(clip);
}

void ExternalSampleController::PlayMusic(const engine::AudioClip& clip) {
    // An empty clip is the request for silence.
    if (!clip) return audioSourceMusic->Stop();
    audioSourceMusic->SetClip(clip);
    audioSourceMusic->Play();
}

void ExternalSampleController::OnEventBegin(const std::string& eventId, const TaskData& task) {
    engine::Log("Event '{}' is begined.", eventId);
    gameEventComtroller->CreateEventButton(startButtonContainer);
    startButtonContainer->SetActive(true);
    // The id and the rules must be set before BuildGrid, because Matches reads them all.
    beganEventId = eventId;
    ReadClickRules(task);
    BuildGrid();
}

void ExternalSampleController::ReadClickRules(const TaskData& task) {
    for (const SubTaskData& subTask : task.SubTasks) {
        // The first "Click" subtask with two rules or more decides, and later ones are not read. A
        // rule that is no number leaves the former value, which is -1 before the first event and
        // after each end.
        if (subTask.SubTaskId != "Click" || subTask.Rules.size() < 2) continue;
        paramClickStep = engine::ParseInt(subTask.Rules[0]).value_or(paramClickStep);
        paramClickShift = engine::ParseInt(subTask.Rules[1]).value_or(paramClickShift);
        engine::Log("event configure rules: step={0}, shift={1}", paramClickStep, paramClickShift);
        return;
    }
}

void ExternalSampleController::OnEventEnd(const std::string& eventId) {
    engine::Log("Event '{}' is ended.", eventId);
    startButtonContainer->SetActive(false);
    paramClickStep = -1;
    paramClickShift = -1;
    // Without an id Matches is false for every cell, so the rebuilt grid hides all event
    // containers.
    beganEventId.clear();
    BuildGrid();
}

}  // namespace events
