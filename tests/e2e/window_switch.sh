#!/usr/bin/env bash
# F10 on the loading screen switches from the window to full screen and back is not asked for:
# the game goes on, ends on its own after the hold, and stores full screen in its settings.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

game="$KV_TMP/game"
fresh_game "$game"
start_game "$game"

window=$(find_window Korvaste 60) || true
[[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool keydown F10
sleep 0.3
xdotool keyup F10

wait_game 60
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 0"; }
windowed=$(od -An -tu1 -j10 -N1 "$game/kvaudio.cfg" | tr -d ' ')
[[ "$windowed" == 0 ]] || fail "the settings still ask for a window after F10 (got $windowed)"
echo "PASS"
