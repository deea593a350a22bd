#!/usr/bin/env bash
# The ad-layer test scenes from the real program: in a window (a virtual X server), the ads panel
# with the stand-in banner and its console, and the banner panel's Chinese tip once the loopback
# promotion server has switched paid banners off; headless, wiping the preferences and answering
# Yes ends the run with code 0.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

# The analytics layer logs the demo's first event, sent within its start-up wait, as an error of
# its own; every other error fails the run.
allowed_error=" delay "

# shoot NAME FRAME DATA-DIR [GAME ARGUMENTS...]: photographs FRAME of a windowed run.
shoot() {
    local name="$1" frame="$2" data="$3"
    shift 3
    photograph "$name" "$frame" "$data" "${window[@]}" -- --dev "$@" || return 1
    [ -n "$shots" ] && cp "$work/$name.png" "$shots/$name.png"
    no_errors "$work/$name.txt" "$name"
    echo "ok: $name"
}

# Headless: "Delete Prefs", then "Yes" in its question.
delete_prefs="610 486"
yes_button="520 260"
mkdir -p "$work/wipe"
echo '{"fill": false}' >"$work/wipe/ads.json"
clicks "$work/wipe.json" 30 $delete_prefs 60 $yes_button
timeout 60 "$game" --headless --dev --scene SDKDemo --frames 600 --input "$work/wipe.json" --data-dir "$work/wipe" \
    >"$work/wipe.txt" 2>&1
code=$?
if [ "$code" -ne 0 ]; then
    echo "FAIL: the wiped demo ended with code $code"
    failures=$((failures + 1))
fi
expect_line "$work/wipe.txt" "ExitGame: the game quits" "Yes quits the game"
no_errors "$work/wipe.txt" wipe

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: no xvfb-run for a window"
    [ "$failures" -eq 0 ] && exit 77
    exit 1
fi
echo '{"events": []}' >"$work/none.json"

# The ads panel with the network filling: the banner at the bottom, the adapter's log on the right.
mkdir -p "$work/fill"
echo '{"fill": true, "latencySeconds": 0.2}' >"$work/fill/ads.json"
shoot ads-test-console 60 "$work/fill" --scene AdsTest --input "$work/none.json"
expect_line "$work/ads-test-console.txt" "BannerAdLoadedEvent:BOTTOM,Banner" "the scene's banner loaded"

# Against the server with paid banners off: the option list opened, then ForcePromotBanner chosen.
mkdir -p "$work/off"
echo '{"fill": true, "latencySeconds": 0.2}' >"$work/off/ads.json"
"$server" "$work/off" 120 enable_cash_ad_banner=0 >"$work/off.server.txt" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/off/promotion-server.json" ] && break
    sleep 0.1
done
option_box="370 262"
forced_entry="370 190"
clicks "$work/tip.json" 200 $option_box 240 $forced_entry
shoot ads-test-chinese-tip 280 "$work/off" --scene AdsTest --input "$work/tip.json"
shoot ads-test-no-tip 280 "$work/off" --scene AdsTest --input "$work/none.json"
expect_line "$work/ads-test-chinese-tip.txt" "SDKBannarTest: 变现横幅广告已关闭。只允许 使用 强制自宣横幅广告" "the tip came up"
if [ -s "$work/ads-test-chinese-tip.png" ] && cmp -s "$work/ads-test-chinese-tip.png" "$work/ads-test-no-tip.png"; then
    echo "FAIL: choosing an option with paid banners off shows nothing"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
