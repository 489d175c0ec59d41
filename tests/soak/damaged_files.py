"""Each of the game's files, spoiled in each way."""

from functools import partial

import damage
from game import Trial, count_steps, require

DOLLS = 3
KEPT_ASIDE = {"save": "game/save.json", "diary": "game/diary_save.json", "preferences": "preferences.json"}
FILES = {
    **{name: ([path], damage.OF_DOCUMENTS | damage.TOO_LARGE | damage.STAND_INS) for name, path in KEPT_ASIDE.items()},
    "both-saves": (["game/save.json*"], damage.OF_DOCUMENTS | damage.TOO_LARGE),
    "reminders": (["notifications.json"], {}),
    "device": (["device-id"], {}),
    "ledger": (["server/contest/*.json"], {}),
    "documents": (["game/config/**/*.json"], damage.OF_DOCUMENTS),
    "previews": (["game/previews/*"], damage.OF_PICTURES),
    "pictures": (["game/promo/*", "game/locales/*.png"], damage.OF_PICTURES),
    "bundles": (["game/bundles/*", "game/bundle-cache/*/*"], damage.OF_BUNDLES),
}


def spoil(game, patterns, harm):
    for pattern in patterns:
        paths = sorted(game.home.glob(pattern))
        require(paths, f"the home has no {pattern}")
        for path in paths:
            if harm in damage.STAND_INS.values():
                harm(path)
            else:
                path.write_bytes(harm(path.read_bytes(), game.chance))


def damaged(names, harm, length, game, homes):
    homes.advanced(game, DOLLS, money=500)
    dolls = game.doll_names()
    spoil(game, [pattern for name in names for pattern in FILES[name][0]], harm)
    # The save's copy takes over from whatever the game cannot take for a save.
    unreadable = harm in (damage.UNREADABLE | damage.TOO_LARGE).values()
    replaced = harm in damage.STAND_INS.values()
    to_keep = {path: (game.home / path).read_bytes() for name, path in KEPT_ASIDE.items() if unreadable and name in names}

    script = "allow-errors\n"
    if "documents" in names:
        script += "".join(f"server drop {path}\n" for path in homes.addresses if (game.home / f"game{path}").is_file()
                          and path.startswith("/config/"))
    script += "get-started\n"
    if "both-saves" not in names and (unreadable or replaced or "save" not in names):
        script += "".join(f'expect-json game/save.json /dolls/{number}/dollname "{name}"\n' for number, name in dolls.items())
    output = game.play(script + f"monkey {length}\n")

    for path, content in to_keep.items():
        aside = game.home / f"{path}.damaged"
        require(aside.exists() and aside.read_bytes() == content, f"{path} was not kept aside")
    return count_steps(output)


TRIAL = Trial(
    long={f"{name}-{kind}": partial(damaged, [name], harm, 300)
          for name, (_, harms) in FILES.items() for kind, harm in (damage.UNREADABLE | harms).items()},
    short={"all-truncated": partial(damaged, [name for name in FILES if name != "both-saves"], damage.truncated, 20),
           "all-largest": partial(damaged, list(KEPT_ASIDE), damage.OF_DOCUMENTS["largest"], 40),
           "save-missing": partial(damaged, ["save"], damage.STAND_INS["missing"], 20),
           "all-far-too-large": partial(damaged, list(KEPT_ASIDE), damage.far_too_large, 20)})
