#!/usr/bin/env bash
# What a user of the build in folder $1 gets: the library's exports, and the desktop host without a display.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "$1" >&2
    exit 1
}

# expect STATUS PATTERN ARGUMENT... leaves what was printed in $output.
expect() {
    local status=0
    output=$("$build/bin/standin-host" "${@:3}" 2>&1) || status=$?
    [[ $status == "$1" && $output =~ $2 ]] || fail "${*:3}: exit status $status after: $output"
    [[ $output != *"web server call"* ]] || fail "${*:3}: the library's log reached the terminal"
}

exports=$(nm --dynamic --defined-only --format=just-symbols "$build/lib/libmatchviewer.so" | grep -v ^Java_com_quillomar_)
[[ $exports == JNI_OnLoad ]] || fail "The library exports: $exports"

# Only a run that plays a match empties the log, so that the last match's log is there to read after a mistake.
log=$build/viewer.log
echo "The last match." >"$log"
kept() {
    [[ $(<"$log") == "The last match." ]] || fail "$1 emptied the log of the match before"
}

for speed in 0 9999999999; do
    expect 2 '^--speed takes a whole number from 1 to 2147483647\. See ./play --help\.$' --speed $speed
done
expect 2 'There is no option --fast' --fast
expect 2 '^--speed 20 opens a match after its end: --late does not go with it\.' --speed 20 --late 300
expect 2 '^--frames cannot make the folder /proc/nope\.' --frames /proc/nope
# The folder is there, but its file system takes no files.
expect 2 '^--frames cannot write into the folder /sys\.' --frames /sys
expect 0 '^$' --build-only
kept "A mistake in the options or --build-only"

# A mistake is told before the build, also in a clone that has never been built, where the build takes minutes.
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
for entry in "$root"/*; do
    [[ $entry == "$root/build" ]] || ln -s "$entry" "$clone/"
done
for play in "$root/play" "$clone/play"; do
    status=0
    output=$(timeout 60 "$play" --build-only --fast 2>&1) || status=$?
    [[ $status == 2 && $output == "There is no option --fast. See ./play --help." ]] ||
        fail "$play --build-only --fast: exit status $status after: $output"
done
[[ ! -e $clone/build ]] || fail "A mistake in the options began a build in a fresh clone"
kept "./play with a mistake in the options"

record='Full time: .*Player of the match: '
expect 0 "The match was over when it was opened\..*$record" --late 100000
# The player of the match is left out: after a draw or a defeat he is drawn by lot.
books() { sed -n '/^Full time/,/Red cards/p' <<<"$output"; }
late=$(books)
expect 0 "The match was over when it was opened\..*$record" --speed 20
[[ $(books) == "$late" ]] || fail "At speed 20 the books are not those of a late join: $late, but: $output"
expect 0 'Full time: .* win [0-9]+-[0-9]+ on penalties' --extra-time --speed 20

[[ $(<"$log") != *"The last match."* ]] || fail "A match did not empty the log of the one before"
# At speed 1 this joins in the half-time break, which lasts some seconds: a quick viewer joins there too.
expect 0 'Full time' --late 202 --speed 100
[[ $(sed -n 2p <<<"$output") =~ ^' 45:00 '\ +[0-9]+-[0-9]+\  ]] || fail "--late 202 --speed 100 joins elsewhere: $output"
MATCH_LOGIN_KEY=key expect 1 'Error: Connection Bad' --server 127.0.0.1:1

statuses=$("$root/play" --help | tr -s ' \n' ' ')
[[ $statuses == *"1 when the build or the match failed, and 2 after a mistake in the options."* ]] ||
    fail "The help tells other exit statuses than these: $statuses"
