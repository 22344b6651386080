#!/usr/bin/env bash
# Help in the real game. In the player editor of a new player F1 opens the editor's page, and
# its close gives the editor back. On the main menu F1 opens the main menu's page, a click on its
# link to the level selector shows that page, Back returns to the main menu's page, and the close
# button gives the main menu back: F1 inside help opens nothing more, so one close is enough. In
# play (Play, level 1) F1 opens the game's page; after its close the play view shows the same
# cells with the same pictures as before, and play goes on: the worker walks right to the wall,
# taking the sulphur drum on the way. Shift+Esc then ends the game and the exit button the run.
# Screens are compared with the hashes in help_window.hashes (written anew with
# KV_RECORD_HASHES=1); in play only the view counts, since the clock moves.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb
load_hashes "$(dirname "$(readlink -f "$0")")/help_window.hashes"

PLAY_VIEW=(32 32 384 384)  # the play view inside the hazard frame

player_editor_at_fresh_start
press_key F1
screen_is help-playereditor
click_at "$window" 620 10  # close
screen_is editor-new
type_player_name shift+a n n a
screen_is new-player-info
click_at "$window" 320 424  # Start
screen_is main-menu-anna
press_key F1
screen_is help-mainmenu
click_at "$window" 388 301  # the boxed "Level Selector"
screen_is help-levelselect
press_key F1  # ignored inside help
screen_is help-levelselect
click_at "$window" 623 47  # Back, under the close button
screen_is help-mainmenu
click_at "$window" 620 10  # close
screen_is main-menu-anna

click_at "$window" 167 231  # Play
screen_is level-select
click_at "$window" 215 175  # "Refinery Gate", level 1
screen_is play-start "${PLAY_VIEW[@]}"
press_key F1
screen_is help-game
click_at "$window" 620 10  # close
screen_is play-start "${PLAY_VIEW[@]}"
hold_key Right 4
screen_is play-at-wall "${PLAY_VIEW[@]}"
xdotool keydown Shift_L
press_key Escape  # every life given up
xdotool keyup Shift_L
screen_is main-menu-anna
click_at "$window" 620 10  # Exit
wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 0"; }
grep -q "Sanitizer" "$game.err" && { cat "$game.err" >&2; fail "the sanitizers reported a fault"; }
echo "PASS"
