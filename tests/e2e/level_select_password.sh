#!/usr/bin/env bash
# The level select's password field in a real window: a player is created, "Play" opens the
# level select screen, the second level's password typed into the field opens that level, the
# close button returns to the main menu, and its exit button ends the game with exit code 0.
# The screenshots are compared with the hashes in level_select_password.hashes (written anew
# with KV_RECORD_HASHES=1).
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb
load_hashes "$(dirname "$(readlink -f "$0")")/level_select_password.hashes"

new_player_at_fresh_start shift+b e a
screen_is main-menu
click_at "$window" 167 231  # Play
screen_is level-select
click_at "$window" 463 447  # the password field
for key in v a l v e; do press_key "$key"; done
click_at "$window" 591 447  # Try
screen_is password-accepted
click_at "$window" 320 375  # OK
screen_is level-select-two-open
click_at "$window" 620 10  # close: back to the main menu
exit_from_main_menu
echo "PASS"
