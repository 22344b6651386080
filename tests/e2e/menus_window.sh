#!/usr/bin/env bash
# From a fresh game folder to the main menu and back, with the real mouse and keyboard: the
# start-up profile menu creates "Anna" through the player editor, the new-player screen passes,
# the main menu greets her, the options turn the music off, the credits open and close, and the
# exit button ends the game with code 0. The next start goes straight to her main menu with the
# music still off (leaving the start-up profile menu: profile_menu_leave.sh).
# Each screen's F9 screenshot is compared with the hash stored in menus_window.hashes (written
# anew with KV_RECORD_HASHES=1); a mismatch leaves the image in $TMPDIR.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

load_hashes "$(dirname "$(readlink -f "$0")")/menus_window.hashes"

new_player_at_fresh_start shift+a n n a
screen_is main-menu-anna
click_at "$window" 470 232  # Player
screen_is profile-menu-anna
click_at "$window" 560 208  # Options
screen_is options
click_at "$window" 48 144  # music off
screen_is options-music-off
click_at "$window" 620 10  # close
screen_is profile-menu-anna
click_at "$window" 560 430  # back to the main menu
screen_is main-menu-anna
click_at "$window" 560 455  # Credits
screen_is credits
click_at "$window" 320 375  # OK
screen_is main-menu-anna
click_at "$window" 620 10  # Exit
wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 0"; }
[[ -s "$game/profiles/Anna.kvprf" ]] || fail "no profiles/Anna.kvprf"
[[ -z "$(ls "$game/profiles" | grep -vx Anna.kvprf)" ]] || fail "other profiles: $(ls "$game/profiles")"

# The next start: Anna without asking, her music still off. Loading her again through the file
# selector (her row clicked twice) keeps her.
rm -rf "$game/Screenshots"
open_game
screen_is main-menu-anna
click_at "$window" 470 232  # Player
screen_is profile-menu-anna
click_at "$window" 240 208  # Load
screen_is selector-anna
click_at "$window" 100 95  # her row
click_at "$window" 100 95  # again: chosen
screen_is profile-menu-anna
click_at "$window" 560 208  # Options
screen_is options-music-off
click_at "$window" 620 10
click_at "$window" 560 430
screen_is main-menu-anna
click_at "$window" 620 10
wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "second run: exit code $KV_GAME_CODE"; }
echo "PASS"
