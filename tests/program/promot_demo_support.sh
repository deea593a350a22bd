# Sourced by the promotion demo scripts. They set 'game', 'work' and 'failures'.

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

# expect_line LOG TEXT WHAT: the log holds the text.
expect_line() {
    if ! grep -qF "$2" "$1"; then
        echo "FAIL: $3 (no \"$2\" in the log)"
        sed 's/^/    /' "$1" | tail -15
        failures=$((failures + 1))
    fi
}

no_errors() {  # LOG WHAT
    if grep -q '^\[error\]' "$1"; then
        echo "FAIL: $2: errors while running:"
        grep '^\[error\]' "$1" | sed 's/^/    /' | head -10
        failures=$((failures + 1))
    fi
}
