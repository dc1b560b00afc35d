# shellcheck shell=bash
# What the stadium's loudspeakers play before the match and in the interval: eight bars at 120 beats a minute.

# phrase PEAK_DB START WAVE NOTE...: quavers, one after another; "-" is a rest.
phrase() {
    local note start hundredths=$(($2 * 100))
    for note in "${@:4}"; do
        printf -v start %d.%02d $((hundredths / 100)) $((hundredths % 100))
        [[ $note == - ]] || track "$1" "$start" synth 1.2 "$3" "$note" lowpass 2800 fade l 0.004 -0 1.2
        ((hundredths += 25))
    done
}

# bar START BASS CHORD_NOTE CHORD_NOTE CHORD_NOTE
bar() {
    phrase -3 "$1" triangle "$2" - "$2" "$2" - "$2" "$2" -
    track -11 "$1" synth 2.1 sawtooth "$3" sawtooth "$4" sawtooth "$5" remix - lowpass 1200 \
        tremolo 4 50 fade h 0.05 -0 0.2
}

match_warm() {
    local start
    for start in 0 8; do
        bar $start C3 C4 E4 G4
        bar $((start + 2)) G2 B3 D4 G4
        bar $((start + 4)) A2 C4 E4 A4
        bar $((start + 6)) F2 C4 F4 A4
    done
    phrase -9 0 square E5 - G5 - E5 D5 C5 - D5 - - B4 D5 - G5 - E5 - A5 - G5 E5 C5 - A4 - C5 - D5 - - -
    phrase -9 8 square E5 - G5 - C6 - G5 - B5 - G5 - D5 - G5 - A5 - E5 - C5 D5 E5 - F5 - E5 - D5 - - -

    # Bass drum, snare and hi-hat.
    track -4 0 synth 0.5 sine 140/40 fade l 0.002 -0 0.5 repeat 31
    track -7 0 synth 0.25 pinknoise highpass 700 fade l 0 -0 0.25 pad 0.5 0.25 repeat 15
    track -17 0 synth 0.1 whitenoise gain -6 highpass 7000 fade l 0 -0 0.1 pad 0.25 0.15 repeat 31

    # The echo of the last bar rings on into the first.
    bounce pad 0 2 reverb 45 50 90
    fold 16
    master -1
}
