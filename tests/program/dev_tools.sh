#!/usr/bin/env bash
# The developer tools from the command line: a densified copy of the game's roads still plays, bad
# tool arguments leave the file byte for byte as it was, development scenes need --dev.
set -u
game="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    sed 's/^/    /' "$work/out.txt" | tail -20
    failures=$((failures + 1))
}
run() {  # expected exit code, command...
    local want="$1"
    shift
    "$@" >"$work/out.txt" 2>&1
    local got=$?
    [ "$got" -eq "$want" ] || { fail "exit $got, wanted $want: $*"; return 1; }
}

cp -r "$assets" "$work/assets"
scene="$work/assets/scenes/Demo3_Mobile2.json"
cp "$scene" "$work/before.json"
for bad in "--set RoadSplineSegmentManager.maxDistance=0 --run RoadSplineSegmentManager.IncreaseSegmentCount:1" \
           "--set RoadSplineSegmentManager.maxDistanse=10:1" \
           "--set RoadSplineSegmentManager.maxDistance=[10]:1" \
           "--run RoadSplineSegmentManager.Densify:2" \
           "--set NoSuchTool.x=1:2"; do
    args="${bad%:*}"
    code="${bad##*:}"
    # shellcheck disable=SC2086
    run "$code" "$game" --tool "$scene" --object Roads --add RoadSplineSegmentManager $args
    cmp -s "$scene" "$work/before.json" || fail "the scene changed after: $args"
done
run 2 "$game" --tool "$scene" --object
run 0 "$game" --tool --help
grep -q "^usage:" "$work/out.txt" || fail "--tool --help shows no usage"

run 0 "$game" --tool "$scene" --object Roads --add RoadSplineSegmentManager \
    --set RoadSplineSegmentManager.maxDistance=10 --run RoadSplineSegmentManager.IncreaseSegmentCount
grep -q "written" "$work/out.txt" || fail "the densified roads were not written"
if run 0 "$game" --headless --assets "$work/assets" --scene Demo3_Mobile2 --frames 600 --data-dir "$work/data"; then
    # The traffic's own diagnostics are written at the error level; anything else is a fault.
    grep -i "error" "$work/out.txt" | grep -v "MakeCreatCarPoint\|CreatCriminal" >"$work/errors.txt"
    [ -s "$work/errors.txt" ] && { cp "$work/errors.txt" "$work/out.txt"; fail "errors while playing the densified roads"; }
    grep -q "MakeCreatCarPoint:192" "$work/out.txt" || fail "the traffic did not see the new road points"
fi

run 1 "$game" --headless --frames 5 --scene DevRoads --data-dir "$work/data"
grep -q "loads only with --dev" "$work/out.txt" || fail "no word on why the development scene did not load"
run 0 "$game" --headless --dev --frames 30 --scene DevCameras --data-dir "$work/data"

# Edit mode in a window, photographed: the panel on the file, the object selected.
run 0 "$game" --headless --edit "$work/assets/scenes/DevRoads.json" --select Pieces/A --frames 3 \
    --screenshot "$work/edit.png" --screenshot-frame 2 --data-dir "$work/data"
[ -s "$work/edit.png" ] || fail "no picture of the editor"
run 1 "$game" --headless --edit "$work/assets/scenes/DevRoads.json" --select Pieces/Nope --frames 3 --data-dir "$work/data"
grep -q "no object at 'Pieces/Nope'" "$work/out.txt" || fail "a bad --select is not named"
run 2 "$game" --headless --select Pieces/A

[ "$failures" -eq 0 ]
