# shellcheck shell=bash
# The ball against boot and woodwork.

# kick PITCH LENGTH SLAP_DB: the thump of the bladder, the ring of the air inside it, and the slap of the leather.
# A phone's speaker plays nothing of the thump, so the other two must carry the sound.
kick() {
    track 0 0 synth "$2" sine "$1/55" fade l 0.001 -0 "$2"
    track -5 0 synth "$2" sine $(($1 * 2))/$(($1 * 3 / 2)) fade l 0.001 -0 "$2"
    track -17 0 synth "$2" sine 940 sine 1490 remix - fade l 0.001 -0 "$2"
    track "$3" 0 synth 0.18 pinknoise gain -12 sinc 300-3800 fade l 0 -0 0.18
}

long_ball() {
    kick 230 0.6 0
    track -24 0.03 synth 0.4 pinknoise bandpass 1100 700h fade h 0.05 -0 0.35
    master -2 pad 0 0.1 reverb 30 60 80
}

short_ball() {
    kick 210 0.45 -3
    master -4 reverb 20 60 60
}

dribble_ball() {
    kick 190 0.34 -7
    master -7
}

trapping_ball() {
    kick 160 0.3 -10
    track -20 0.01 synth 0.12 pinknoise bandpass 2400 2000h fade h 0.01 -0 0.11
    master -9 lowpass 2600
}

# A hollow metal tube rings on overtones that are no multiples of each other, and the high ones die first.
post() {
    kick 240 0.18 -1
    track -3 0 synth 2.4 sine 392 sine 397 remix - fade l 0.001 -0 2.4
    track -2 0 synth 2 sine 1071 sine 1080 remix - fade l 0.001 -0 2
    track -6 0 synth 1.4 sine 2104 fade l 0.001 -0 1.4
    track -10 0 synth 0.8 sine 3467 fade l 0.001 -0 0.8
    master -2 reverb 35 50 80
}
