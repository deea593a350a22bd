#!/usr/bin/env bash
# The game as the README promises it: headless runs end cleanly, bad arguments give usage and 2,
# and a headless run photographs the frame asked for, also in the middle of a scene change.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$0")/shot_support.sh"
check() {  # name, expected exit code, command...
    local name="$1" want="$2"
    shift 2
    "$@" >"$work/out.txt" 2>&1
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: $name: exit $got, wanted $want"
        sed 's/^/    /' "$work/out.txt" | tail -20
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

check "600 headless frames" 0 "$game" --headless --frames 600 --data-dir "$work/data"
check "unknown argument" 2 "$game" --no-such-flag
check "frames not a number" 2 "$game" --headless --frames many
check "input file missing" 2 "$game" --headless --frames 5 --input "$work/none.json"
check "unknown first scene" 1 "$game" --headless --frames 5 --scene NoSuchScene --data-dir "$work/data"
grep -q "Usage:" "$work/out.txt" && { echo "FAIL: a load failure is not a usage error"; failures=$((failures + 1)); }

# A click on the title's car button (the middle of the 1280 x 720 screen, 79 pixels up): the first
# run leads to the help scene through the fade.
cat >"$work/press.json" <<'JSON'
{"events": [{"frame": 2, "pointer": "down", "x": 640, "y": 439}, {"frame": 3, "pointer": "up"}]}
JSON
check "screenshot mid-fade" 0 "$game" --headless --frames 40 --input "$work/press.json" \
    --screenshot "$work/fade.png" --screenshot-frame 32 --data-dir "$work/data" --scene Cover
if ! is_png "$work/fade.png"; then
    echo "FAIL: no PNG written for the mid-fade frame"
    failures=$((failures + 1))
fi
check "screenshot before the fade" 0 "$game" --headless --frames 3 --screenshot "$work/still.png" \
    --screenshot-frame 1 --data-dir "$work/data" --scene Cover
if cmp -s "$work/still.png" "$work/fade.png"; then
    echo "FAIL: the mid-fade frame looks like the frame before the fade"
    failures=$((failures + 1))
fi
grep -q "damaged\|error" "$work/out.txt" && { echo "FAIL: errors while fading:"; cat "$work/out.txt"; failures=$((failures + 1)); }

# The back key on the title opens the exit dialog; its QUIT (225 pixels left of the middle and 90
# below it) ends the game long before its last frame, with code 0. No ad stands in the way.
mkdir -p "$work/quit"
echo '{"fill": false}' >"$work/quit/ads.json"
cat >"$work/back.json" <<'JSON'
{"events": [{"frame": 20, "key": "Escape", "down": true}, {"frame": 21, "key": "Escape", "down": false},
            {"frame": 30, "pointer": "down", "x": 415, "y": 270}, {"frame": 31, "pointer": "up"}]}
JSON
check "back key, then QUIT" 0 "$game" --headless --frames 600 --input "$work/back.json" --data-dir "$work/quit"
grep -q "ExitGame: the game quits" "$work/out.txt" || { echo "FAIL: the exit dialog's QUIT did not end the game"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ]
