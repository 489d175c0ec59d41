"""The monkey, from new and far-advanced saves."""

import shutil
from collections import Counter
from datetime import timedelta
from functools import partial

from game import STEPS, Trial, count_steps, monkey_reports, require, steps

SESSIONS = 2
STEPS_PER_HOUR = 9000
# A rare window is built when it is first shown, and the pictures in use come and go.
NODE_SLACK = 200
HEAP_SLACK_KB = 10_000
SIZES = ["540x960", "432x960", "720x960"]
SALON = steps("start", "open-doll") + "tap buttonStartSpaMiniGame\nuntil SalonDoll/dirt*\n"


def new(game, homes):
    game.now += timedelta(days=game.chance.randrange(14), hours=game.chance.randrange(24))
    return ""


def rich(game, homes):
    homes.advanced(game, dolls=50, money=100_000)
    return ""


def poor(game, homes):
    homes.advanced(game, dolls=6, money=3)
    return ""


def voting(game, homes):
    homes.advanced(game, dolls=3, money=500)
    game.now += timedelta(days=4)
    return ""


# Chance alone would hardly finish a diary, an event or the salon's first screens, so these begin there.
def diary_done(game, homes):
    (game.home / "game").mkdir()
    shutil.copy(STEPS / "diary_finished.json", game.home / "game/diary_save.json")
    return steps("start") + "skip-challenge\n" + steps("open-doll") + "tap btnDiary\n"


def event_done(game, homes):
    homes.used(game)
    return "get-started\nskip-challenge\nrepeat 12\n" + steps("finish-look") + "end\n"


def salon_eyes(game, homes):
    return steps("no-diary-prizes") + SALON + steps("salon-clean")


def salon_mask(game, homes):
    return salon_eyes(game, homes) + steps("salon-eyes")


OPENINGS = [new, rich, poor, voting, diary_done, event_done, salon_eyes, salon_mask]

PLACES = ("Cabinet", "CabinetInterface", "DollEditor", "DollEditorInterface", "Salon", "ContestScreen",
          "SendDollToContestWindow", "ContestRewardWindow", "GameEventController", "DiaryTasksWindow",
          "DiaryMainPriseForDollWindow", "SampleAdvert", "RewardVideoWindow", "DailyRewardWindow",
          "DailyChallengeWindow", "DeliveryArrivedWindow", "PetTokensWindow", "SettingsWindow")


def play(opening, length, sessions, game, homes):
    script = opening(game, homes)
    if not script:
        game.size = game.chance.choice(SIZES)
    for session in range(sessions):
        script += game.chance.choice(["restart\n", "restart kill\n"]) if session else ""
        script += f"monkey {length // sessions}\n"
    output = game.play(script)
    require(not game.files_set_aside(), "the game could not read a file of its own")
    return sum((Counter(report["places"]) for report in monkey_reports(output)), count_steps(output))


def growth(game, homes):
    """The cabinet is full, since every new doll rightly takes more. Two hours fill the pools and caches."""
    rich(game, homes)
    output = game.play(f"repeat 4\nmonkey {STEPS_PER_HOUR}\nend\n")
    before, after = monkey_reports(output)[-2:]
    print(f"  over {after['seconds']} s, from {before['nodes']} to {after['nodes']} nodes "
          f"and from {before['heap_kb']} to {after['heap_kb']} KB", flush=True)
    require(after["nodes"] <= before["nodes"] + NODE_SLACK, "the scene grows")
    require(after["heap_kb"] <= before["heap_kb"] + HEAP_SLACK_KB, "the heap grows")
    return count_steps(output)


PLAY = Trial(
    long={f"{opening.__name__}-{number}": partial(play, opening, 5000, SESSIONS)
          for opening in OPENINGS for number in range(25)},
    short={opening.__name__: partial(play, opening, 100, 1) for opening in (new, rich)},
    must_count=PLACES)

GROWTH = Trial(long={f"full-cabinet-{number}": growth for number in range(2)}, short={})
