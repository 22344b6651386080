#!/usr/bin/env bash
# From a fresh start to play and back, in a real window: a player is created, "Play" opens the
# level select screen, level 1 is chosen with the mouse, the worker walks with the arrow keys,
# M opens the map and M closes it, F2 opens the options and their close button brings play back,
# Shift+Esc gives up every life and the main menu comes back, and its exit button ends the game
# with exit code 0 (the level select's password field: level_select_password.sh). The menus'
# screenshots are compared with the hashes in level_select_play.hashes (written anew with
# KV_RECORD_HASHES=1); play and the map move, so their screenshots only have to differ from one
# another.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb
load_hashes "$(dirname "$(readlink -f "$0")")/level_select_play.hashes"

hold() {  # key, seconds
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# The newest screenshot (F9 held until there is a new one) copied to $KV_TMP/$1.bmp.
shot() {
    local before i file
    before=$(screenshot_count)
    xdotool keydown F9
    for ((i = 0; i < 400; ++i)); do
        (($(screenshot_count) > before)) && break
        sleep 0.05
    done
    xdotool keyup F9
    file=$(newest_screenshot) || fail "no screenshot for $1"
    cp "$file" "$KV_TMP/$1.bmp"
    kill -0 "$KV_GAME_PID" 2>/dev/null || { cat "$game.err" >&2; fail "the game ended at $1"; }
}

differ() {  # two shots that must show different pictures
    cmp -s "$KV_TMP/$1.bmp" "$KV_TMP/$2.bmp" && fail "$1 and $2 show the same picture"
    return 0
}

new_player_at_fresh_start shift+b e a
screen_is main-menu
click_at "$window" 167 231  # Play
screen_is level-select
click_at "$window" 215 175  # "Refinery Gate", level 1
sleep 6
hold Right 0.8
hold Down 0.5
shot play
hold m 0.3
sleep 4
shot map
hold m 0.3
sleep 4
shot back-from-map
hold F2 0.3
screen_is options
click_at "$window" 620 10  # close
sleep 4
shot back-from-options
hold Left 0.5
xdotool keydown Shift_L
hold Escape 0.3
xdotool keyup Shift_L
exit_from_main_menu  # after the last death
# KORVASTE_E2E_KEEP=<folder> keeps the play screenshots for a look.
[[ -n "${KORVASTE_E2E_KEEP:-}" ]] && mkdir -p "$KORVASTE_E2E_KEEP" && cp "$KV_TMP"/*.bmp "$KORVASTE_E2E_KEEP/"
differ play map
differ map back-from-map
echo "PASS"
