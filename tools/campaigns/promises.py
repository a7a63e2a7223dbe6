"""The game's promises after a launch, shared by the monkey and the kill soak.

A launch is the real game binary playing a driver script offscreen on a data folder; `check`
looks at what it left behind: how it ended, what the sanitizers said, its slowest frame, both
databases' integrity, the saved keys against those before it, the held-back chat rows and each
chat's history against its two saved steps.
"""

import os
import re
import sqlite3
import subprocess
import time
import xml.etree.ElementTree as ET

SANITIZER_SIGNS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")
# The longest frame a launch may take, in wall-clock milliseconds (ZV_SLOWEST_FRAME_MS overrides it).
SLOWEST_FRAME_MS = int(os.environ.get("ZV_SLOWEST_FRAME_MS", "1000"))


def packaged_rows(content):
    db = sqlite3.connect("file:" + os.path.join(content, "zv2.db") + "?mode=ro", uri=True)
    try:
        max_id = db.execute("select max(id) from Witzapp").fetchone()[0]
        hidden = [r[0] for r in db.execute("select id from Witzapp where visible = 0")]
    finally:
        db.close()
    return max_id, hidden


def chat_steps(content):
    """Every chat script: (chat, key of the player's step, key of the contact's step, the
    contact's answers in Spanish, in step order)."""
    steps = []
    folder = os.path.join(content, "data", "chats")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".xml"):
            continue
        try:
            root = ET.parse(os.path.join(folder, name)).getroot()
        except ET.ParseError:
            continue
        answers = [(st.find("otro").get("es", "") if st.find("otro") is not None else "")
                   for st in root.findall("step")]
        steps.append((root.get("chat", ""), root.get("prefTuKey", ""), root.get("prefOtroKey", ""),
                      answers))
    return steps


class Game:
    def __init__(self, binary, content, timeout):
        self.binary = binary
        self.timeout = timeout
        self.max_id, self.hidden = packaged_rows(content)
        self.steps = chat_steps(content)

    def _command(self, data_dir, lang):
        env = dict(os.environ)
        env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=1:exitcode=86",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87")
        args = [self.binary, "--offscreen", "--data-dir", data_dir, "--script", "-"]
        if lang:
            args += ["--lang", lang]
        return args, env

    def launch_killed(self, data_dir, script, lang, at_line, extra_seconds):
        """Plays a launch and SIGKILLs it once it has reached line `at_line` of the script (a
        marker answer is put there), `extra_seconds` of wall time later. The game runs its
        commands far faster than real time, so the kill is placed by the script's position, not
        by a clock. Gives True when the kill landed before the game ended by itself."""
        lines = script.splitlines(keepends=True)
        at_line = max(0, min(at_line, len(lines)))
        marked = b"".join(lines[:at_line]) + b"slowest\n" + b"".join(lines[at_line:])
        args, env = self._command(data_dir, lang)
        p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, env=env)
        try:
            p.stdin.write(marked)
            p.stdin.close()
        except BrokenPipeError:
            pass
        reached = False
        for line in p.stdout:
            if re.fullmatch(rb"\d+\s*", line):
                reached = True
                break
        if reached and extra_seconds > 0:
            time.sleep(extra_seconds)
        killed = p.poll() is None
        if killed:
            p.kill()
        p.stdout.close()
        p.wait()
        return killed

    def launch(self, data_dir, script, lang):
        """Plays one launch; gives (exit code or None for a time-out, stdout, stderr)."""
        args, env = self._command(data_dir, lang)
        try:
            p = subprocess.run(args, input=script, capture_output=True, env=env,
                               timeout=self.timeout)
            return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode("utf-8", "replace")
            err = (e.stderr or b"").decode("utf-8", "replace")
            return None, out, err


def read_prefs(data_dir):
    path = os.path.join(data_dir, "prefs.db")
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(path)
    try:
        return {k: (i if kind == 0 else t)
                for k, kind, i, t in db.execute("select key, kind, int_value, text_value from prefs")}
    finally:
        db.close()


