"""The wall clock, moved every way."""

from datetime import datetime
from functools import partial

from game import Trial, count_steps, steps

HOUR = 3600
DAY = 24 * HOUR
YEAR = 365 * DAY

# When the daily reward is taken, the zone until then, and a move that ends on that same local date.
SAME_DAY = {
    "back": ("2027-03-01 10:00:00", 0, f"clock -{9 * HOUR}"),
    "till-midnight": ("2027-03-01 00:00:05", 0, f"clock +{DAY - 300}"),
    "tomorrow-and-back": ("2027-03-01 23:58:00", 0, f"clock +{HOUR}\nwait 2\nclock -{2 * HOUR}"),
    "yesterday-and-back": ("2027-03-01 00:10:00", 0, f"clock -{HOUR}\nwait 2\nclock +{HOUR}"),
    "next-year-and-back": ("2027-03-01 10:00:00", 0, f"clock +{YEAR}\nwait 2\nclock -{YEAR}"),
    "summer-time-begins": ("2027-03-27 23:30:00", 1, f"clock +{2 * HOUR}\nzone 2"),
    "summer-time-ends": ("2027-10-30 22:10:00", 2, f"clock +{24 * HOUR}\nzone 1"),
    "midnight-in-greenwich": ("2027-03-01 23:00:00", -8, f"clock +{3 * HOUR}"),
}

JUMPS = {
    "hour-back": f"clock -{HOUR}", "week-back": f"clock -{7 * DAY}", "midnight": f"clock +{14 * HOUR - 30}",
    "year-ahead": f"clock +{YEAR}", "year-back": f"clock -{YEAR}", "to-1970": f"clock -{57 * YEAR}",
    "century-ahead": f"clock +{100 * YEAR}", "summer-time": "zone 1", "far-east": "zone 14", "far-west": "zone -12",
}

NOTHING_TO_TAKE = """
    wait 2
    until-reachable dailyRewardButton
    expect-gone dailyRewardButton/indicator
    tap dailyRewardButton
    until DailyRewardWindow/timerText
    expect-gone getRewardButton
    expect-json game/save.json /money 65
"""


def pays_once(utc, zone, move, game, homes):
    game.now = datetime.fromisoformat(utc)
    # Without new bundles, no news of them covers the cabinet.
    game.play(f"server answer /config/updates.json {{}}\nzone {zone}\n" + steps("start", "collect-daily-reward") + move +
              NOTHING_TO_TAKE + "restart\n" + NOTHING_TO_TAKE + f"clock +{DAY + HOUR}\nuntil getRewardButton\n")


def gift_waits_its_span(game, homes):
    """A gift taken while the clock was a year ahead is due again two hours after the clock is put right."""
    game.play(steps("start") + f"""
        clock +{YEAR}
        until-reachable giftButton
        tap giftButton
        until-reachable RewardVideoWindow/getButton
        tap RewardVideoWindow/getButton
        until-gone RewardVideoWindow
        clock -{YEAR}
        restart
        get-started
        until-reachable giftButton
        tap giftButton
        until RewardVideoWindow/timerText
        clock +{2 * HOUR + 60}
        until-reachable RewardVideoWindow/getButton
    """)


def survives(jumps, length, game, homes):
    """Each jump comes wherever the monkey happens to be, and the last one also between two starts."""
    homes.advanced(game, dolls=3, money=500)
    script = "".join(f"monkey {length}\n{jump}\n" for jump in jumps)
    return count_steps(game.play(script + f"monkey {length}\n{jumps[-1]}\nrestart\nmonkey {length}\n"))


TRIAL = Trial(
    long={**{f"pays-once-{name}": partial(pays_once, *case) for name, case in SAME_DAY.items()},
          **{f"{name}-{number}": partial(survives, [jump], 150) for name, jump in JUMPS.items() for number in range(3)},
          "gift-waits-its-span": gift_waits_its_span},
    short={"pays-once-summer-time-ends": partial(pays_once, *SAME_DAY["summer-time-ends"]),
           "jumps": partial(survives, [JUMPS["year-ahead"], JUMPS["week-back"], JUMPS["midnight"]], 10)})
