#!/usr/bin/env bash
# The widget demo as a player clicks it: photographs of an empty stack, of the shop over the top bar
# (still shown below it), of the daily dialog over both, and of the shop on its second tab. Each
# must be written, without errors, and each must differ from the others.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
png_magic="89504e470d0a1a0a"

# Screen points of the buttons (origin bottom left): the bottom row, and the shop's second tab.
click() {  # frame, x, y
    printf '{"frame": %d, "pointer": "down", "x": %d, "y": %d}, {"frame": %d, "pointer": "up"}' "$1" "$2" "$3" $(($1 + 1))
}
top_bar=$(click 10 140 60)
shop=$(click 40 390 60)
daily=$(click 70 640 60)
levels=$(click 70 790 510)

shoot() {  # name, frame, events
    local name="$1" frame="$2" events="$3"
    printf '{"events": [%s]}\n' "$events" >"$work/$name.json"
    if ! "$game" --headless --scene WidgetDemo --input "$work/$name.json" --frames "$frame" \
        --screenshot "$work/$name.png" --screenshot-frame "$frame" --data-dir "$work/data" >"$work/$name.txt" 2>&1; then
        echo "FAIL: $name: the run failed"
        sed 's/^/    /' "$work/$name.txt" | tail -20
        failures=$((failures + 1))
        return
    fi
    if [ ! -s "$work/$name.png" ] || [ "$(head -c 8 "$work/$name.png" | od -An -tx1 | tr -d ' \n')" != "$png_magic" ]; then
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

shoot empty 30 ""
shoot stacked 80 "$top_bar, $shop"
shoot dialog 110 "$top_bar, $shop, $daily"
shoot second_tab 110 "$top_bar, $shop, $levels"

names=(empty stacked dialog second_tab)
for ((i = 0; i < ${#names[@]}; i++)); do
    for ((j = i + 1; j < ${#names[@]}; j++)); do
        a="$work/${names[i]}.png" b="$work/${names[j]}.png"
        if [ -s "$a" ] && [ -s "$b" ] && cmp -s "$a" "$b"; then
            echo "FAIL: ${names[i]} and ${names[j]} look the same"
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ]
