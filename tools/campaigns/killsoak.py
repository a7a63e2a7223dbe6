#!/usr/bin/env python3
"""Kills the game at random moments of real play and checks that nothing was lost.

A session walks through the game on one data folder: the first start with the intro, the phone
opened, the brightness code and the mobile-data switch, chat answers (one chat that lets the
player go, one that commits them to the end), the ending, "try again", and the restart. Each
phase is played by the real game binary; most launches are SIGKILLed after a random share of the
phase's usual wall time. After every launch, killed or not, a relaunch must reach the phone and
the promises of promises.py must hold; besides, no saved key may go backwards (a step never
decreases, an unlock never disappears) except through the restart, which either happened in full
or not at all.
"""

import argparse
import os
import random
import shutil
import sqlite3
import sys
import tempfile
import time

from promises import Game, check, read_prefs

OPEN_PHONE = (b"down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n")
SETTINGS_CODE = (b"tap #IconoAjustes\nwait 0.5\n"
                 b"tap #Wheel2\ntap #Wheel2\ntap #Wheel2\n"
                 + b"tap #Wheel3\n" * 8 + b"tap #Wheel4\ntap #Wheel4\nwait 1\n")
ANSWER = b"tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n"

# The phases of a session, in order: (name, script after the scene has come).
PHASES = [
    ("first start and intro", b"wait 20\ntap =ACEPTAR\nwait 0.5\n" + OPEN_PHONE ),
    ("mobile data on", OPEN_PHONE + SETTINGS_CODE + b"tap #DataSwitch\nwait 6\ntap #AjustesBack\nwait 0.5\n"
     b"tap #IconoWitzapp\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"),
    ("answering Alex", OPEN_PHONE + b"tap #IconoWitzapp\nwait 0.5\ntap #ChatAlex\nwait 0.5\n" + ANSWER * 3
     + b"tap #WitzappBack\nwait 0.5\n"),
    ("answering Julia to the end", OPEN_PHONE + b"tap #IconoWitzapp\nwait 0.5\ntap #ChatJulia\nwait 0.5\n"
     + ANSWER * 4 + b"tap #AnswerButton\nwait 7\n"),
    ("try again", b"wait 7\ntap #TryAgain\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"),
    ("the restart", OPEN_PHONE + b"tap #IconoWitzapp\nwait 0.5\ntap #ChatJulia\nwait 0.5\n"
     + b"tap #AnswerButton\nwait 7\ntap #NewGameBad\nwait 0.5\ntap =ACEPTAR\nwait 2\n"),
]
REACHES_PHONE = b"waitscene 1\nwait 20\nvisible #IconoRunner\nslowest\nquit\n"


def seed_progress(data_dir):
    """The session skips the chain of puzzles: the maps app counts as solved."""
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.db"))
    try:
        db.execute("create table if not exists prefs (key TEXT PRIMARY KEY NOT NULL, "
                   "kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT)")
        db.execute("insert or replace into prefs values ('ZV2_MAPAS', 0, 1, NULL)")
        db.commit()
    finally:
        db.close()


def backwards(before, after):
    """Keys that went backwards: gone, or a number that became smaller."""
    out = []
    for k, v in before.items():
        if k in ("QT_GAMES_ZV2", "ZV_USER"):
            continue  # "try again" removes them
        if k not in after:
            out.append("%s lost" % k)
        elif isinstance(v, int) and isinstance(after[k], int) and after[k] < v:
            out.append("%s went from %d to %d" % (k, v, after[k]))
    return out


def soak(game, kills_wanted, seed, work, report):
    os.makedirs(work, exist_ok=True)
    rng = random.Random(seed)
    kills, sessions, problems = 0, 0, []
    while kills < kills_wanted and not problems:
        sessions += 1
        folder = os.path.join(work, "session-%d" % sessions)
        shutil.rmtree(folder, ignore_errors=True)
        seed_progress(folder)
        before = read_prefs(folder)
        phase = 0
        while phase < len(PHASES) and kills < kills_wanted and not problems:
            name, body = PHASES[phase]
            script = b"waitscene 1\n" + body + b"quit\n"
            # Three launches in four are killed somewhere inside the phase; the fourth plays it out.
            killed = False
            if rng.random() < 0.75:
                # Anywhere in the phase, and a few milliseconds further: inside a wait too.
                killed = game.launch_killed(folder, script, "es",
                                            rng.randint(1, script.count(b"\n")),
                                            rng.choice([0, 0, 0.001, 0.005, 0.02]))
            else:
                game.launch(folder, script, "es")
            if killed:
                kills += 1
            after = read_prefs(folder)
            restart_phase = name == "the restart"
            wiped = restart_phase and "ZV2_MAPAS" not in after
            if not wiped:
                for b in backwards(before, after):
                    problems.append("%s, killed=%s: %s" % (name, killed, b))
            # The relaunch must reach the phone with every promise kept.
            code, out, err = game.launch(folder, REACHES_PHONE, "es")
            broken, after = check(game, folder, code, out, err, {} if wiped else after)
            if "true" not in out.splitlines():
                broken.append("the relaunch did not reach the home screen")
            problems += ["%s, killed=%s: %s" % (name, killed, b) for b in broken]
            before = after
            if wiped:
                break  # the session ends with the restart, as the player's game does
            if not killed:
                phase += 1
    if problems:
        os.makedirs(report, exist_ok=True)
        kept = os.path.join(report, "killsoak-session-%d" % sessions)
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(os.path.join(work, "session-%d" % sessions), kept)
        for p in problems:
            print("killsoak: " + p)
        print("killsoak: the data folder is kept in %s" % kept)
    return kills, sessions, not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game binary (a sanitizer build)")
    parser.add_argument("--content", help="its content folder (default: beside the binary)")
    parser.add_argument("--kills", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1, help="soaks run at once (seeds seed, seed+1...)")
    parser.add_argument("--report", default=".", help="where a failing session's folder is kept")
    a = parser.parse_args()
    content = a.content or os.path.join(os.path.dirname(os.path.abspath(a.game)), "content")
    game = Game(os.path.abspath(a.game), content, 600)
    work = tempfile.mkdtemp(prefix="zv-killsoak-")
    start = time.time()
    try:
        per_job = [a.kills // a.jobs + (1 if i < a.kills % a.jobs else 0) for i in range(a.jobs)]
        if a.jobs > 1:
            from concurrent.futures import ThreadPoolExecutor
            with ThreadPoolExecutor(a.jobs) as pool:
                results = list(pool.map(
                    lambda i: soak(game, per_job[i], a.seed + i, os.path.join(work, str(i)), a.report),
                    range(a.jobs)))
        else:
            results = [soak(game, a.kills, a.seed, work, a.report)]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    kills = sum(r[0] for r in results)
    sessions = sum(r[1] for r in results)
    ok = all(r[2] for r in results)
    print("killsoak: %d kills over %d sessions in %.0f s: %s"
          % (kills, sessions, time.time() - start, "nothing lost" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
