#!/usr/bin/env bash
# The ads as the game shows them, photographed headless from the real program with the ad
# network set by ads.json: the title's banner, and the test interstitial that opens the level
# reached through the menus. Without fill the same frames show neither.
set -u
game="$1"
shots="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$0")/shot_support.sh"

# The runs start at the title itself: the splash before it has its own runs.
# A new game's road by clicks (screen points, origin bottom left), each after the fade before it:
# PLAY to the help, BACK, COLLECT on the daily bonus the title shows again, PLAY to the garage,
# NEXT to the level select, PLAY into the level.
click() {  # frame, x, y
    printf '{"frame": %d, "pointer": "down", "x": %d, "y": %d}, {"frame": %d, "pointer": "up"}' "$1" "$2" "$3" $(($1 + 1))
}
printf '{"events": [%s, %s, %s, %s, %s, %s]}\n' "$(click 40 640 439)" "$(click 220 208 86)" "$(click 460 640 195)" \
    "$(click 520 640 439)" "$(click 700 1072 86)" "$(click 880 1072 86)" >"$work/press.json"

shoot() {  # name, fill, frame, extra arguments...
    local name="$1" fill="$2" frame="$3"
    shift 3
    mkdir -p "$work/$name"
    echo "{\"fill\": $fill, \"latencySeconds\": 0.2}" >"$work/$name/ads.json"
    photograph "$name" "$frame" "$work/$name" -- --headless --scene Cover "$@" || return
    [ -n "$shots" ] && cp "$work/$name.png" "$shots/"
    echo "ok: $name (frame $frame)"
}

differ() {  # a, b, what
    if [ -s "$work/$1.png" ] && [ -s "$work/$2.png" ] && cmp -s "$work/$1.png" "$work/$2.png"; then
        echo "FAIL: $3"
        failures=$((failures + 1))
    fi
}

shoot title-banner true 30
shoot title-no-fill false 30
differ title-banner title-no-fill "the title looks the same with and without a banner"
if grep -qi "error" "$work/title-banner.txt"; then
    echo "FAIL: errors on the title:"
    sed 's/^/    /' "$work/title-banner.txt" | tail -20
    failures=$((failures + 1))
fi

shoot gameplay-interstitial true 1150 --input "$work/press.json"
shoot gameplay-no-fill false 1150 --input "$work/press.json"
differ gameplay-interstitial gameplay-no-fill "the level's start looks the same with and without its interstitial"
if ! grep -q "interstitial shown" "$work/gameplay-interstitial.txt"; then
    echo "FAIL: the GamePlay interstitial was not shown"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
