#!/bin/sh
# Makes the six songs of the music app from nothing but sox's own synthesiser, note by note, so
# they can be remade and tuned at any time. The outputs are committed; the build only copies them.
#
#   Album 1, "Mirando ventanas en la ciudad": calm night-time synths in the city.
#     neon_lights       90 BPM, swung lo-fi beat, jazzy electric piano, a soft square lead
#     midnight_balcony  75 BPM waltz, no drums, a piano lullaby, a whistled tune, far-off bells
#     rooftops          84 BPM, pulsing synths over a straight beat, a sawtooth hook
#   Album 2, "Dos moscas por el desierto": dry, plucked, hot.
#     mirage            70 BPM, a drone in the heat haze, plucked arpeggios, a breathy flute
#     revenge           108 BPM, a plucked riff, hand drums and claps, a tremolo-picked hook
#     dust              63 BPM, wind, slow strums and a lonely echoing guitar line
#
# Needs: sox with Ogg Vorbis support (apt-get install sox libsox-fmt-base).
# Usage: content/sounds/make_songs.sh [output folder]   (default: the songs folder next to this script)
set -eu
[ "${TRACE:-}" ] && set -x

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/songs}

if ! command -v sox >/dev/null 2>&1; then
    echo "make_songs.sh: sox is not installed (apt-get install sox libsox-fmt-base)" >&2
    exit 1
fi
if ! sox -h 2>/dev/null | grep -q 'vorbis'; then
    echo "make_songs.sh: this sox cannot write Ogg Vorbis (apt-get install libsox-fmt-base)" >&2
    exit 1
fi
mkdir -p "$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Notes are made at 44.1 kHz, 16-bit mono, and always with -R (repeatable dither and noise), so
# running the script twice gives the same files. Lengths are whole samples ("7350s"): each song's
# tempo is chosen so that a step (a sixteenth or an eighth) is a whole number of samples, and the
# tracks of a song stay in time to the sample however long they are.
R=44100
gen() { sox -R -r $R -c 1 -n -b 16 "$@"; }
# Mixes and tracks are kept as 32-bit float, so sums never clip before the final normalisation.
flt() { sox -R "$1" -e floating-point -b 32 "$2"; }
# fx NAME EFFECTS...: runs effects over $tmp/NAME.wav in place.
fx() {
    fx_n=$1
    shift
    sox -R "$tmp/$fx_n.wav" -e floating-point -b 32 "$tmp/$fx_n.fx.wav" "$@"
    mv "$tmp/$fx_n.fx.wav" "$tmp/$fx_n.wav"
}
# mix OUT [-v WEIGHT] FILE...: sums the inputs with the given weights.
mix() {
    mix_o=$1
    shift
    sox -R -m "$@" -e floating-point -b 32 "$mix_o"
}
# ogg NAME: encodes $tmp/NAME.wav as a 22.05 kHz Ogg Vorbis file, peak-normalised to -1 dBFS.
ogg() { sox -R "$tmp/$1.wav" -C 3 "$out/$1.ogg" rate 22050 norm -1; }

# semi NOTE: sets st to the note's distance in semitones from A4 (440 Hz), which sox's synth takes
# as "%st", moved by $transpose semitones. Notes are written C4, Fs3 (sharp), Bb2 (flat).
transpose=0
semi() {
    case $1 in
    C*) st=-9 ;;
    D*) st=-7 ;;
    E*) st=-5 ;;
    F*) st=-4 ;;
    G*) st=-2 ;;
    A*) st=0 ;;
    B*) st=2 ;;
    *)
        echo "make_songs.sh: not a note: $1" >&2
        exit 1
        ;;
    esac
    se_o=${1#?}
    case $se_o in
    s*) st=$((st + 1)) se_o=${se_o#s} ;;
    b*) st=$((st - 1)) se_o=${se_o#b} ;;
    esac
    st=$((st + (se_o - 4) * 12 + transpose))
}
# fit IN OUT SAMPLES: cuts IN to SAMPLES or pads it with silence to them.
fit() {
    fit_have=$(soxi -s "$1")
    if [ "$fit_have" -lt "$3" ]; then
        sox -R "$1" "$2" pad 0 "$(($3 - fit_have))s"
    else
        sox -R "$1" "$2" trim 0 "$3s"
    fi
}
# min A B
min() { if [ "$1" -lt "$2" ]; then echo "$1"; else echo "$2"; fi; }

