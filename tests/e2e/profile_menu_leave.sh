#!/usr/bin/env bash
# Leaving the start-up profile menu of a fresh game folder with its close button ends the game
# with code 20 and saves no profile. The screen is compared with the hash in
# profile_menu_leave.hashes (written anew with KV_RECORD_HASHES=1).
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb
load_hashes "$(dirname "$(readlink -f "$0")")/profile_menu_leave.hashes"

game="$KV_TMP/game"
fresh_game "$game"
open_game
screen_is profile-startup
click_at "$window" 620 10
wait_game 60
[[ "$KV_GAME_CODE" == 20 ]] || { cat "$game.err" >&2; fail "leaving: exit code $KV_GAME_CODE, wanted 20"; }
[[ -z "$(ls "$game/profiles" 2>/dev/null)" ]] || fail "a profile was saved: $(ls "$game/profiles")"
echo "PASS"
