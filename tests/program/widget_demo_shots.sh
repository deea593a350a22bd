#!/usr/bin/env bash
# The widget demo as a player clicks it: photographs of an empty stack, of the shop over the top bar
# (still shown below it), of the daily dialog over both, and of the shop on its second tab. Each
# must be written, without errors, and each must differ from the others.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$0")/shot_support.sh"

# Screen points of the buttons (origin bottom left): the bottom row, and the shop's second tab.
click() {  # frame, x, y
    printf '{"frame": %d, "pointer": "down", "x": %d, "y": %d}, {"frame": %d, "pointer": "up"}' "$1" "$2" "$3" $(($1 + 1))
}
top_bar=$(click 10 140 60)
shop=$(click 40 390 60)
daily=$(click 70 640 60)
levels=$(click 70 790 510)

shoot() {  # name, frame, events
    printf '{"events": [%s]}\n' "$3" >"$work/$1.json"
    shot "$1" "$2" --scene WidgetDemo --input "$work/$1.json"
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