# --- Voices: v_NAME FILE NOTE LENGTH writes one note of LENGTH samples. ---------------------------

# City electric piano: a sine with a faint octave and a short bright tine on top, dying away.
v_keys() {
    semi "$2"
    vk_t=$(min 2646 "$3")
    gen "$tmp/_k1.wav" synth "$3s" sine "%$st" fade l 0.004 "$3s" "$3s" vol 0.8
    gen "$tmp/_k2.wav" synth "$3s" sine "%$((st + 12))" fade l 0.002 "$3s" "$(($3 * 2 / 3))s" vol 0.8
    gen "$tmp/_k3.wav" synth "${vk_t}s" triangle "%$((st + 19))" fade l 0.001 "${vk_t}s" "${vk_t}s" \
        vol 0.8 pad 0 "$(($3 - vk_t))s"
    sox -R -m -v 0.75 "$tmp/_k1.wav" -v 0.18 "$tmp/_k2.wav" -v 0.07 "$tmp/_k3.wav" "$1"
}
# City pad: two slightly detuned sawtooths, darkened, swelling in and out.
v_pad() {
    semi "$2"
    gen "$1" synth "$3s" sawtooth "%$st" synth "$3s" sawtooth mix "%$st.1" vol 0.6 lowpass 1100 lowpass 1100 \
        fade q "$(($3 / 4))s" "$3s" "$(($3 / 3))s"
}
# City bass: a rounded triangle.
v_bass() {
    semi "$2"
    gen "$1" synth "$3s" triangle "%$st" vol 0.8 lowpass 700 fade h 0.006 "$3s" "$(min 4000 "$3")s"
}
# A soft square lead with a sine underneath.
v_lead() {
    semi "$2"
    gen "$1" synth "$3s" square "%$st" synth "$3s" sine mix "%$st" vol 0.6 lowpass 1700 lowpass 2400 \
        fade h 0.012 "$3s" "$(($3 / 3))s"
}
# A pulsing square-and-saw chord voice: each note is a short swell, so eighths pump.
v_pulse() {
    semi "$2"
    gen "$1" synth "$3s" square "%$st" synth "$3s" sawtooth mix "%$st.1" vol 0.6 lowpass 1400 \
        fade h 0.004 "$3s" "$(($3 * 2 / 3))s"
}
# A brighter detuned sawtooth lead.
v_saw() {
    semi "$2"
    gen "$1" synth "$3s" sawtooth "%$st" synth "$3s" sawtooth mix "%$st.12" vol 0.6 lowpass 2600 lowpass 3200 \
        fade h 0.01 "$3s" "$(($3 / 4))s"
}
# A whistle or breathy flute: a sine with a little triangle, slow to start.
v_flute() {
    semi "$2"
    gen "$1" synth "$3s" sine "%$st" synth "$3s" triangle mix "%$st" vol 0.8 lowpass 2500 \
        fade q "$(min 3000 "$(($3 / 5))")s" "$3s" "$(($3 / 3))s"
}
# A small bell: a sine and its octave, ringing out.
v_bell() {
    semi "$2"
    gen "$tmp/_b1.wav" synth "$3s" sine "%$st" fade l 0.002 "$3s" "$3s" vol 0.8
    gen "$tmp/_b2.wav" synth "$3s" sine "%$((st + 12))" fade l 0.001 "$3s" "$(($3 / 2))s" vol 0.8
    sox -R -m -v 0.7 "$tmp/_b1.wav" -v 0.3 "$tmp/_b2.wav" "$1"
}
# Desert pluck: sox's plucked string, as it is.
v_pluck() {
    semi "$2"
    gen "$1" synth "$3s" pluck "%$st" vol 0.7 highpass 60 lowpass 5000 fade h 0 "$3s" "$(min 2000 "$(($3 / 4))")s"
}
# An oud-like pluck: the same string pushed into a little overdrive, which gives it its twang.
v_oud() {
    semi "$2"
    gen "$1" synth "$3s" pluck "%$st" vol 0.7 overdrive 8 vol 0.7 highpass 80 lowpass 3800 \
        fade h 0 "$3s" "$(min 1500 "$(($3 / 4))")s"
}
# The same oud, but long notes are tremolo-picked: one pluck every step.
v_trem() {
    if [ "$3" -lt $((step * 3)) ]; then
        v_oud "$1" "$2" "$3"
    else
        v_oud "$tmp/_t1.wav" "$2" "$step"
        sox -R "$tmp/_t1.wav" "$1" repeat $(($3 / step - 1))
    fi
}
# A low plucked bass with some grit.
v_pbass() {
    semi "$2"
    gen "$1" synth "$3s" pluck "%$st" vol 0.7 overdrive 4 vol 0.7 lowpass 1200 highpass 40 \
        fade h 0 "$3s" "$(min 1500 "$(($3 / 4))")s"
}
# Drums and hand drums, by name.
v_drum() {
    case $2 in
    k) # kick: a falling sine with a tiny click
        gen "$tmp/_d1.wav" synth 0.32 sine 115-42 fade h 0.002 0.32 0.26 vol 0.9
        gen "$tmp/_d2.wav" synth 0.012 whitenoise vol 0.5 lowpass 3000 fade h 0 0.012 0.01 vol 0.3
        sox -R -m -v 0.9 "$tmp/_d1.wav" -v 0.3 "$tmp/_d2.wav" "$tmp/_d.wav"
        ;;
    s) # snare: a noise burst over a short low tone
        gen "$tmp/_d1.wav" synth 0.2 whitenoise vol 0.5 highpass 1100 lowpass 6500 fade h 0.001 0.2 0.18
        gen "$tmp/_d2.wav" synth 0.09 sine 200-160 fade h 0.001 0.09 0.08 vol 0.8
        sox -R -m -v 0.7 "$tmp/_d1.wav" -v 0.5 "$tmp/_d2.wav" "$tmp/_d.wav"
        ;;
    h) gen "$tmp/_d.wav" synth 0.04 whitenoise vol 0.5 highpass 7000 fade h 0 0.04 0.035 vol 0.9 ;;
    o) gen "$tmp/_d.wav" synth 0.22 whitenoise vol 0.5 highpass 6500 fade h 0 0.22 0.2 vol 0.8 ;;
    D) # doum: the deep stroke in the middle of a hand drum
        gen "$tmp/_d1.wav" synth 0.4 sine 98-58 fade h 0.002 0.4 0.34 vol 0.9
        gen "$tmp/_d2.wav" synth 0.06 brownnoise lowpass 500 fade h 0 0.06 0.05 vol 0.7
        sox -R -m -v 0.85 "$tmp/_d1.wav" -v 0.3 "$tmp/_d2.wav" "$tmp/_d.wav"
        ;;
    T) # tek: the dry slap on the rim
        gen "$tmp/_d1.wav" synth 0.06 whitenoise vol 0.5 bandpass 3200 1800 fade h 0 0.06 0.055
        gen "$tmp/_d2.wav" synth 0.05 sine 720-600 fade h 0 0.05 0.045 vol 0.8
        sox -R -m -v 0.6 "$tmp/_d1.wav" -v 0.4 "$tmp/_d2.wav" "$tmp/_d.wav"
        ;;
    c) # clap: three quick bursts and a short tail
        gen "$tmp/_d1.wav" synth 0.009 whitenoise fade h 0 0.009 0.006 pad 0 0.006 repeat 2
        gen "$tmp/_d2.wav" synth 0.12 whitenoise fade h 0 0.12 0.11 vol 0.6 pad 0.045
        sox -R "$tmp/_d1.wav" "$tmp/_d1b.wav" pad 0 0.12
        sox -R -m -v 0.6 "$tmp/_d1b.wav" -v 0.5 "$tmp/_d2.wav" "$tmp/_d3.wav" bandpass 1400 1200
        sox -R "$tmp/_d3.wav" "$tmp/_d.wav" vol 0.9
        ;;
    x) gen "$tmp/_d.wav" synth 0.06 whitenoise vol 0.5 highpass 5000 fade q 0.02 0.06 0.035 vol 0.6 ;;
    *)
        echo "make_songs.sh: not a drum: $2" >&2
        exit 1
        ;;
    esac
    # Every hit peaks at the same level; the songs' mixes set the balance.
    sox -R "$tmp/_d.wav" "$tmp/_dn.wav" norm -1
    fit "$tmp/_dn.wav" "$1" "$3"
}

