#!/usr/bin/env python3
"""Random input for the whole game, with the game's promises checked as it goes.

Each seed starts on a fresh data folder and plays launches of the real game binary (offscreen,
fixed clock) one after another on that folder, each launch a script of random events: taps at
random points and on random things that take touches, two-finger holds, drags, the mouse wheel,
typing of random text (long strings, emoji, control characters, broken UTF-8), an input
method's words in the making, pastes from the clipboard through a long press on a field, back,
enter, backspace, short waits, and what a phone does around the game: the home button or a call
(the game to the background and back, often with a touch while away), the system short of memory,
and asking whether the keyboard is up. After every launch it checks:

- the game ended by itself (no crash, no signal) and no sanitizer said anything;
- no frame took longer than a second of wall time;
- both databases pass SQLite's integrity check;
- no saved key was lost, except by the game's restart (which wipes everything) and its
  "try again" (which removes the finished flag);
- the held-back chat rows are hidden unless the mobile-data key exists;
- each chat's history agrees with its two saved steps (what the player sent and what the contact
  answered, a reply at most one step behind).

When a check fails it writes the launches that led there as a folder of scripts, shortened to the
fewest events of the last launch that still fail, and prints how to replay them.
"""

import argparse
import os
import random
import re
import shutil
import sys
import tempfile
import time

from promises import Game, check

# Texts a player (or a cat on the keyboard) might type: long, foreign, emoji, control characters,
# markup of the text renderer, and bytes that are not UTF-8 at all.
TYPED = [
    "hola", "FALLAS", "fallas", "manzanas", "1903vl", "micalet", "0382", "diana", "Diana",
    "ñandú çà", "Ελληνικά", "кириллица", "日本語", "😀🔥👍🏽", "<b>x</b>", "<sprite=3>", "<color=red>",
    "\t\tspaces  ", "a" * 300, "9" * 40, "'; DROP TABLE Witzapp; --", "%s%n%x", "\x01\x02\x1b[2J",
    "\\n\\n", "  ", "3,40+2,76", "ZV2_Toggle",
]
BROKEN_UTF8 = [b"\xff\xfe", b"\xc3", b"\xe2\x82", b"\xf0\x9f\x98", b"abc\x80def"]


def random_event(rng):
    """One random event as driver lines (bytes)."""
    r = rng.random()
    if r < 0.38:
        return b"tapnth %d\n" % rng.randrange(10000)
    if r < 0.55:
        return b"tapat %.3f %.3f\n" % (rng.random(), rng.random())
    if r < 0.60:
        return b"key back\n"
    if r < 0.63:
        return b"key enter\n"
    if r < 0.65:
        return b"key backspace\n"
    if r < 0.72:
        if rng.random() < 0.15:
            text = rng.choice(BROKEN_UTF8)
        else:
            text = rng.choice(TYPED).encode("utf-8")
        return b"type " + text.replace(b"\n", b" ") + b"\n"
    if r < 0.77:
        return b"drag %%ScrollRect[%d] %d %d\n" % (rng.randrange(4), rng.randint(-900, 900),
                                                   rng.randint(-900, 900))
    if r < 0.80:
        return b"wheel %%ScrollRect[%d] %d\n" % (rng.randrange(4), rng.randint(-8, 8))
    if r < 0.85:
        # Two fingers held together: the phone's lock wants both pads at once.
        hold = rng.choice([0.1, 0.3, 0.6])
        return (b"down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait %.1f\nup 0\nup 1\n" % hold)
    if r < 0.875:
        # The home button or a call: away for a while, then back by the icon (foreground) or by a
        # touch, which brings the game back first; or the system short of memory.
        what = rng.random()
        if what < 0.45:
            back = b"app foreground\n" if rng.random() < 0.5 else b""
            return b"app background\nwait %.1f\n" % rng.choice([0.5, 3, 60, 600]) + back
        if what < 0.55:
            return b"app foreground\n"
        if what < 0.9:
            return b"app lowmemory\n"
        return b"app\n"
    if r < 0.9:
        # An input method spelling a word out; often committed by a typed text, at times dropped.
        text = rng.choice(TYPED).encode("utf-8").replace(b"\n", b" ")
        after = rng.random()
        if after < 0.4:
            return b"compose " + text + b"\ntype " + text + b"\n"
        if after < 0.6:
            return b"compose " + text + b"\ncompose\n"
        return b"compose " + text + b"\n"
    if r < 0.91:
        return b"keyboard\n"
    if r < 0.935:
        # A paste: something on the clipboard (at times nothing), a long press on a field, then
        # the bubble tapped (or the finger lifted somewhere else).
        if rng.random() < 0.15:
            clip = b"clipboard\n"
        else:
            text = rng.choice(BROKEN_UTF8) if rng.random() < 0.15 else rng.choice(TYPED).encode("utf-8")
            if rng.random() < 0.3:
                text = text + b"\\n" + rng.choice(TYPED).encode("utf-8")
            clip = b"clipboard " + text.replace(b"\n", b" ") + b"\n"
        hold = rng.choice([0.3, 0.6, 1.5])
        press = b"down 0 %%InputField[%d]\nwait %.1f\nup 0\n" % (rng.randrange(3), hold)
        then = b"tap #BurbujaPegar\n" if rng.random() < 0.7 else b"tapat %.3f %.3f\n" % (
            rng.random(), rng.random())
        return clip + press + then
    if r < 0.97:
        return b"frames %d\n" % rng.randint(1, 12)
    return b"wait %.1f\n" % rng.choice([0.5, 1, 2, 5])


