#!/usr/bin/env bash
# Long player names with the real mouse and keyboard. The player editor takes W's, the widest
# letter, only as far as the name still shows whole in the main menu's greeting and the profile
# menu's heading. A profile file of a far longer name, which nobody could type, is put beside it:
# the file selector lists it, it loads, the menus show it cut short inside their bars, the editor
# leaves it whole when accepted untouched, and the next start loads it again; renamed, it leaves
# only the file of its new name.
# Each screen's F9 screenshot is compared with the hash stored in long_names_window.hashes
# (written anew with KV_RECORD_HASHES=1); a mismatch leaves the image in $TMPDIR.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
[[ -n "$KV_WRITE_PROFILE" ]] || fail "kv_write_profile was not given"
start_xvfb

load_hashes "$(dirname "$(readlink -f "$0")")/long_names_window.hashes"

long="Albertina Wilhelmina Kensington-Smythe of the Old Sulphur Works"
widest=WWWWWWWWWW  # ten: the eleventh would not fit the profile menu's heading

# In the player editor: the name field emptied and the keys $@ typed into it.
type_into_name_field() {
    click_at "$window" 300 215  # the name field
    type_key End
    for _ in $(seq 25); do type_key BackSpace; done
    for key in "$@"; do type_key "$key"; done
}

# The profiles there are, one a line.
profiles() {
    LC_ALL=C ls "$game/profiles"
}

player_editor_at_fresh_start
type_into_name_field $(printf 'shift+w %.0s' $(seq 14))
screen_is editor-widest
click_at "$window" 220 440  # Accept
screen_is new-player-info
click_at "$window" 320 424  # Start
screen_is main-menu-widest
click_at "$window" 470 232  # Player
screen_is profile-menu-widest

"$KV_WRITE_PROFILE" "$game/profiles" "$long" || fail "could not write the long profile"
click_at "$window" 240 208  # Load: the current player is saved first
screen_is selector-long
click_at "$window" 100 95  # the long name's row, first in the list
click_at "$window" 100 95  # again: chosen
screen_is profile-menu-long
click_at "$window" 400 208  # Edit
screen_is editor-long
click_at "$window" 220 440  # Accept, untouched
screen_is profile-menu-long
click_at "$window" 560 430  # back to the main menu
screen_is main-menu-long
click_at "$window" 620 10  # Exit
wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 0"; }
[[ "$(profiles)" == "$long.kvprf"$'\n'"$widest.kvprf" ]] || fail "profiles: $(profiles)"

# The next start loads the long name again; renamed, only the new name's file is left.
rm -rf "$game/Screenshots"
open_game
screen_is main-menu-long
click_at "$window" 470 232  # Player
screen_is profile-menu-long
click_at "$window" 400 208  # Edit
type_into_name_field shift+t i n a
click_at "$window" 220 440  # Accept
screen_is profile-menu-tina
click_at "$window" 560 430
screen_is main-menu-tina
click_at "$window" 620 10
wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "second run: exit code $KV_GAME_CODE"; }
[[ "$(profiles)" == "Tina.kvprf"$'\n'"$widest.kvprf" ]] || fail "profiles after the rename: $(profiles)"
grep -q "Sanitizer" "$game.err" && { cat "$game.err" >&2; fail "the sanitizers reported a fault"; }
echo "PASS"
