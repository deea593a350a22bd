#!/usr/bin/env bash
# The promotion demo against the loopback promotion server, in a window (a virtual X server):
# photographs of both house ads and of the banner at the top and at the bottom edge. Each run must
# log no error and say its unit was shown; the pictures must differ.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

# The paid network fills nothing, so the promotion banner stands in for the paid one.
window_setup

# Pressed at 3 s, once the lists and pictures have come in; photographed a second later.
shoot() {  # name, what the log says, button x y
    local name="$1" what="$2"
    clicks "$work/$name.json" 180 "$3" "$4"
    window_shot "$name" 240 "$work/$name.json" || return
    expect_line "$work/$name.txt" "PromotDemo: $what shown" "$name: the unit was not shown"
    echo "ok: $name"
}

shoot interstitial "interstitial" $interstitial_button
shoot full-screen "full-screen interstitial" $full_screen_button
shoot banner-top "banner at the top" $banner_top_button
shoot banner-bottom "banner at the bottom" $banner_bottom_button

for pair in "interstitial full-screen" "interstitial banner-top" "banner-top banner-bottom"; do
    set -- $pair
    if [ -s "$work/$1.png" ] && [ -s "$work/$2.png" ] && cmp -s "$work/$1.png" "$work/$2.png"; then
        echo "FAIL: $1 and $2 look the same"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ]
