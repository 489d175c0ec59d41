"""The homes that cases begin from."""

import json
import shutil

from game import steps

# Adopts a pet, orders a dress, and takes part in the event and the contest, so that every file has something in it.
FIRST_DAY = steps("start") + "skip-challenge\n" + steps("open-doll") + """
    tap petTab
    tap itemStrip/p01_001
    tap NewPetCongratulationsWindow/okButton
    until-reachable dollTab
    tap dollTab
    scroll-to categoryStrip/btn_17
    tap categoryStrip/btn_17
    tap itemStrip/17_001
    until-reachable doneButton
    tap doneButton
    until CabinetInterface
""" + steps("collect-daily-reward", "open-contest")


class Homes:
    def __init__(self, game):
        game.play(FIRST_DAY)
        self.model = game.home
        requests = (game.home / "requests.log").read_text().splitlines()
        self.addresses = {json.loads(request)["path"] for request in requests}
        for log in game.home.glob("*.log"):
            log.unlink()

    def used(self, game):
        """As after the first day."""
        shutil.copytree(self.model, game.home, dirs_exist_ok=True)

    def advanced(self, game, dolls, money):
        """As after months: many dolls, each with a pet and a diary."""
        self.used(game)
        save = game.read("game/save.json")
        diary = game.read("game/diary_save.json")
        tasks = diary["tasksForDolls"]["pairs"]
        for number in range(1, dolls):
            save["dolls"].append({**save["dolls"][0], "id": number, "dollname": f"Doll {number}"})
            save["additions"].append({**save["additions"][0], "id": number})
            tasks.append({"Key": number, "Value": {**tasks[0]["Value"], "dollId": number}})
            shutil.copy(game.home / "game/previews/0.png", game.home / f"game/previews/{number}.png")
        save.update(money=money, diamonds=money // 10, dailyRewardSequence=40, unlockedDollSlotsCount=dolls + 2,
                    lastUnlockedDollSlotsCountSeen=dolls + 2)
        game.write("game/save.json", save)
        game.write("game/save.json.bak", save)
        game.write("game/diary_save.json", diary)
