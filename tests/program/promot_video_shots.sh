#!/usr/bin/env bash
# The promotion demo's video unit against the loopback promotion server, in a window (a virtual X
# server): two photographs of the promoted game's video playing, taken at different moments, must
# differ. Each run must log no error and say the cached video plays.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

window_setup

shoot() {  # name, frame
    local name="$1" frame="$2"
    photograph "$name" "$frame" "$work/data" "${window[@]}" -- --scene PromotDemo || return 1
    expect_line "$work/$name.txt" "VideoPlayer on 'Video': playing " "$name: the video unit played nothing"
    expect_line "$work/$name.txt" "/cachePromot/4_1014.mp4" "$name: the video played is not the game's cached one"
    no_errors "$work/$name.txt" "$name"
    return 0
}

# The unit shows its game once the lists and the video are in, well before frame 300.
shoot video-first 300 && [ -n "$shots" ] && cp "$work/video-first.png" "$shots/promot-video-first.png"
# Each run starts its video at its own moment, so the same frame number may show the same picture
# of the loop by chance: a later frame is tried then.
differ=no
for frame in 345 370 395; do
    shoot video-later "$frame" || break
    if ! cmp -s "$work/video-first.png" "$work/video-later.png"; then
        differ=yes
        [ -n "$shots" ] && cp "$work/video-later.png" "$shots/promot-video-later.png"
        break
    fi
done
if [ "$differ" != yes ]; then
    echo "FAIL: the two photographs of the video look the same"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "ok: the video plays and changes"
[ "$failures" -eq 0 ]