# note FILE VOICE TOKEN LENGTH: one token of a track. "-" is a rest, A+B+C a chord, A,B,C a chord
# strummed from the lowest note (15 ms between strings).
note() {
    case $3 in
    -) gen "$1" trim 0 "$4s" ;;
    *+* | *,*)
        no_f=$1 no_v=$2 no_len=$4 no_rest=$3+ no_i=0
        no_strum=0
        case $3 in *,*) no_strum=661 ;; esac
        no_rest=$(printf '%s' "$no_rest" | tr ',' '+')
        set --
        while [ -n "$no_rest" ]; do
            no_n=${no_rest%%+*}
            no_rest=${no_rest#*+}
            "v_$no_v" "$tmp/_c$no_i.wav" "$no_n" "$no_len"
            if [ $no_strum -gt 0 ]; then
                sox -R "$tmp/_c$no_i.wav" "$tmp/_cs$no_i.wav" pad "$((no_i * no_strum))s" trim 0 "${no_len}s"
                set -- "$@" "$tmp/_cs$no_i.wav"
            else
                set -- "$@" "$tmp/_c$no_i.wav"
            fi
            no_i=$((no_i + 1))
        done
        sox -R -m "$@" "$no_f"
        ;;
    *) "v_$2" "$1" "$3" "$4" ;;
    esac
}

