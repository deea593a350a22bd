# Sourced by the promotion demo scripts. They set 'game', 'work' and 'failures', or have
# program_script_start set them.
source "$(dirname "${BASH_SOURCE[0]}")/shot_support.sh"

# program_script_start PROGRAM SERVER [SHOTS]: the game, the promotion test server and the folder
# the photographs are copied to; a scratch folder $work, removed with the server stopped at exit.
program_script_start() {
    game="$1"
    server="$2"
    shots="${3:-}"
    work="$(mktemp -d)"
    server_pid=""
    failures=0
    trap 'stop_server; rm -rf "$work"' EXIT
}

# The demo's buttons on a 1280 x 720 screen (origin bottom left), top to bottom.
interstitial_button="640 500"
full_screen_button="640 430"
banner_top_button="640 360"
banner_bottom_button="640 290"
hide_banner_button="640 220"
# A house ad's close button, top right.
close_button="1232 672"

# clicks FILE FRAME X Y [FRAME X Y ...]: an input timeline pressing at each point for one frame.
clicks() {
    local file="$1" events="" sep=""
    shift
    while [ "$#" -ge 3 ]; do
        events="$events$sep{\"frame\": $1, \"pointer\": \"down\", \"x\": $2, \"y\": $3}, {\"frame\": $(($1 + 1)), \"pointer\": \"up\"}"
        sep=", "
        shift 3
    done
    echo "{\"events\": [$events]}" >"$file"
}

# start_server DIR: the loopback promotion server, its settings written into DIR; sets server_pid.
start_server() {
    "$server" "$1" 120 >"$1.server.txt" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$1/promotion-server.json" ] && return 0
        sleep 0.1
    done
    echo "FAIL: the promotion test server wrote no settings"
    failures=$((failures + 1))
    return 1
}

stop_server() {
    [ -n "${server_pid:-}" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    server_pid=""
}

# window_setup: skips (77) where there is no virtual X server for a window; otherwise a data folder
# $work/data whose paid network fills nothing, served by the loopback promotion server.
window_setup() {
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "skipped: no xvfb-run for a window"
        exit 77
    fi
    mkdir -p "$work/data"
    echo '{"fill": false}' >"$work/data/ads.json"
    start_server "$work/data" || exit 1
}

# expect_line LOG TEXT WHAT: the log holds the text.
expect_line() {
    if ! grep -qF "$2" "$1"; then
        echo "FAIL: $3 (no \"$2\" in the log)"
        sed 's/^/    /' "$1" | tail -15
        failures=$((failures + 1))
    fi
}

# Error lines that start with $allowed_error (when set) are the scene's own and do not count.
errors_in() {  # LOG
    grep '^\[error\]' "$1" | { if [ -n "${allowed_error:-}" ]; then grep -vF "[error] $allowed_error"; else cat; fi; }
}

no_errors() {  # LOG WHAT
    if [ -n "$(errors_in "$1")" ]; then
        echo "FAIL: $2: errors while running:"
        errors_in "$1" | sed 's/^/    /' | head -10
        failures=$((failures + 1))
    fi
}

# window_shot NAME FRAME INPUT: the demo (or the scene $shot_scene, opened with $shot_args) in a
# window (a virtual X server) against the data folder $work/data, playing the timeline INPUT and
# photographed at FRAME as $work/NAME.png; the run must succeed, write a PNG and log no error. A
# copy goes to $shots/promot-NAME.png when 'shots' is set. Returns 1 when the run or its picture
# failed.
window_shot() {
    local name="$1" frame="$2" input="$3"
    # shellcheck disable=SC2086
    photograph "$name" "$frame" "$work/data" "${window[@]}" -- ${shot_args:-} --scene "${shot_scene:-PromotDemo}" \
        --input "$input" || return 1
    no_errors "$work/$name.txt" "$name"
    [ -n "${shots:-}" ] && cp "$work/$name.png" "$shots/promot-$name.png"
    return 0
}
