#!/usr/bin/env bash
# The promotion and video test scenes from the program with --dev, in a window (a virtual X
# server): "MediaTest" playing the sample after its Load button, twice, the pictures differing as
# the video and its state line move on; "PromotTest" against the loopback promotion server with the
# promotion banner in the paid banner's place. Each run must log no error but the scan line the
# video panel writes at error level.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

window_setup

# Development scenes; the video panel writes its scan line at error level.
shot_args="--dev"
allowed_error="ScanVideoFile: "

# The Load button (canvas centre 640 x 360, the button 250 left and 50 down) half a second in.
clicks "$work/load.json" 30 390 310
for frame in 150 200; do
    shot_scene=MediaTest window_shot "media-test-$frame" "$frame" "$work/load.json" || continue
    expect_line "$work/media-test-$frame.txt" "LoadVideo:sample.mp4" "MediaTest: the Load button was not pressed"
    expect_line "$work/media-test-$frame.txt" "VideoPlayer on 'VideoScreen': playing " "MediaTest: the sample did not play"
done
if [ -s "$work/media-test-150.png" ] && cmp -s "$work/media-test-150.png" "$work/media-test-200.png"; then
    echo "FAIL: MediaTest looks the same a little later"
    failures=$((failures + 1))
fi

echo '{"events": []}' >"$work/none.json"
if shot_scene=PromotTest window_shot promot-test 240 "$work/none.json"; then
    expect_line "$work/promot-test.txt" "AddSpecialPromotBannerOption :1" "PromotTest: the promotion banner was not asked for"
fi

[ "$failures" -eq 0 ] && echo "ok: the test scenes play and are photographed"
[ "$failures" -eq 0 ]
