#!/usr/bin/env bash
# Under an X server: the game opens a window, real key presses reach it, and a signal ends it cleanly.
# Usage: window_test.sh VELNORI
set -euo pipefail

folder=$(mktemp -d)
SDL_AUDIODRIVER=none "$1" --debug-bits 4:100000 --save-dir "$folder" >"$folder/console" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velnori$')
xdotool windowfocus --sync "$window"

# These keys are the soft-reset chord.
xdotool keydown q+e+1+3+BackSpace+Return
for _ in $(seq 1200); do
    if grep -q 'SOFT RESET START' "$folder/console"; then
        kill -TERM "$game"
        wait "$game"
        exit
    fi
    kill -0 "$game"
    sleep 0.1
done
echo "the keys did not reach the game" >&2
exit 1
