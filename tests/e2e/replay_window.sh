#!/usr/bin/env bash
# The first level won in a real window through the menus, steered by its recording: with
# KORVASTE_REPLAY naming level1-win.kvr, a player is created, "Play" opens the level select
# screen and level 1 is chosen with the mouse; the recording plays the level to its win at the
# game's own ticks, however slow the machine. A message tells the win (the level's name, the
# score, the second level's password), and its OK brings the level select back with the second
# level open; its close button returns to the main menu, and the exit button ends the game with
# exit code 0. The screens are compared with the hashes in replay_window.hashes (written anew
# with KV_RECORD_HASHES=1).
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
here=$(dirname "$(readlink -f "$0")")
export KORVASTE_REPLAY="$here/../../data/levels/duzadazu/replays/level1-win.kvr"
[[ -r "$KORVASTE_REPLAY" ]] || fail "no recording at $KORVASTE_REPLAY"
start_xvfb
load_hashes "$here/replay_window.hashes"

new_player_at_fresh_start shift+b e a
screen_is main-menu
click_at "$window" 167 231  # Play
screen_is level-select
click_at "$window" 215 175  # "Refinery Gate", level 1
sleep 20                    # the recording lasts 25 s of play
screen_is level-complete    # the level is won
click_at "$window" 320 375  # OK
screen_is level-select-after-win  # the second level open
click_at "$window" 620 10  # close: back to the main menu
exit_from_main_menu
grep -q "KORVASTE_REPLAY" "$game.err" && { cat "$game.err" >&2; fail "the recording was refused"; }
echo "PASS"
