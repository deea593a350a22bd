# Sourced by the screenshot scripts. They set 'game' (the program), 'work' (a scratch folder) and
# 'failures' (a count), then call shot or photograph.
png_magic="89504e470d0a1a0a"
# The runner of a windowed run: a virtual X server of the size the scripts click in.
window=(xvfb-run -a -s '-screen 0 1280x720x24')

# is_png FILE: the file is there and begins as a PNG does.
is_png() {
    [ -s "$1" ] && [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "$png_magic" ]
}

# photograph NAME FRAME DATA-DIR [RUNNER...] -- [GAME ARGUMENTS...]: runs the game (under RUNNER,
# such as "${window[@]}", when given) on the data folder DATA-DIR and photographs FRAME as
# $work/NAME.png, its log in $work/NAME.txt. Counts a failure and returns 1 when the run fails or
# writes no PNG.
photograph() {
    local name="$1" frame="$2" data="$3"
    shift 3
    local runner=()
    while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
        runner+=("$1")
        shift
    done
    [ "$#" -gt 0 ] && shift
    if ! timeout 60 "${runner[@]}" "$game" "$@" --frames "$((frame + 1))" --screenshot "$work/$name.png" \
        --screenshot-frame "$frame" --data-dir "$data" >"$work/$name.txt" 2>&1; then
        echo "FAIL: $name: the run failed"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return 1
    fi
    if ! is_png "$work/$name.png"; then
        echo "FAIL: $name: no PNG written for frame $frame"
        failures=$((failures + 1))
        return 1
    fi
}

# shot NAME FRAME [ARGS...]: runs the game headless with ARGS until FRAME and photographs it as
# $work/NAME.png; the run must succeed, write a PNG and log no error.
shot() {
    local name="$1" frame="$2"
    shift 2
    photograph "$name" "$frame" "$work/data" -- --headless "$@" || return
    if grep -qi "error" "$work/$name.txt"; then
        echo "FAIL: $name: errors while running:"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return
    fi
    echo "ok: $name (frame $frame)"
}
