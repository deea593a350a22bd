#!/usr/bin/env bash
# The start of the game and the more-games windows, photographed from the real program: the
# splash's logos and the title after them on a first launch (headless), then in a window (a
# virtual X server) against the loopback promotion server the list over the splash on the next
# launch, and the promotion demo's tabbed more-games window in the middle of a slide and settled.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

# The splash counts its display in the first second, which the analytics layer logs as an error
# of its own; every other error fails the run.
allowed_error=" delay "

# shoot NAME FRAME DATA-DIR [RUNNER...] -- [GAME ARGUMENTS...]: photographs FRAME of a run.
shoot() {
    photograph "$@" || return 1
    local name="$1"
    [ -n "$shots" ] && cp "$work/$name.png" "$shots/$name.png"
    echo "ok: $name"
}

differ() {  # a, b, what
    if [ -s "$work/$1.png" ] && [ -s "$work/$2.png" ] && cmp -s "$work/$1.png" "$work/$2.png"; then
        echo "FAIL: $3"
        failures=$((failures + 1))
    fi
}

# A first launch: the second logo at 2.3 s, the title once the logos are done (4 s).
shoot splash-logos 140 "$work/first-a" -- --headless && no_errors "$work/splash-logos.txt" splash-logos
shoot splash-then-title 300 "$work/first-b" -- --headless && no_errors "$work/splash-then-title.txt" splash-then-title
expect_line "$work/splash-then-title.txt" "SplashScreen.CheckShowAd, showSplashLoadingAd:(False), ignoreMoreGameList:(False)" \
    "the first launch lets the title appear"
if grep -q "ShowAndCheck," "$work/splash-then-title.txt"; then
    echo "FAIL: the first launch asked for the more-games list"
    failures=$((failures + 1))
fi
differ splash-logos splash-then-title "the logos look like the title"

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: no xvfb-run for a window"
    [ "$failures" -eq 0 ] && exit 77
    exit 1
fi

# The next launch, against the server: the list comes over the last logo once the icons are in.
mkdir -p "$work/data"
echo '{"fill": false}' >"$work/data/ads.json"
timeout 60 "$game" --headless --frames 300 --data-dir "$work/data" >"$work/first-launch.txt" 2>&1
start_server "$work/data" || exit 1
# An input timeline, even an empty one, paces the window's frames at 1/60 s.
echo '{"events": []}' >"$work/none.json"
shoot list-over-splash 360 "$work/data" "${window[@]}" -- --input "$work/none.json" && no_errors "$work/list-over-splash.txt" list-over-splash
expect_line "$work/list-over-splash.txt" "ShowAndCheck,  forceTimeOut:(False), checkAllowMoregameInterstitial:(True)" \
    "the splash asked for the list"
if grep -q "SplashScreen.CheckShowAd" "$work/list-over-splash.txt"; then
    echo "FAIL: the title appeared while the list should be up"
    failures=$((failures + 1))
fi
differ list-over-splash splash-logos "the list looks like the bare splash"

# The demo's more-games button (top right) at 3 s, the second tab 1 s later; the slide takes 0.4 s.
more_button="1120 660"
second_tab="780 590"
clicks "$work/tabs.json" 180 $more_button 240 $second_tab
shoot window-mid-slide 252 "$work/data" "${window[@]}" -- --scene PromotDemo --input "$work/tabs.json" &&
    no_errors "$work/window-mid-slide.txt" window-mid-slide
shoot window-settled 290 "$work/data" "${window[@]}" -- --scene PromotDemo --input "$work/tabs.json" &&
    no_errors "$work/window-settled.txt" window-settled
differ window-mid-slide window-settled "the window looks the same mid-slide and settled"

[ "$failures" -eq 0 ]
