#!/bin/sh
# Makes the phone's sounds from nothing but sox's own synthesiser, so they can be remade and tuned
# at any time. The outputs are committed; the build only copies them.
#
# Needs: sox with Ogg Vorbis support. On Debian "apt-get install sox" is enough: sox depends on
# libsox-fmt-base, which writes Ogg Vorbis (libsox-fmt-all works too).
# Usage: content/sounds/make_sounds.sh [output folder]   (default: the folder of this script)
set -eu
[ "${TRACE:-}" ] && set -x

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}

if ! command -v sox >/dev/null 2>&1; then
    echo "make_sounds.sh: sox is not installed (apt-get install sox libsox-fmt-base)" >&2
    exit 1
fi
if ! sox -h 2>/dev/null | grep -q 'vorbis'; then
    echo "make_sounds.sh: this sox cannot write Ogg Vorbis (apt-get install libsox-fmt-base)" >&2
    exit 1
fi
mkdir -p "$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Everything is made at 44.1 kHz, 16-bit mono, and written at the end with -R (repeatable
# dither and noise), so running the script twice gives the same files.
gen() { sox -R -n -r 44100 -c 1 -b 16 "$@"; }
# ogg NAME QUALITY RATE: encode $tmp/NAME.wav, peak-normalised to -1 dBFS.
ogg() { sox -R "$tmp/$1.wav" -r "$3" -C "$2" "$out/$1.ogg" norm -1; }

# plop: the tap on a home-screen icon. A drop of pitch with a very fast decay, 80 ms.
gen "$tmp/plop_a.wav" synth 0.08 sine 760-230 fade h 0.002 0.08 0.07
gen "$tmp/plop_b.wav" synth 0.08 sine 1520-460 fade h 0.001 0.05 0.045 vol 0.25
sox -R -m "$tmp/plop_a.wav" "$tmp/plop_b.wav" "$tmp/plop.wav"
ogg plop 4 44100

# notificacion: an incoming message. Two bell notes a fifth apart (E6, B6), each with a faint
# octave, decaying over about half a second, and a touch of room.
gen "$tmp/n1.wav" synth 0.55 sine 1318.5 fade l 0.004 0.55 0.5
gen "$tmp/n1o.wav" synth 0.3 sine 2637 fade l 0.002 0.3 0.28 vol 0.18
gen "$tmp/n2.wav" synth 0.48 sine 1975.5 fade l 0.004 0.48 0.44 pad 0.12
gen "$tmp/n2o.wav" synth 0.25 sine 3951 fade l 0.002 0.25 0.23 vol 0.15 pad 0.12
sox -R -m "$tmp/n1.wav" "$tmp/n1o.wav" "$tmp/n2.wav" "$tmp/n2o.wav" "$tmp/n_dry.wav"
sox -R "$tmp/n_dry.wav" "$tmp/notificacion.wav" pad 0 0.02 reverb 25 50 40 fade 0 0.62 0.08
ogg notificacion 4 44100

# keycalc: a calculator key. A short plastic click: filtered noise and a tiny high tone, 40 ms.
gen "$tmp/k1.wav" synth 0.04 whitenoise vol 0.5 highpass 1800 lowpass 7000 fade h 0 0.04 0.036 vol 0.6
gen "$tmp/k2.wav" synth 0.025 sine 2300 fade h 0.001 0.025 0.022 vol 0.5
sox -R -m "$tmp/k1.wav" "$tmp/k2.wav" "$tmp/keycalc.wav"
ogg keycalc 4 44100

# musicfail: a wrong answer. Two short low buzzes, the second lower, softened so it does not hurt.
gen "$tmp/f1a.wav" synth 0.17 square 155 fade h 0.005 0.17 0.03 vol 0.3
gen "$tmp/f1b.wav" synth 0.17 square 158 fade h 0.005 0.17 0.03 vol 0.3
gen "$tmp/f2.wav" synth 0.24 square 118 fade h 0.005 0.24 0.06 vol 0.4 pad 0.22
sox -R -m "$tmp/f1a.wav" "$tmp/f1b.wav" "$tmp/f2.wav" "$tmp/f_raw.wav"
sox -R "$tmp/f_raw.wav" "$tmp/musicfail.wav" lowpass 1400 overdrive 6 lowpass 2200
ogg musicfail 4 44100

