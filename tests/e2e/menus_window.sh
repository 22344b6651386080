#!/usr/bin/env bash
# From a fresh game folder to the main menu and back, with the real mouse and keyboard: the
# start-up profile menu creates "Anna" through the player editor, the new-player screen passes,
# the main menu greets her, the options turn the music off, the credits open and close, and the
# exit button ends the game with code 0. The next start goes straight to her main menu with the
# music still off; leaving the start-up profile menu of a fresh folder ends with code 20.
# Each screen's F9 screenshot is compared with the hash stored in menus_window.hashes (written
# anew with KV_RECORD_HASHES=1); a mismatch leaves the image in $TMPDIR.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

HASHES="$(dirname "$(readlink -f "$0")")/menus_window.hashes"
declare -A expected=()
if [[ -z "${KV_RECORD_HASHES:-}" ]]; then
    while read -r name hash; do expected[$name]=$hash; done <"$HASHES"
else
    : >"$HASHES"
fi

# The md5 of the pixels of screenshot $1 (the header holds nothing but the size).
frame_hash() {
    tail -c +55 "$1" | md5sum | cut -d' ' -f1
}

# F9 until the screenshot of screen $1 shows what it should (at most 60 s): the screen may not
# be up yet. The pointer waits in a corner where no screen has a hot area.
screen_is() {
    local name=$1 want=${expected[$1]:-} i got file
    xdotool mousemove --window "$window" 4 470
    [[ -n "${KV_RECORD_HASHES:-}" ]] && sleep 4
    for i in $(seq 60); do
        # F9 saves a picture every tick it is held: the newest one counts.
        local before after j
        before=$(ls "$game/Screenshots" 2>/dev/null | wc -l)
        press_key F9
        for j in $(seq 100); do
            after=$(ls "$game/Screenshots" 2>/dev/null | wc -l)
            ((after > before)) && break
            sleep 0.05
        done
        sleep 0.3  # the files are complete
        file="$game/Screenshots/$(ls "$game/Screenshots" | sort -n | tail -n1)"
        got=$(frame_hash "$file")
        if [[ -n "${KV_RECORD_HASHES:-}" ]]; then
            grep -q "^$name " "$HASHES" || echo "$name $got" >>"$HASHES"
            cp "$file" "${TMPDIR:-/tmp}/korvaste-e2e-$name.bmp"  # to look at
            return 0
        fi
        [[ "$got" == "$want" ]] && return 0
        sleep 0.8
    done
    cp "$file" "${TMPDIR:-/tmp}/korvaste-e2e-$name.bmp"
    fail "screen $name differs from its stored hash (kept as ${TMPDIR:-/tmp}/korvaste-e2e-$name.bmp)"
}

open_game() {
    start_game "$game"
    window=$(find_window Korvaste 60) || true
    [[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    press_key Return  # past the loading screen
}

game="$KV_TMP/game"
fresh_game "$game"
open_game
screen_is profile-startup
click_at "$window" 160 311  # New Player
screen_is editor-new
click_at "$window" 300 215  # the name field
press_key End
for _ in $(seq 10); do press_key BackSpace; done
for key in shift+a n n a; do press_key "$key"; done
click_at "$window" 220 440  # Accept
screen_is new-player-info
click_at "$window" 320 424  # Start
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

# A fresh folder again: leaving the start-up profile menu ends the game with 20.
fresh_game "$game"
open_game
screen_is profile-startup
click_at "$window" 620 10
wait_game 60
[[ "$KV_GAME_CODE" == 20 ]] || { cat "$game.err" >&2; fail "leaving: exit code $KV_GAME_CODE, wanted 20"; }
[[ -z "$(ls "$game/profiles" 2>/dev/null)" ]] || fail "a profile was saved: $(ls "$game/profiles")"
echo "PASS"
