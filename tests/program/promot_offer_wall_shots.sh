#!/usr/bin/env bash
# The promotion demo's broadcast panel and offer wall against the loopback promotion server, in a
# window (a virtual X server): the panel with its countdown; the wall with its rewards; a game
# tapped on the wall, then installed, and the wall's claim look; the claim paid into the coins.
# Each run must log no error; the pictures must differ.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

# The demo's offer-wall button and its claim button (bottom centre), and in the open wall the first
# row's download button; origin bottom left.
offer_wall_button="640 100"
claim_button="640 20"
first_row_download="920 415"

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: no xvfb-run for a window"
    exit 77
fi
mkdir -p "$work/data"
echo '{"fill": false}' >"$work/data/ads.json"
device() {  # installed packages, as a JSON list
    echo "{\"launcher\": \"true\", \"installedPackages\": $1}" >"$work/data/device.json"
}
device '[]'
start_server "$work/data" || exit 1

run() {  # name, frames, shot frame or "", input timeline
    local name="$1" frames="$2" shot="$3" input="$4" args=()
    [ -n "$shot" ] && args=(--screenshot "$work/$name.png" --screenshot-frame "$shot")
    if ! timeout 60 "${window[@]}" "$game" --scene PromotDemo --frames "$frames" "${args[@]}" \
        --data-dir "$work/data" --input "$input" >"$work/$name.txt" 2>&1; then
        echo "FAIL: $name: the run failed"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return
    fi
    no_errors "$work/$name.txt" "$name"
    [ -z "$shot" ] && { echo "ok: $name"; return; }
    if ! is_png "$work/$name.png"; then
        echo "FAIL: $name: no PNG written"
        failures=$((failures + 1))
        return
    fi
    [ -n "$shots" ] && cp "$work/$name.png" "$shots/promot-$name.png"
    echo "ok: $name"
}

echo '{"events": []}' >"$work/none.json"
clicks "$work/open.json" 180 $offer_wall_button
clicks "$work/tap.json" 180 $offer_wall_button 260 $first_row_download
clicks "$work/claim.json" 180 $claim_button

# The lists and pictures have come in by 4 s; the panel's first countdown is then under way.
run broadcast 241 240 "$work/none.json"
run offer-wall 241 240 "$work/open.json"
# A tap on the wall's first game (Harbour Patrol) is kept; once installed its reward waits.
run offer-wall-tap 300 "" "$work/tap.json"
device '["com.lumisk.harbourpatrol"]'
run offer-wall-claim 241 240 "$work/open.json"
run offer-wall-paid 241 240 "$work/claim.json"

for pair in "broadcast offer-wall" "offer-wall offer-wall-claim" "broadcast offer-wall-paid"; do
    set -- $pair
    if [ -s "$work/$1.png" ] && [ -s "$work/$2.png" ] && cmp -s "$work/$1.png" "$work/$2.png"; then
        echo "FAIL: $1 and $2 look the same"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ]