def integrity(path):
    if not os.path.exists(path):
        return "ok"
    db = sqlite3.connect(path)
    try:
        return db.execute("pragma integrity_check").fetchone()[0]
    except sqlite3.DatabaseError as e:
        return str(e)
    finally:
        db.close()


def check(game, data_dir, code, out, err, before):
    """Every promise after one launch; gives (list of broken promises, keys now)."""
    broken = []
    if code is None:
        broken.append("the launch did not end within %d s (a hang)" % game.timeout)
    elif code not in (0, 1):
        broken.append("the game ended with status %d" % code)
    for sign in SANITIZER_SIGNS:
        if sign in err:
            at = err.index(sign)
            broken.append("sanitizer: " + err[max(0, at - 200):at + 1500])
            break
    slow = [int(l) for l in out.splitlines() if re.fullmatch(r"\d+", l)]
    if slow and max(slow) > SLOWEST_FRAME_MS:
        broken.append("a frame took %d ms of wall time" % max(slow))
    for name in ("prefs.db", "zv2.db"):
        verdict = integrity(os.path.join(data_dir, name))
        if verdict != "ok":
            broken.append("%s fails its integrity check: %s" % (name, verdict))
    keys = read_prefs(data_dir)
    # The restart wipes every key at once (the game starts over from the language choice); any
    # other loss is a fault. "Try again" removes only the finished flag and the name.
    lost = set(before) - set(keys) - {"QT_GAMES_ZV2", "ZV_USER"}
    restarted = lost and lost >= (set(before) - {"QT_GAMES_ZV2", "ZV_USER"})
    if lost and not restarted:
        broken.append("saved keys lost: " + ", ".join(sorted(lost)))
    db_path = os.path.join(data_dir, "zv2.db")
    if os.path.exists(db_path):
        db = sqlite3.connect(db_path)
        try:
            shown = [r[0] for r in db.execute(
                "select id from Witzapp where visible = 1 and id in (%s)" %
                ",".join(str(i) for i in game.hidden))] if game.hidden else []
            if shown and "ZV2_Toggle" not in keys:
                broken.append("held-back rows shown without mobile data: %s" % shown)
            for chat, tu_key, otro_key, answers in game.steps:
                rows = db.execute("select tipo, mensaje_es from Witzapp where id > ? and chat = ? "
                                  "and tipo in (0, 1) order by id", (game.max_id, chat)).fetchall()
                sent = sum(1 for t, _ in rows if t == 1)
                got = sum(1 for t, _ in rows if t == 0)
                tu, otro = keys.get(tu_key, 0), keys.get(otro_key, 0)
                if not isinstance(tu, int) or not isinstance(otro, int):
                    broken.append("chat %s: a step is not a number (%r, %r)" % (chat, tu, otro))
                    continue
                # The history is written before the steps and is what the game trusts: it brings
                # the steps back in line when the chat opens. So a kill may leave each step one
                # bubble behind the history, never ahead of it, and the reply at most one behind.
                if not (tu <= sent <= tu + 1 and otro <= got <= otro + 1
                        and otro <= tu <= otro + 1 and got <= sent <= got + 1):
                    broken.append("chat %s: history has %d sent and %d received, steps say %d and %d"
                                  % (chat, sent, got, tu, otro))
                # What was played reads as a conversation: the player, then the contact's answer
                # to that very step, and so on; a reply lost or given twice shows here.
                for i, (tipo, text) in enumerate(rows):
                    if tipo != (1 if i % 2 == 0 else 0):
                        broken.append("chat %s: message %d of the played exchange is %s out of turn"
                                      % (chat, i + 1, "a reply" if tipo == 0 else "the player's"))
                        break
                    step = i // 2
                    if tipo == 0 and step < len(answers) and text != answers[step]:
                        broken.append("chat %s: the answer to step %d is %r, not the script's %r"
                                      % (chat, step + 1, text[:40], answers[step][:40]))
                        break
        except sqlite3.DatabaseError as e:
            broken.append("zv2.db cannot be read: %s" % e)
        finally:
            db.close()
    return broken, keys


