#!/usr/bin/env bash
# The level select screen and the screens over play in a real window: level 1 is chosen with the
# mouse, the worker walks, M opens the map and M closes it, F1 opens help and its close button
# brings play back, F2 is pressed, Shift+Esc gives up every life, the level select comes back and
# its close button ends the game with exit code 0. Each step is checked by an F9 screenshot.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

game="$KV_TMP/game"
fresh_game "$game"
KORVASTE_PLAY_LEVEL=select start_game "$game"

window=$(find_window Korvaste 60) || true
[[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

hold() {  # key, seconds
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

click() {  # x, y in the window
    xdotool mousemove --window "$window" "$(($1 - 1))" "$(($2 - 1))"
    sleep 0.3
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.2
    xdotool mouseup 1
}

shots=0
# Holds F9 until a new screenshot is there and copies it to $KV_TMP/$1.bmp.
shot() {
    local i file
    xdotool keydown F9
    for i in $(seq 400); do
        file=$(ls -t "$game/Screenshots" 2>/dev/null | head -n1)
        if [[ -n "$file" && $(ls "$game/Screenshots" | wc -l) -gt $shots ]]; then break; fi
        sleep 0.05
    done
    xdotool keyup F9
    sleep 0.5
    shots=$(ls "$game/Screenshots" 2>/dev/null | wc -l)
    file=$(ls -t "$game/Screenshots" 2>/dev/null | head -n1)
    [[ -n "$file" ]] || fail "no screenshot for $1 (the game stopped answering?)"
    cp "$game/Screenshots/$file" "$KV_TMP/$1.bmp"
    kill -0 "$KV_GAME_PID" 2>/dev/null || { cat "$game.err" >&2; fail "the game ended at $1"; }
}

differ() {  # two shots that must show different screens
    cmp -s "$KV_TMP/$1.bmp" "$KV_TMP/$2.bmp" && fail "$1 and $2 show the same picture"
    return 0
}

sleep 2
hold Return 0.3  # leaves the loading screen
sleep 4
shot select
click 215 175  # "Refinery Gate", level 1
sleep 6
hold Right 0.8
hold Down 0.8
shot play
hold m 0.3
sleep 4
shot map
hold m 0.3
sleep 4
shot back-from-map
hold F1 0.3
sleep 5
shot help
click 623 15  # the help's close button
sleep 4
shot back-from-help
hold F2 0.3
sleep 3
hold Right 0.5
xdotool keydown Shift_L
hold Escape 0.3
xdotool keyup Shift_L
sleep 8  # the last death, then the level select again
shot select-again
click 623 15  # close: back to where the main menu will be, which ends this run
wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 0"; }
grep -q "Sanitizer" "$game.err" && { cat "$game.err" >&2; fail "the sanitizers reported a fault"; }
# KORVASTE_E2E_KEEP=<folder> keeps the screenshots for a look.
[[ -n "${KORVASTE_E2E_KEEP:-}" ]] && mkdir -p "$KORVASTE_E2E_KEEP" && cp "$KV_TMP"/*.bmp "$KORVASTE_E2E_KEEP/"
differ play map
differ map back-from-map
differ help back-from-help
differ select play
echo "PASS"