# entradilla: the intro track. 20 s of dark ambience that loops without a seam. Every tone has a
# whole number of cycles in 20 s and every modulation a whole number of periods; the mix is made
# one second longer and that extra second is cross-faded into the first, so the noise, the
# heartbeat and the reverb tails run from the last sample straight into the first.
L=20
M=$((L + 1))
# A low drone (A1 and a detuned twin that beats slowly, and the fifth above).
gen "$tmp/d1.wav" synth $M sine 55 vol 0.55
gen "$tmp/d2.wav" synth $M sine 55.3 vol 0.45
gen "$tmp/d3.wav" synth $M sine 82.5 vol 0.25
# The same drone an octave up as a dark, buzzing sawtooth, so small phone speakers carry it too.
gen "$tmp/d4.wav" synth $M sawtooth 110 lowpass 420 lowpass 420 vol 0.5 tremolo 0.1 40
# Dark air: brown noise kept below 260 Hz, breathing once every 10 s.
gen "$tmp/air.wav" synth $M brownnoise lowpass 260 vol 0.5 tremolo 0.1 60
# A dissonant pair (A3 against B flat 3) that swells once over the loop.
gen "$tmp/t1.wav" synth $M sine 220 tremolo 0.05 100 vol 0.10
gen "$tmp/t2.wav" synth $M sine 233.1 tremolo 0.05 100 vol 0.08
# A high, thin beating tone: the nerves.
gen "$tmp/h1.wav" synth $M sine 880 tremolo 0.2 90 vol 0.035
gen "$tmp/h2.wav" synth $M sine 883 tremolo 0.2 90 vol 0.03
# Pulses: a slow heartbeat, lub-dub every 1.25 s, sixteen to the loop.
gen "$tmp/lub.wav" synth 0.16 sine 70-38 fade h 0.004 0.16 0.14
gen "$tmp/lubk.wav" synth 0.09 sine 180-90 fade h 0.002 0.09 0.08 vol 0.35
gen "$tmp/dub.wav" synth 0.14 sine 62-36 fade h 0.004 0.14 0.12 vol 0.6 pad 0.2
gen "$tmp/dubk.wav" synth 0.08 sine 160-80 fade h 0.002 0.08 0.07 vol 0.2 pad 0.2
sox -R -m -v 0.7 "$tmp/lub.wav" -v 0.7 "$tmp/lubk.wav" -v 0.7 "$tmp/dub.wav" -v 0.7 "$tmp/dubk.wav" "$tmp/beat1.wav" \
    pad 0 0.91
sox -R "$tmp/beat1.wav" "$tmp/beats.wav" repeat 16 trim 0 $M
# Explicit weights that sum below 1, so the mix never clips before it is normalised.
sox -R -m -v 0.11 "$tmp/d1.wav" -v 0.11 "$tmp/d2.wav" -v 0.11 "$tmp/d3.wav" -v 0.11 "$tmp/d4.wav" \
    -v 0.11 "$tmp/air.wav" \
    -v 0.11 "$tmp/t1.wav" -v 0.11 "$tmp/t2.wav" -v 0.11 "$tmp/h1.wav" -v 0.11 "$tmp/h2.wav" \
    -v 0.32 "$tmp/beats.wav" "$tmp/entradilla_raw.wav"
sox -R "$tmp/entradilla_raw.wav" "$tmp/e_head.wav" trim 0 1 fade t 1
sox -R "$tmp/entradilla_raw.wav" "$tmp/e_tail.wav" trim $L 1 fade t 0 1 1
sox -R -m -v 1 "$tmp/e_head.wav" -v 1 "$tmp/e_tail.wav" "$tmp/e_blend.wav"
sox -R "$tmp/entradilla_raw.wav" "$tmp/e_body.wav" trim 1 $((L - 1))
sox -R "$tmp/e_blend.wav" "$tmp/e_body.wav" "$tmp/entradilla.wav"
ogg entradilla 3 22050

for f in plop notificacion keycalc musicfail entradilla; do
    printf '%-14s %8s bytes  %ss\n' "$f.ogg" "$(wc -c <"$out/$f.ogg")" "$(soxi -D "$out/$f.ogg")"
done
