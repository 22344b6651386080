#!/usr/bin/env bash
# The game starts in a window, shows the loading screen, saves a screenshot of it with F9,
# leaves the loading screen on Enter; with no player yet the profile menu follows, and leaving
# it ends the game with exit code 20, having written its audio settings. Without a sound card
# (as under Xvfb here) the sound library's own error reports stay off stderr.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

game="$KV_TMP/game"
fresh_game "$game"
start_game "$game"

window=$(find_window Korvaste 60) || true
[[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool keydown F9
for _ in $(seq 100); do
    [[ -s "$game/Screenshots/1.bmp" ]] && break
    sleep 0.05
done
xdotool keyup F9
xdotool keydown Return 2>/dev/null
sleep 0.3
xdotool keyup Return 2>/dev/null || true

click_until_game_ends "$window" 620 10 60
code=$KV_GAME_CODE
[[ "$code" == 20 ]] || { cat "$game.err" >&2; fail "exit code $code, wanted 20"; }
[[ -s "$game/Screenshots/1.bmp" ]] || fail "F9 saved no Screenshots/1.bmp"
if grep -q "^ALSA lib" "$game.err"; then
    grep "^ALSA lib" "$game.err" | head -n3 >&2
    fail "the sound library's errors reached stderr"
fi
[[ -s "$game/kvaudio.cfg" ]] || fail "no kvaudio.cfg left behind"
# The settings keep the window: the windowed byte follows the tag, version and driver.
windowed=$(od -An -tu1 -j10 -N1 "$game/kvaudio.cfg" | tr -d ' ')
[[ "$windowed" == 1 ]] || fail "kvaudio.cfg lost the windowed flag (got $windowed)"

# The screenshot shows exactly the loading picture: the first entry of kvloadscr.dat.
mkdir -p "$KV_TMP/picture"
first=$(dat -007 "$KV_LOADSCREEN_PASSWORD" "$KV_SOURCE_GAME/kvloadscr.dat" -l 2>/dev/null |
    awk '$1 == "-" { print $4; exit }')
[[ -n "$first" ]] || fail "can't list kvloadscr.dat"
(cd "$KV_TMP/picture" && dat -007 "$KV_LOADSCREEN_PASSWORD" "$KV_SOURCE_GAME/kvloadscr.dat" \
    -e "$first" -o loading.bmp >/dev/null) || fail "can't export the loading picture"
diff=$(compare -metric AE "$KV_TMP/picture/loading.bmp" "$game/Screenshots/1.bmp" null: 2>&1)
if [[ "$diff" != 0 ]]; then
    cp "$game/Screenshots/1.bmp" "${TMPDIR:-/tmp}/korvaste-e2e-screenshot.bmp"
    fail "screenshot differs from the loading picture in $diff pixels" \
        "(kept as ${TMPDIR:-/tmp}/korvaste-e2e-screenshot.bmp)"
fi
echo "PASS"
