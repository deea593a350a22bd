#!/usr/bin/env bash
# The promotion demo without a server: every button is pressed and each says why nothing shows;
# the run ends on time without a crash. Then the same while the server goes away mid-run.
set -u
game="$1"
server="$2"
work="$(mktemp -d)"
server_pid=""
trap 'stop_server; rm -rf "$work"' EXIT
failures=0
source "$(dirname "$0")/promot_demo_support.sh"

# frame x y for each button a second apart, each house ad closed again before the next press.
presses() {
    local frame="$1" out=""
    for point in "$interstitial_button" "$close_button" "$full_screen_button" "$close_button" "$banner_top_button" \
        "$banner_bottom_button" "$hide_banner_button"; do
        out="$out $frame $point"
        frame=$((frame + 60))
    done
    echo "$out"
}

run() {  # name, frames, extra arguments...
    local name="$1" frames="$2"
    shift 2
    if ! timeout 60 "$game" --headless --scene PromotDemo --frames "$frames" --data-dir "$work/$name" "$@" >"$work/$name.txt" 2>&1; then
        echo "FAIL: $name: the run failed or stalled"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return 1
    fi
    return 0
}

mkdir -p "$work/offline"
clicks "$work/offline.json" $(presses 30)
if run offline 400 --input "$work/offline.json"; then
    expect_line "$work/offline.txt" "promotion stays off" "without settings the hub says it makes no request"
    for what in "interstitial" "full-screen interstitial" "banner at the top" "banner at the bottom"; do
        expect_line "$work/offline.txt" "PromotDemo: $what not shown: promotion is off" "the $what request says why nothing shows"
    done
    if grep -q "PromotDemo: .* shown$" "$work/offline.txt"; then
        echo "FAIL: a unit was shown without a server"
        failures=$((failures + 1))
    fi
    # The list of the maker's other games asks for its first page, which the hub refuses with a
    # logged error while promotion is off; any other error fails the run.
    grep -vF "RequestUnPromotListFail:Has Disable Promot" "$work/offline.txt" >"$work/offline-others.txt"
    no_errors "$work/offline-others.txt" "offline"
    echo "ok: offline"
fi

# The server answers the start-up, then goes away while the game runs on (a window's pace, so
# the drop falls mid-run): the buttons still answer and the run ends on time.
if command -v xvfb-run >/dev/null 2>&1; then
    mkdir -p "$work/drop"
    if start_server "$work/drop"; then
        clicks "$work/drop.json" $(presses 150)
        timeout 60 "${window[@]}" "$game" --scene PromotDemo --frames 600 --data-dir "$work/drop" \
            --input "$work/drop.json" >"$work/drop.txt" 2>&1 &
        game_pid=$!
        sleep 1.5
        stop_server
        if ! wait "$game_pid"; then
            echo "FAIL: drop: the run failed or stalled after the server went away"
            sed 's/^/    /' "$work/drop.txt" | tail -20
            failures=$((failures + 1))
        else
            for what in "interstitial" "full-screen interstitial" "banner at the top" "banner at the bottom"; do
                expect_line "$work/drop.txt" "PromotDemo: $what" "the $what request is answered after the drop"
            done
            echo "ok: server dropped mid-run"
        fi
    fi
else
    echo "skipped: the server drop needs xvfb-run for a window's pace"
fi

[ "$failures" -eq 0 ]
