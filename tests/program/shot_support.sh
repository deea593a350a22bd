# Sourced by the screenshot scripts. They set 'game' (the program), 'work' (a scratch folder) and
# 'failures' (a count), then call shot.
png_magic="89504e470d0a1a0a"

# is_png FILE: the file is there and begins as a PNG does.
is_png() {
    [ -s "$1" ] && [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "$png_magic" ]
}

# shot NAME FRAME [ARGS...]: runs the game headless with ARGS until FRAME and photographs it as
# $work/NAME.png; the run must succeed, write a PNG and log no error.
shot() {
    local name="$1" frame="$2"
    shift 2
    if ! "$game" --headless "$@" --frames "$frame" --screenshot "$work/$name.png" --screenshot-frame "$frame" \
        --data-dir "$work/data" >"$work/$name.txt" 2>&1; then
        echo "FAIL: $name: the run failed"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return
    fi
    if ! is_png "$work/$name.png"; then
        echo "FAIL: $name: no PNG written for frame $frame"
        failures=$((failures + 1))
        return
    fi
    if grep -qi "error" "$work/$name.txt"; then
        echo "FAIL: $name: errors while running:"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return
    fi
    echo "ok: $name (frame $frame)"
}
