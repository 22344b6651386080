#!/usr/bin/env bash
# F10 on the loading screen switches from the window to full screen and back is not asked for:
# the game goes on to the profile menu, whose close button ends it, and it stores full screen
# in its settings.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

game="$KV_TMP/game"
fresh_game "$game"
start_game "$game"

window=$(find_window Korvaste 60) || true
[[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# The game reads F10 once a tick: while it is still busy loading, a press may come and go
# unseen, so F10 is pressed again until the full-screen window (the whole 800x600 server) is up.
full_screen_up() {
    local i
    for i in $(seq 50); do
        xwininfo -root -children | grep -q ' 800x600+0+0 ' && return 0
        sleep 0.2
    done
    return 1
}
for _ in 1 2 3; do
    xdotool keydown F10
    sleep 0.3
    xdotool keyup F10
    full_screen_up && break
done
full_screen_up || fail "F10 did not switch to full screen"

# Full screen on the 800x600 server shows the game's 640x480 in the middle: its close button
# (608,0)-(639,31) is at (688,60) on the screen.
click_until_game_ends "" 700 70 60
[[ "$KV_GAME_CODE" == 20 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 20"; }
windowed=$(od -An -tu1 -j10 -N1 "$game/kvaudio.cfg" | tr -d ' ')
[[ "$windowed" == 0 ]] || fail "the settings still ask for a window after F10 (got $windowed)"
echo "PASS"
