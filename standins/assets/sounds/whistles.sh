# shellcheck shell=bash
# The referee's signals. One whistle blows them all; the rhythm tells them apart.

# blast START LENGTH: two chambers slightly out of tune, the trill of the pea, and the breath around them.
blast() {
    track 0 "$1" synth "$2" sine 2780:2860 sine 3010:3090 sine 5640 remix 1v0.5,2v0.3,3v0.03 \
        tremolo 36 65 fade h 0.02 -0 0.06
    track -17 "$1" synth "$2" whitenoise gain -6 bandpass 2900 900h fade h 0.01 -0 0.05
}

# The ear is at its keenest at a whistle's pitch, so whistles peak well below the kicks.
blown() {
    master -13 pad 0 0.5 reverb 45 50 100
}

kickoff_whistle() { blast 0 0.75; blown; }
stop_whistle() { blast 0 0.35; blown; }
foul_whistle_new() { blast 0 0.45; blown; }
offside_whistle() { blast 0 0.14; blast 0.2 0.3; blown; }

# A yellow card, then a red one.
foul3_whistle() { blast 0 0.18; blast 0.25 0.6; blown; }
foul2_whistle() { blast 0 0.14; blast 0.2 0.14; blast 0.4 0.75; blown; }

# Half time, then full time.
end_half_whistle() { blast 0 0.4; blast 0.58 0.95; blown; }
end_whistle2() { blast 0 0.4; blast 0.58 0.4; blast 1.16 1.25; blown; }
