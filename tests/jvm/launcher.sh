#!/usr/bin/env bash
# What a user of the build in folder $1 gets: the library's exports, and the desktop host without a display.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "$1" >&2
    exit 1
}

# The runs here keep a log of their own, in a folder of their own, which is also where --frames makes its folders.
userLog=$build/viewer.log
seen() { if [[ -e $1 ]]; then stat -c '%s %.9Y' "$1" && cksum <"$1"; else echo absent; fi; }
userLogBefore=$(seen "$userLog")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/here"
cd "$scratch/here"
export MATCH_VIEWER_LOG=$scratch/viewer.log

# run ARGUMENT... leaves the exit status in $status, the standard output in $output and the standard error in $errors.
run() {
    status=0
    output=$("$build/bin/standin-host" "$@" 2>"$scratch/errors") || status=$?
    errors=$(<"$scratch/errors")
    [[ $output$errors != *"web server call"* ]] || fail "$*: the library's log reached the terminal"
}

# expect STATUS PATTERN ARGUMENT...: the match is told on the standard output, and nothing on the standard error.
expect() {
    run "${@:3}"
    [[ $status == "$1" && $output =~ $2 && -z $errors ]] ||
        fail "${*:3}: exit status $status after: $output, and on the standard error: $errors"
}

# refused PATTERN ARGUMENT...: a mistake in the options is one line on the standard error, and exit status 2.
refused() {
    run "${@:2}"
    [[ $status == 2 && -z $output && $errors =~ $1 && $errors != *$'\n'* ]] ||
        fail "${*:2}: exit status $status after: $output, and on the standard error: $errors"
}

exports=$(nm --dynamic --defined-only --format=just-symbols "$build/lib/libmatchviewer.so" | grep -v ^Java_com_quillomar_)
[[ $exports == JNI_OnLoad ]] || fail "The library exports: $exports"

# Only a run that plays a match empties the log, so that the last match's log is there to read after a mistake.
log=$MATCH_VIEWER_LOG
echo "The last match." >"$log"
kept() {
    [[ $(<"$log") == "The last match." ]] || fail "$1 emptied the log of the match before"
}

for speed in 0 9999999999; do
    refused '^--speed takes a whole number from 1 to 2147483647\. See ./play --help\.$' --speed $speed
done
refused 'There is no option --fast' --fast
refused '^--speed 20 opens a match after its end: --late does not go with it\.' --speed 20 --late 300
refused '^--frames cannot make the folder /proc/nope\.' --frames /proc/nope
# The folder is there, but its file system takes no files.
refused '^--frames cannot write into the folder /sys\.' --frames /sys
# A missing value, an option in its place or a mistake after it make no folder.
refused '^--frames needs a value, and --away is another option\.' --frames --away
refused '^--frames needs a value\.' --frames ''
refused '^There is no option --fast\.' --frames made --fast
[[ -z $(ls -A) ]] || fail "A refused --frames made: $(ls -A)"
expect 0 '^$' --build-only
kept "A mistake in the options or --build-only"

# A mistake is told before the build, also in a clone that has never been built, where the build takes minutes.
clone=$scratch/clone
mkdir "$clone"
for entry in "$root"/*; do
    [[ $entry == "$root/build" ]] || ln -s "$entry" "$clone/"
done
for play in "$root/play" "$clone/play"; do
    status=0
    output=$(timeout 60 "$play" --build-only --fast 2>"$scratch/errors") || status=$?
    errors=$(<"$scratch/errors")
    [[ $status == 2 && -z $output && $errors == "There is no option --fast. See ./play --help." ]] ||
        fail "$play --build-only --fast: exit status $status after: $output, and on the standard error: $errors"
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
# What the help tells of the default final: its shoot-out begins at about 9 minutes, and it is over after 9½.
expect 0 'Penalties: [^|]+ \.\.\.\.\. \| \.\.\.\.\. ' --extra-time --late 540 --speed 100
expect 0 "The match was over when it was opened\." --extra-time --late 570 --speed 100

[[ $(<"$log") != *"The last match."* ]] || fail "A match did not empty the log of the one before"
# At speed 1 this joins in the half-time break, which lasts some seconds: a quick viewer joins there too.
expect 0 'Full time' --late 202 --speed 100
[[ $(sed -n 2p <<<"$output") =~ ^' 45:00 '\ +[0-9]+-[0-9]+\  ]] || fail "--late 202 --speed 100 joins elsewhere: $output"
# A replay's commentary is the live match's, so the terminal says what it is before the match begins.
replay=$("$build/bin/standin-host" --replay --speed 64 2>&1 | head -n 3)
[[ $replay =~ ^First\ Division[^$'\n']*$'\n'A\ replay:[^$'\n']*$'\n'.*Welcome ]] || fail "--replay begins with: $replay"

# An error that ends the match is for the standard error; what went before it stays on the standard output.
MATCH_LOGIN_KEY=key run --server 127.0.0.1:1
[[ $status == 1 && $output != *Error* && $errors == "Error: Connection Bad (the log is in $log)" ]] ||
    fail "--server 127.0.0.1:1: exit status $status after: $output, and on the standard error: $errors"

statuses=$("$root/play" --help | tr -s ' \n' ' ')
[[ $statuses == *"1 when the build or the match failed, and 2 after a mistake in the options."* ]] ||
    fail "The help tells other exit statuses than these: $statuses"

[[ $(seen "$userLog") == "$userLogBefore" ]] || fail "The tests touched the log of the user's last match, $userLog"
