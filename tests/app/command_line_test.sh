#!/usr/bin/env bash
# Starts the real program: bad input gets one line and its exit code, a setting that is set but empty counts as
# unset, and a signal ends the game normally, soon, whatever stands in its folder.
# Usage: command_line_test.sh PROGRAM ASSETS
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$scratch/data
failures=0

# refuses CODE TEXT COMMAND...
refuses() {
    local complaint code
    complaint=$(timeout 20 "${@:3}" 2>&1 >/dev/null)
    code=$?
    [[ $code == "$1" && $complaint == *"$2"* && $complaint != *$'\n'* ]] && return
    echo "${*:3}: expected exit $1 and one line with \"$2\", got $code: $complaint"
    failures=1
}

assets=$scratch/assets
mkdir -p "$assets/scenes"
cp -r "$2/data" "$2/shaders" "$2/ui" "$assets"

refuses 2 --bogus "$program" --bogus
refuses 2 540x960 "$program" --size 540
refuses 1 --assets "$program" --assets "$scratch/nowhere"
refuses 1 DISPLAY env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$program"
echo '{"children": [{"components": {"Unheard": {}}}]}' >"$assets/scenes/startup.json"
refuses 1 Unheard "$program" --assets "$assets"

# A backend setting that is set but empty counts as unset, and the start goes on.
LEAF_BACKEND_APP_ID= timeout 10 "$program" --assets "$2" --data-dir "$scratch/unset" 2>"$scratch/complaint"
code=$?
[[ $code == 124 ]] || { echo "LEAF_BACKEND_APP_ID=: exit $code: $(cat "$scratch/complaint")"; failures=1; }

echo '{"children": []}' >"$assets/scenes/startup.json"
for signal in INT TERM; do
    data=$scratch/$signal
    "$program" --assets "$assets" --data-dir "$data" &
    game=$!
    while [[ ! -f $data/preferences.sqlite ]] && kill -0 $game; do sleep 0.05; done
    refuses 1 "another copy" "$program" --assets "$assets" --data-dir "$data"
    kill -$signal $game
    wait $game || { echo "SIG$signal: exit $?"; failures=1; }
done
# Pipes in place of the files that the game reads from its folder are refused, and hold nothing up: not even
# one at the name of the copy of a damaged save, which the start passes over.
data=$scratch/pipes
mkdir -p "$data"
for name in preferences.sqlite.at-start DRENNIC_REQUEST_QUEUE DRENNIC_REMOTE_DATA; do mkfifo "$data/$name"; done
echo "not a database" >"$data/preferences.sqlite"
"$program" --assets "$assets" --data-dir "$data" 2>"$scratch/complaint" &
game=$!
sleep 2
kill -TERM $game
for _ in {1..30}; do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then
    echo "pipes: the game was still running 3 s after SIGTERM"
    kill -KILL $game
    failures=1
fi
wait $game || { echo "pipes: exit $?: $(cat "$scratch/complaint")"; failures=1; }
grep -q "preferences.sqlite.damaged, and the game starts afresh" "$scratch/complaint" ||
    { echo "pipes: the damaged save was not replaced: $(cat "$scratch/complaint")"; failures=1; }
exit $failures
