#!/usr/bin/env bash
# Usage: studio.sh RECIPES FILE
# Synthesises FILE with the function of its name in RECIPES. A recipe lays down tracks and ends with `master`.
set -euo pipefail

recipes=$1
file=$2
rate=44100
tracks=$(mktemp -d)
trap 'rm -r "$tracks"' EXIT
count=0

# The same noise and dither on every build.
export SOX_OPTS='-R -V1'

# track PEAK_DB START EFFECT...: a new track, made from nothing by sox effects, that comes in at START seconds.
track() {
    sox -r $rate -n -c 1 "$tracks/$((++count)).sox" "${@:3}" gain -n "$1" pad "$2"
}

# bounce EFFECT...: replaces all tracks by their mix, with the effects applied.
bounce() {
    local all=("$tracks"/*.sox) combine=()
    ((${#all[@]} == 1)) || combine=(-m)
    sox "${combine[@]}" "${all[@]}" -t sox "$tracks/mix" gain -n -12 "$@"
    rm "${all[@]}"
    mv "$tracks/mix" "$tracks/$((++count)).sox"
}

# fold SECONDS: makes the mix a loop of that length, with whatever follows the end laid over the beginning.
fold() {
    bounce
    local mix=$tracks/$count.sox
    sox "$mix" "$tracks/body.sox" trim 0 "$1"
    sox "$mix" "$tracks/tail.sox" trim "$1"
    rm "$mix"
}

# master PEAK_DB EFFECT...: mixes the tracks into the file.
master() {
    local format=(-b 16)
    [[ $file == *.wav ]] || format=(-C 96)
    bounce "${@:2}"
    sox "$tracks/$count.sox" "${format[@]}" "$file" gain -n "$1"
}

# draw NAME LOW HIGH: sets NAME to the next number of a fixed sequence that is scattered over the range.
seed=1
draw() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    printf -v "$1" %d $(($2 + seed / 65536 % ($3 - $2 + 1)))
}

# shellcheck source=/dev/null
source "$recipes"
name=${file##*/}
"${name%.*}"
