#!/usr/bin/env bash
# The panel demo as a player sees it: photographs before, during and after the "Pause" panel's
# show tween must all be written and must all differ (the panel slides up and fades in).
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$0")/shot_support.sh"

shoot() { shot "$1" "$2" --scene PanelDemo; }  # name, frame

# The show starts 0.25 s in (frame 15 at 60 frames a second) and lasts 1 s.
shoot start 5
shoot middle 45
shoot end 90

for pair in "start middle" "middle end" "start end"; do
    set -- $pair
    if [ -s "$work/$1.png" ] && [ -s "$work/$2.png" ] && cmp -s "$work/$1.png" "$work/$2.png"; then
        echo "FAIL: the $1 and $2 frames look the same: the panel did not move"
        failures=$((failures + 1))
    fi
done

# After the show has ended the panel rests: a later frame looks like the end frame.
shoot rest 100
if [ -s "$work/end.png" ] && [ -s "$work/rest.png" ] && ! cmp -s "$work/end.png" "$work/rest.png"; then
    echo "FAIL: the panel still changes after its show ended"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
