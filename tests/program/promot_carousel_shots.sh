#!/usr/bin/env bash
# The promotion demo's carousel of promoted games against the loopback promotion server, in a
# window (a virtual X server): photographed on its first page, and again after nobody touched the
# screen long enough for the carousel to step on by itself. Each run must log no error, and the
# pictures must differ.
set -u
source "$(dirname "$0")/promot_demo_support.sh"
program_script_start "$@"

window_setup
# No input at all, but a timeline, so that frames are a fixed 1/60 s apart.
echo '{"events": []}' >"$work/idle.json"

# The carousel waits five idle seconds before its first step: frame 290 shows page one with its
# games loaded, frame 380 the next page after the step has settled.
window_shot carousel-first-page 290 "$work/idle.json" && echo "ok: carousel-first-page"
window_shot carousel-after-idle-step 380 "$work/idle.json" && echo "ok: carousel-after-idle-step"

if [ -s "$work/carousel-first-page.png" ] && [ -s "$work/carousel-after-idle-step.png" ] &&
    cmp -s "$work/carousel-first-page.png" "$work/carousel-after-idle-step.png"; then
    echo "FAIL: the carousel did not step on by itself"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