# track NAME VOICE "TOKENS": plays the tokens one after another into $tmp/NAME.wav. A token takes
# one step, or N steps when it ends in *N. Steps are $step samples; with $swing set, even steps
# are $swing samples longer and odd steps as much shorter (the lazy lo-fi shuffle).
track() {
    tr_name=$1 tr_voice=$2 tr_pos=0
    set -f
    # shellcheck disable=SC2086 # the tokens are split on spaces on purpose
    set -- $3
    set +f
    tr_count=$#
    for tr_tok; do
        tr_k=1
        case $tr_tok in *\**)
            tr_k=${tr_tok##*\*}
            tr_tok=${tr_tok%\**}
            ;;
        esac
        tr_len=0 tr_i=0
        while [ $tr_i -lt "$tr_k" ]; do
            if [ $(((tr_pos + tr_i) % 2)) -eq 0 ]; then
                tr_len=$((tr_len + step + swing))
            else
                tr_len=$((tr_len + step - swing))
            fi
            tr_i=$((tr_i + 1))
        done
        tr_pos=$((tr_pos + tr_k))
        tr_key=$(printf '%s' "$tr_tok" | tr '+,' 'pc')
        tr_file="$tmp/n_${tr_voice}_${tr_key}_${tr_len}_$transpose.wav"
        [ -f "$tr_file" ] || note "$tr_file" "$tr_voice" "$tr_tok" "$tr_len"
        set -- "$@" "$tr_file"
    done
    shift "$tr_count"
    if [ $# -eq 1 ]; then
        flt "$1" "$tmp/$tr_name.wav"
    else
        sox -R "$@" -e floating-point -b 32 "$tmp/$tr_name.wav"
    fi
}

# bed NAME LENGTH EFFECTS...: a noise or drone as long as the song, faded in and out so that it
# never outlasts the music.
bed() {
    bd_n=$1 bd_s=$2
    shift 2
    gen "$tmp/_bed.wav" synth "$bd_s" "$@" fade q 1 "$bd_s" 3
    flt "$tmp/_bed.wav" "$tmp/$bd_n.wav"
}

# finish NAME SAMPLES FADE EFFECTS...: brings the mix $tmp/mix.wav to SAMPLES (the last notes
# were given room to ring out), runs the song's effects over it, fades the last FADE seconds and
# encodes it.
finish() {
    fi_n=$1 fi_len=$2 fi_fade=$3
    shift 3
    fit "$tmp/mix.wav" "$tmp/fit.wav" "$fi_len"
    sox -R "$tmp/fit.wav" -e floating-point -b 32 "$tmp/$fi_n.wav" "$@" fade t 0.02 "${fi_len}s" "$fi_fade"
    ogg "$fi_n"
}

# rest STEPS: a silence of that many steps.
rest() { printf '%s' "-*$1"; }

# === Neon Lights ================================================================================
# 90 BPM, sixteenths of 7350 samples, swung. D dorian night jazz: Dm9, G13, Cmaj9, A7 (flat 13),
# twice, and a last Dm9. The lead (a neon sign buzzing softly) comes in the second time round.
step=7350 swing=735
bar=$((16 * step))
dm9=F3+A3+C4+E4 g13=F3+B3+E4 c9=E3+G3+B3+D4 a7=G3+Cs4+F4
ep() { printf '%s*6 - %s*3 -*6 ' "$1" "$1"; }
track keys keys "$(ep $dm9)$(ep $g13)$(ep $c9)$(ep $a7)$(ep $dm9)$(ep $g13)$(ep $c9)$(ep $a7)$dm9*16"
fx keys tremolo 4.5 22
track pad pad "$dm9*16 $g13*16 $c9*16 $a7*16 $dm9*16 $g13*16 $c9*16 $a7*16 $dm9*16"
fx pad chorus 0.6 0.8 45 0.4 0.3 2 -t
nb() { printf '%s*6 - %s*2 - %s*4 %s*2 ' "$1" "$1" "$2" "$1"; }
track bass bass "$(nb D2 A2)$(nb G2 D3)$(nb C3 G2)$(nb A2 E2)$(nb D2 A2)$(nb G2 D3)$(nb C3 G2)$(nb A2 E2)D2*16"
kick='k - - - - - - - - - k - - - - - '
snare='- - - - s - - - - - - - s - - - '
hats='h - h - h - h h h - h - h - h o '
track kick drum "$(rest 32) $kick$kick$kick$kick$kick$kick k $(rest 15)"
track snare drum "$(rest 32) $snare$snare$snare$snare$snare$snare$(rest 16)"
track hats drum "$(rest 32) $hats$hats$hats$hats$hats$hats$(rest 16)"
track lead lead "$(rest 64) A4*3 C5*3 E5*2 D5*6 - - - - B4*2 C5*2 D5*2 E5*4 D5*2 B4*2 \
G4*4 E5*4 D5*2 B4*2 G4*4 A4*2 Cs5*2 E5*2 G5*2 F5*4 E5*2 Cs5*2 D5*16"
fx lead chorus 0.7 0.9 55 0.4 0.25 2 -s echo 0.8 0.6 333 0.3
len=$((9 * bar + R))
bed hiss "${len}s" pinknoise highpass 2500 lowpass 7000 vol 0.5
mix "$tmp/mix.wav" -v 0.86 "$tmp/keys.wav" -v 0.22 "$tmp/pad.wav" -v 0.11 "$tmp/bass.wav" \
    -v 0.25 "$tmp/kick.wav" -v 0.30 "$tmp/snare.wav" -v 0.11 "$tmp/hats.wav" -v 0.29 "$tmp/lead.wav" \
    -v 0.055 "$tmp/hiss.wav"
finish neon_lights $len 2.5 lowpass 6000 reverb 30 50 60 compand 0.01,0.3 -60,-60,-24,-18,0,-10 -4

# === Midnight Balcony ===========================================================================
# 75 BPM in three, eighths of 17640 samples. A lullaby over the sleeping street: the piano turns
# over Fmaj7, Em7, Dm7, Cmaj7, Bbmaj7, Am7, Dm7, G7sus4 and comes home to Cmaj7; a whistled tune
# answers in the second half, and two far-off bells are the lights going out across the road.
step=17640 swing=0
bar=$((6 * step))
track keys keys "F3 C4 E4 A4 E4 C4 E3 B3 D4 G4 D4 B3 D3 A3 C4 F4 C4 A3 C3 G3 B3 E4 B3 G3 \
Bb2 F3 A3 D4 A3 F3 A2 E3 G3 C4 G3 E3 D3 A3 C4 F4 C4 A3 G2 D3 F3 C4 F3 D3 C3 G3 B3 E4 G4 B4 C4+E4+G4+B4*6"
fx keys tremolo 3.5 30
track bass bass "F2*6 E2*6 D2*6 C2*6 Bb1*6 A1*6 D2*6 G1*6 C2*6 C2*6"
fx bass lowpass 400
track flute flute "$(rest 24) F5*3 E5 D5*2 E5*4 C5*2 D5*2 F5*2 A5*2 G5*3 F5 D5*2 E5*2 D5*2 B4*2 C5*6"
fx flute tremolo 5 12 reverb 60 50 80
track bells bell "- - - G6*3 $(rest 6) E6*4 - - $(rest 12) - - D6*2 C6*2 $(rest 12) G6*6 E7*6"
len=$((10 * bar + R * 5 / 2))
bed wind "${len}s" brownnoise lowpass 500 highpass 60 tremolo 0.08 70
mix "$tmp/mix.wav" -v 0.48 "$tmp/keys.wav" -v 0.08 "$tmp/bass.wav" -v 0.39 "$tmp/flute.wav" \
    -v 0.17 "$tmp/bells.wav" -v 0.05 "$tmp/wind.wav"
finish midnight_balcony $len 3 lowpass 7000 reverb 45 50 80 compand 0.02,0.4 -60,-60,-24,-18,0,-10 -4

# === Rooftops ===================================================================================
# 84 BPM, sixteenths of 7875 samples. G minor under a wide sky: Gm, Eb, Bb, F in pulsing eighths,
# a bass jumping octaves, a straight beat from the third bar and a sawtooth hook in the second half.
step=7875 swing=0
bar=$((16 * step))
gm=G3+Bb3+D4 eb=G3+Bb3+Eb4 bb=F3+Bb3+D4 fm=F3+A3+C4
pu() { printf '%s*2 %s*2 %s*2 %s*2 %s*2 %s*2 %s*2 %s*2 ' "$1" "$1" "$1" "$1" "$1" "$1" "$1" "$1"; }
track pulse pulse "$(pu $gm)$(pu $eb)$(pu $bb)$(pu $fm)$(pu $gm)$(pu $eb)$(pu $bb)$(pu $fm)$gm*16"
fx pulse chorus 0.6 0.8 40 0.4 0.3 1.5 -t
ob() { printf '%s*2 %s*2 %s*2 %s*2 %s*2 %s*2 %s*2 %s*2 ' "$1" "$2" "$1" "$2" "$1" "$2" "$1" "$2"; }
track bass bass "$(rest 16) $(ob Eb2 Eb3)$(ob Bb1 Bb2)$(ob F2 F3)$(ob G2 G3)$(ob Eb2 Eb3)$(ob Bb1 Bb2)$(ob F2 F3)G2*16"
track pad pad "$gm*16 $eb*16 $bb*16 $fm*16 $gm*16 $eb*16 $bb*16 $fm*16 $gm*16"
kick='k - - - - - - - k - k - - - - - '
snare='- - - - s - - - - - - - s - - - '
hats='h - o - h - o - h - o - h - o h '
track kick drum "$(rest 32) $kick$kick$kick$kick$kick$kick k $(rest 15)"
track snare drum "$(rest 32) $snare$snare$snare$snare$snare$snare$(rest 16)"
track hats drum "$(rest 32) $hats$hats$hats$hats$hats$hats$(rest 16)"
track lead saw "$(rest 64) D5*4 Bb4*2 C5*2 D5*4 F5*2 D5*2 Eb5*6 D5*2 C5*4 Bb4*4 \
D5*4 F5*4 Bb5*4 A5*2 F5*2 G5*6 F5*2 C5*4 A4*4 G5*16"
fx lead echo 0.8 0.6 357 0.3
len=$((9 * bar + R))
bed hiss "${len}s" pinknoise highpass 3000 lowpass 8000 vol 0.5
mix "$tmp/mix.wav" -v 0.44 "$tmp/pulse.wav" -v 0.11 "$tmp/bass.wav" -v 0.13 "$tmp/pad.wav" \
    -v 0.22 "$tmp/kick.wav" -v 0.34 "$tmp/snare.wav" -v 0.10 "$tmp/hats.wav" -v 0.40 "$tmp/lead.wav" \
    -v 0.05 "$tmp/hiss.wav"
finish rooftops $len 2.5 lowpass 7500 reverb 35 50 70 compand 0.01,0.3 -60,-60,-24,-18,0,-10 -4

# === Mirage =====================================================================================
# 70 BPM, sixteenths of 9450 samples. D hijaz (D Eb F# G A Bb C) shimmering over a drone on D and
# A; a flute floats in over the fourth bar, and a soft hand drum marks each bar.
step=9450 swing=0
bar=$((16 * step))
p1='D3*2 A3*2 D4*2 Eb4*2 Fs4*4 Eb4*2 D4*2 '
p2='C3*2 G3*2 C4*2 D4*2 Eb4*4 D4*2 C4*2 '
p4='Bb2*2 F3*2 Bb3*2 C4*2 D4*4 C4*2 A3*2 '
track plucks pluck "$p1$p2$p1$p4$p1$p2 D3+A3+D4*16"
fx plucks flanger 0 1.5 0 60 0.3 sine chorus 0.7 0.9 50 0.4 0.5 2 -s
track flute flute "$(rest 48) A4*6 Bb4*2 A4*4 G4*2 Fs4*2 G4*6 A4*2 Bb4*4 A4*4 Fs4*4 Eb4*4 D4*8"
fx flute tremolo 5.5 15 echo 0.8 0.5 428 0.25
doum='D - - - - - - - - - T - - - - - '
track drum drum "$(rest 32) $doum$doum$doum$doum D $(rest 15)"
len=$((7 * bar + 2 * R))
bed drone "${len}s" sawtooth %-31 synth "${len}s" sine mix %-24 lowpass 300 lowpass 300 tremolo 0.2 30
bed haze "${len}s" pinknoise highpass 1500 lowpass 4000 tremolo 0.15 80
mix "$tmp/mix.wav" -v 0.40 "$tmp/plucks.wav" -v 0.37 "$tmp/flute.wav" -v 0.20 "$tmp/drum.wav" \
    -v 0.085 "$tmp/drone.wav" -v 0.068 "$tmp/haze.wav"
finish mirage $len 2.5 highpass 40 reverb 20 60 40 compand 0.01,0.3 -60,-60,-24,-18,0,-10 -4

# === Revenge ====================================================================================
# 108 BPM, sixteenths of 6125 samples. E phrygian dominant (E F G# A B C D), the song that stays in
# the head: two bars of the riff alone, the hand drums in maqsum join it, the tremolo-picked hook
# sings over it twice (the second time an octave up, climbing to C), and three last hits.
step=6125 swing=0
bar=$((16 * step))
ra='E2*2 - E2 F2*2 E2*2 Gs2*2 F2*2 E2*2 - - '
rb='E2*2 - E2 F2*2 E2*2 A2*2 Gs2*2 F2 E2 D2*2 '
track riff pbass "$ra$rb$ra$rb$ra$rb$ra$rb$ra$rb$ra E2*3 - E2*3 - E2+B2*8"
# The riff doubled an octave up on the oud while the hook plays.
transpose=12
track riffhi oud "$(rest 64) $ra$rb$ra$rb$ra$rb$ra$(rest 16)"
transpose=0
track hook trem "$(rest 64) E4*2 F4*2 Gs4*4 F4*2 E4*2 F4*4 E4*2 F4*2 Gs4*2 A4*2 B4*6 A4 Gs4 \
A4*3 Gs4 F4*2 Gs4*2 F4*3 E4 D4*2 E4*2 E4*8 - - B3*2 D4*2 E4*2 \
E5*2 F5*2 Gs5*4 F5*2 E5*2 F5*4 E5*2 F5*2 Gs5*2 A5*2 B5*4 C6*2 B5*2 \
A5*2 Gs5*2 F5*2 E5*2 F5*2 Gs5*2 F5 E5 D5*2 E5*16"
fx hook echo 0.8 0.5 278 0.2
track hook8 trem "$(rest 128) E4*2 F4*2 Gs4*4 F4*2 E4*2 F4*4 E4*2 F4*2 Gs4*2 A4*2 B4*4 C5*2 B4*2 \
A4*2 Gs4*2 F4*2 E4*2 F4*2 Gs4*2 F4 E4 D4*2 E4*16"
maq='D - T - - - T - D - - - T - T T '
clap='- - - - c - - - - - - - c - - - '
shak='x x x x x x x x x x x x x x x x '
track drum drum "$(rest 32) $maq$maq$maq$maq$maq$maq$maq$maq$maq D*3 - D*3 - D*8"
track clap drum "$(rest 64) $clap$clap$clap$clap$clap$clap$clap$(rest 16)"
track shak drum "$(rest 64) $shak$shak$shak$shak$shak$shak$shak$(rest 16)"
len=$((12 * bar + R * 3 / 2))
bed drone "${len}s" sawtooth %-29 synth "${len}s" sawtooth mix %-22 lowpass 500 lowpass 500 tremolo 0.1 40
mix "$tmp/mix.wav" -v 0.26 "$tmp/riff.wav" -v 0.115 "$tmp/riffhi.wav" -v 0.48 "$tmp/hook.wav" \
    -v 0.14 "$tmp/hook8.wav" -v 0.19 "$tmp/drum.wav" -v 0.37 "$tmp/clap.wav" -v 0.07 "$tmp/shak.wav" \
    -v 0.053 "$tmp/drone.wav"
finish revenge $len 1.5 highpass 35 reverb 15 50 35 compand 0.005,0.25 -60,-60,-22,-16,0,-9 -3

# === Dust =======================================================================================
# 63 BPM, sixteenths of 10500 samples. A minor, tired and hot: Am, Am, G, F, E, Am. Slow strums,
# a low bass on one and three, wind over the sand and one guitar line echoing off the rocks.
step=10500 swing=0
bar=$((16 * step))
am=A2,E3,A3,C4,E4 gg=G2,D3,G3,B3,D4 ff=F2,C3,F3,A3,C4 ee=E2,B2,E3,Gs3,B3,E4
st2() { printf '%s*8 %s*8 ' "$1" "$1"; }
track strum pluck "$(st2 $am)$(st2 $am)$(st2 $gg)$(st2 $ff)$(st2 $ee)$am*16"
track bass pbass "A1*8 E2*8 A1*8 E2*8 G1*8 D2*8 F1*8 C2*8 E1*8 B1*8 A1*16"
transpose=12
track lead oud "$(rest 16) E4*4 G4*2 A4*2 C5*6 B4*2 B4*4 A4*2 G4*2 D4*8 C5*4 A4*2 F4*2 A4*4 G4*4 \
Gs4*6 A4*2 B4*4 E4*4 A4*16"
transpose=0
fx lead lowpass 4500 echo 0.8 0.7 476 0.35 952 0.2
len=$((6 * bar + 2 * R))
bed wind "${len}s" pinknoise lowpass 900 highpass 150 tremolo 0.11 75
mix "$tmp/mix.wav" -v 0.57 "$tmp/strum.wav" -v 0.30 "$tmp/bass.wav" -v 0.29 "$tmp/lead.wav" \
    -v 0.12 "$tmp/wind.wav"
finish dust $len 3 highpass 35 reverb 12 50 30 compand 0.01,0.3 -60,-60,-24,-18,0,-10 -4

for f in neon_lights midnight_balcony rooftops mirage revenge dust; do
    printf '%-22s %8s bytes  %ss\n' "$f.ogg" "$(wc -c <"$out/$f.ogg")" "$(soxi -D "$out/$f.ogg")"
done
