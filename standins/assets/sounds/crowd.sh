# shellcheck shell=bash
# The crowd: a roar of noise, a choir of voices that agree on a vowel and on nothing else, and hands.

# Nothing in a distant crowd reaches the top octave, and half the rate builds twice as fast.
# shellcheck disable=SC2034
rate=22050

ah=(highpass 250 equalizer 750 250h 13 equalizer 1200 300h 11 equalizer 2600 500h 5 lowpass 3200)
oh=(highpass 160 equalizer 480 180h 13 equalizer 850 220h 9 lowpass 1500)
oo=(highpass 110 equalizer 320 140h 13 equalizer 750 200h 4 lowpass 850)

# roar PEAK_DB START LENGTH EFFECT...
roar() {
    track "$1" "$2" synth "$3" pinknoise gain -24 "${@:4}"
}

# voices PEAK_DB START LENGTH LOW_HZ HIGH_HZ GLIDE EFFECT...: each voice ends on about GLIDE percent of its first pitch.
voices() {
    local throats=() pitch glide
    for _ in {1..48}; do
        draw pitch "$4" "$5"
        draw glide $(($6 - 9)) $(($6 + 9))
        # A linear sweep, because sox turns a falling exponential sawtooth into silence.
        throats+=(sawtooth "$pitch:$((pitch * glide / 100))" 0 $((pitch % 100)))
    done
    track "$1" "$2" synth "$3" "${throats[@]}" remix - gain -18 "${@:7}"
}

# applause PEAK_DB START LENGTH EFFECT...: each pair of hands lets noise through in short pulses, at its own pace.
applause() {
    local hands=() claps=() pace phase
    for _ in {1..20}; do
        draw pace 300 520
        draw phase 0 99
        hands+=(whitenoise)
        claps+=(square amod "${pace}e-2" 0 "$phase" 3)
    done
    track "$1" "$2" synth "$3" "${hands[@]}" synth "$3" "${claps[@]}" remix - bandpass 1700 1800h "${@:4}"
}

# drum START...: the bass drum behind the goal.
drum() {
    local start
    for start; do
        track -9 "$start" synth 0.5 sine 150/60 fade l 0.002 -0 0.5
    done
}

# No stereo depth: with any, the reverb makes two channels and the fade after it misjudges the length.
stadium=(reverb 75 60 100 0)

# The murmur under the whole match, with a chant that swells and dies away. It plays at a fifth of the effects' volume.
gallery_cheer() {
    roar 0 0 18 "${oh[@]}" tremolo 0.125 20
    roar -4 0 18 reverse "${ah[@]}" tremolo 0.1875 35
    voices -7 0 6 120 300 92 "${ah[@]}" fade h 2.5 -0 3
    voices -5 5 2 190 205 100 "${oh[@]}" fade h 0.6 -0 0.7
    voices -5 6.6 1.4 228 244 100 "${ah[@]}" fade h 0.3 -0 0.6
    voices -5 7.6 2.4 190 205 94 "${oh[@]}" fade h 0.3 -0 1.6
    voices -8 11 7 130 320 108 "${oh[@]}" fade h 3 -0 3
    drum 5 5.8 6.6 7.1 7.6 9 9.8 10.6 11.1 11.6
    applause -9 9.5 5 fade h 1.2 -0 3
    bounce "${stadium[@]}" fade q 2 18 2
    fold 16
    master -1
}

# A cheer and a round of applause.
gallery_up_2() {
    voices -2 0 2 170 400 112 "${ah[@]}" fade h 0.3 -0 1.4
    roar -3 0 2.4 "${ah[@]}" fade h 0.25 -0 1.8
    applause 0 0.3 2.7 fade h 0.4 -0 1.6
    master -4 pad 0 0.6 "${stadium[@]}" fade h 0 -0 0.6
}

# Boos, and a few whistles from the terraces.
gallery_down_2() {
    voices 0 0 2.4 105 190 88 "${oo[@]}" fade h 0.35 -0 1.2
    roar -7 0 2.4 "${oh[@]}" fade h 0.3 -0 1.4
    track -25 0.3 synth 0.8 sine 2500/1900 fade h 0.1 -0 0.4
    track -27 0.8 synth 0.9 sine 2050/2650 fade h 0.2 -0 0.4
    master -8 pad 0 0.6 "${stadium[@]}" fade h 0 -0 0.6
}

# The crowd rises as a player runs through on goal.
goal2_situation() {
    voices 0 0 2.6 140 280 150 "${oh[@]}" fade t 1.9 -0 0.6
    roar -1 0 2.8 "${ah[@]}" fade t 2 -0 0.7
    master -7 pad 0 0.6 "${stadium[@]}" fade h 0 -0 0.6
}

# A goal.
goal3_situation() {
    voices -2 0 0.9 170 340 135 "${ah[@]}" fade h 0.12 -0 0.4
    voices 0 0.35 4.2 230 480 86 "${ah[@]}" fade h 0.35 -0 2.8
    roar 0 0 5 "${ah[@]}" fade h 0.15 -0 3.2
    roar -5 0 4 reverse highpass 80 lowpass 400 fade h 0.1 -0 3
    applause -3 1.2 4.2 fade h 1.2 -0 2.2
    master -1 pad 0 0.6 "${stadium[@]}" fade h 0 -0 0.6
}

# The "ooh" of a near miss, falling into a groan.
shoot_nogoal_situation() {
    voices -2 0 0.6 190 330 125 "${oo[@]}" fade h 0.2 -0 0.25
    voices 0 0.3 1.9 230 400 58 "${oh[@]}" fade h 0.2 -0 1.4
    roar -4 0 2.2 "${oh[@]}" fade h 0.35 -0 1.6
    master -6 pad 0 0.6 "${stadium[@]}" fade h 0 -0 0.6
}
