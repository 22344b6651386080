#!/usr/bin/env bash
# Tooltips in a real window, near the right edge of the screen: with the pointer resting on the
# main menu's exit button in the top-right corner, and on the right end of the Player button
# (a tooltip of three lines), each box is pulled back to end at the screen's last column and
# lies below the pointer, so it shows whole. The two corners are compared with the hashes in
# tooltip_window.hashes (written anew with KV_RECORD_HASHES=1, the screenshots kept in $TMPDIR
# to look at).
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb
load_hashes "$(dirname "$(readlink -f "$0")")/tooltip_window.hashes"

new_player_at_fresh_start shift+t i m
screen_is main-menu
xdotool mousemove --window "$window" 626 12  # rests on Exit
sleep 1
KV_KEEP_POINTER=1 screen_is exit-tooltip 400 0 240 80
xdotool mousemove --window "$window" 555 250  # rests on Player
sleep 1
KV_KEEP_POINTER=1 screen_is player-tooltip 380 200 260 120
exit_from_main_menu
echo "PASS"
