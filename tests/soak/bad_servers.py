"""Each of the game's addresses, misbehaving in each way."""

import fnmatch
import re
from functools import partial

import damage
from game import Trial, count_steps, require

UPDATES = "/config/updates.json"  # The game does not start without it, and offers a retry.
DOCUMENTS = [UPDATES, "/config/versions.json", "/config/settings.json", "/config/tags.json", "/config/item-tags.json",
             "/config/effects.json", "/config/diary.json", "/config/events.json", "/config/events/fairy-garden.json",
             "/config/ads.json", "/locales/locale.json"]
OTHERS = ["/locales/de.png", "/bundles/rainbowparty", "/bundles/fairygarden", "/bundles/tag-*", "/bundles/effect-*",
          "/promo/*", "/controller/GetConfigByAppName", "/controller/*", "/pimbo-dolls/contest/script2.php",
          "/pimbo-dolls/contest/*"]
HUGE = 65 << 20


def answering(make_body):
    def fault(game, address):
        (game.folder / "answer").write_bytes(make_body(game, address))
        return f"server answer-file {address} answer\n"

    return fault


def spoiling(harm):
    def fault(game, address):
        source = (game.drive.parent / f"content/server{address}").read_text()
        dated = source.replace("{{week}}", "2027-03-01 00:00:00").replace("{{week+7d}}", "2027-03-08 00:00:00")
        dated = re.sub(r"\{\{week[^}]*\}\}", "1803859200", dated)
        answer = harm(dated.encode(), game.chance).decode().replace("'", "")
        return f"server answer {address} '{answer}'\n"

    return fault


FAULTS = {
    "down": lambda game, address: f"server drop {address}\n",
    "stalling": lambda game, address: f"server stall {address}\n",
    "trickling": lambda game, address: f"server trickle {address}\n",
    "404": lambda game, address: f"server fail {address} 404\n",
    "500": lambda game, address: f"server fail {address} 500\n",
    "empty": answering(lambda game, address: b""),
    "garbage": answering(lambda game, address: game.chance.randbytes(3000)),
    "nested": answering(lambda game, address: b"[" * 2_000_000),
    "huge": answering(lambda game, address: b" " * HUGE),
    # Small in bytes, but a list far longer than any document holds.
    "swollen": answering(lambda game, address: b'{"list": [' + b"0," * 5_000_000 + b"0]}"),
}
# Absurd versions rightly lock the game behind its update window.
DOCUMENT_FAULTS = {name: spoiling(harm) for name, harm in damage.OF_DOCUMENTS.items()}
SPOILABLE = [address for address in DOCUMENTS if address != "/config/versions.json"]


def misbehaving(address, fault, length, game, homes):
    unknown = [path for path in homes.addresses if not any(fnmatch.fnmatch(path, known) for known in DOCUMENTS + OTHERS)]
    require(not unknown, f"the trial does not know {unknown}")
    if game.chance.random() < 0.5:
        homes.used(game)
    script = "allow-errors\n" + fault(game, address) + "until-input\n"
    if fnmatch.fnmatch(UPDATES, address) and fault in FAULTS.values():
        script += f"server answer-file {UPDATES} updates\n"
        (game.folder / "updates").write_text('{"updates": []}')
    script += f"get-started\nmonkey {length}\n"
    # What the bad answer has left in a cache must not spoil the next start.
    output = game.play(script + "server restore\nrestart\nget-started\nmonkey 10\n")
    return count_steps(output)


def cases(addresses, faults):
    return {f"{re.sub(r'[^a-zA-Z0-9]+', '-', address).strip('-') or 'all'}-{kind}": partial(misbehaving, address, fault, 100)
            for address in addresses for kind, fault in faults.items()}


TRIAL = Trial(long=cases(DOCUMENTS + OTHERS + ["/*"], FAULTS) | cases(SPOILABLE, DOCUMENT_FAULTS),
              short={f"all-{kind}": partial(misbehaving, "/*", FAULTS[kind], 10) for kind in ("down", "garbage")})