CHUNK = 25  # events between two "slowest" answers, which also count how far a launch got


def launch_script(events):
    lines = [b"waitscene 1\n"]
    for i, e in enumerate(events):
        lines.append(e)
        if (i + 1) % CHUNK == 0:
            lines.append(b"slowest\n")
    return b"".join(lines) + b"slowest\nquit\n"


def events_played(out, planned):
    """How many events a launch played: the player may have left by the exit icon before the end."""
    answers = sum(1 for l in out.splitlines() if re.fullmatch(r"\d+", l))
    return min(planned, answers * CHUNK)


def shrink(game, history, events, lang, work):
    """The shortest prefix of the failing launch's events that still breaks a promise."""
    def fails(n):
        folder = tempfile.mkdtemp(dir=work)
        try:
            before = {}
            for i, script in enumerate(history):
                code, out, err = game.launch(folder, script, lang if i == 0 else "")
                _, before = check(game, folder, code, out, err, before)
            code, out, err = game.launch(folder, launch_script(events[:n]), lang if not history else "")
            broken, _ = check(game, folder, code, out, err, before)
            return bool(broken)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    lo, hi = 0, len(events)
    if not fails(hi):
        return events  # not reproducible on its own: keep it whole
    while lo < hi:
        mid = (lo + hi) // 2
        if fails(mid):
            hi = mid
        else:
            lo = mid + 1
    return events[:hi]


def run_seed(game, seed, events_total, per_launch, lang, work, report_dir):
    rng = random.Random(seed)
    data_dir = os.path.join(work, "seed-%d" % seed)
    shutil.rmtree(data_dir, ignore_errors=True)
    os.makedirs(data_dir)
    history, before, done, launches = [], {}, 0, 0
    while done < events_total:
        n = min(per_launch, events_total - done)
        events = [random_event(rng) for _ in range(n)]
        script = launch_script(events)
        code, out, err = game.launch(data_dir, script, lang if launches == 0 else "")
        broken, keys = check(game, data_dir, code, out, err, before)
        played = events_played(out, n)
        launches += 1
        if broken:
            minimal = shrink(game, history, events, lang, work)
            folder = os.path.join(report_dir, "monkey-seed-%d" % seed)
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            scripts = history + [launch_script(minimal)]
            replay = ["#!/bin/sh", "# Replays what broke: one launch per script, on one data folder.",
                      'game=${1:?give the game binary}', 'data=$(mktemp -d)']
            for i, s in enumerate(scripts):
                with open(os.path.join(folder, "launch-%03d.txt" % i), "wb") as f:
                    f.write(s)
                flag = (" --lang " + lang) if (i == 0 and lang) else ""
                replay.append('"$game" --offscreen --data-dir "$data"%s --script "$(dirname "$0")/launch-%03d.txt"'
                              % (flag, i))
            with open(os.path.join(folder, "replay.sh"), "w") as f:
                f.write("\n".join(replay) + "\n")
            os.chmod(os.path.join(folder, "replay.sh"), 0o755)
            print("seed %d, launch %d, after %d events: %s" % (seed, launches, done + played, "; ".join(broken)))
            print("  minimal: %d launches before, %d events in the last; replay: %s GAME"
                  % (len(history), len(minimal), os.path.join(folder, "replay.sh")))
            return done + played, False
        history.append(script)
        before = keys
        # At least one event counts, so that a launch that left at once still moves on.
        done += max(1, played)
    shutil.rmtree(data_dir, ignore_errors=True)
    return done, True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game binary (a sanitizer build)")
    parser.add_argument("--content", help="its content folder (default: beside the binary)")
    parser.add_argument("--seeds", default="1", help="comma-separated seeds, or FIRST-LAST")
    parser.add_argument("--events", type=int, default=2000, help="events per seed")
    parser.add_argument("--per-launch", type=int, default=400, help="events per launch")
    parser.add_argument("--lang", default="es", choices=["es", "en"])
    parser.add_argument("--jobs", type=int, default=1, help="seeds played at once")
    parser.add_argument("--timeout", type=int, default=600, help="seconds a launch may take")
    parser.add_argument("--report", default=".", help="where failing scripts are written")
    a = parser.parse_args()
    content = a.content or os.path.join(os.path.dirname(os.path.abspath(a.game)), "content")
    if "-" in a.seeds:
        first, last = a.seeds.split("-")
        seeds = list(range(int(first), int(last) + 1))
    else:
        seeds = [int(s) for s in a.seeds.split(",")]
    game = Game(os.path.abspath(a.game), content, a.timeout)
    work = tempfile.mkdtemp(prefix="zv-monkey-")
    start = time.time()
    total, ok = 0, True
    try:
        if a.jobs > 1:
            from concurrent.futures import ThreadPoolExecutor
            with ThreadPoolExecutor(a.jobs) as pool:
                results = list(pool.map(lambda s: run_seed(game, s, a.events, a.per_launch, a.lang,
                                                           work, a.report), seeds))
        else:
            results = [run_seed(game, s, a.events, a.per_launch, a.lang, work, a.report) for s in seeds]
        for events, passed in results:
            total += events
            ok = ok and passed
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("monkey: %d events over %d seeds in %.0f s: %s"
          % (total, len(seeds), time.time() - start, "every promise held" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
