#!/usr/bin/env bash
# The splash: the title picture in a small undecorated window in the middle of the screen,
# shown exactly as the data tool drew it (at the display's 16 bits). Then the real game: the
# splash is the first window up, and it goes once the game's own window is there, which shows
# the loading screen.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
KV_SPLASH_PROGRAM=$(readlink -f "$4")
picture="$KV_SOURCE_GAME/kvsplash.bmp"
[[ -s "$picture" ]] || fail "the data tool wrote no kvsplash.bmp"
start_xvfb

# The splash on its own, held open until its program reads a line.
mkfifo "$KV_TMP/hold"
"$KV_SPLASH_PROGRAM" "$KV_SOURCE_GAME" <"$KV_TMP/hold" >"$KV_TMP/splash.out" 2>&1 &
KV_GAME_PID=$!
exec 7>"$KV_TMP/hold"
splash=$(find_window "Korvaste splash" 60) || true
[[ -n "$splash" ]] || { cat "$KV_TMP/splash.out" >&2; fail "no splash appeared"; }
info=$(xwininfo -id "$splash")
size=$(identify -format '%wx%h' "$picture")
for want in "Width: ${size%x*}" "Height: ${size#*x}" "Absolute upper-left X:  $(((800 - ${size%x*}) / 2))" \
    "Absolute upper-left Y:  $(((600 - ${size#*x}) / 2))" "Override Redirect State: yes"; do
    grep -qF "$want" <<<"$info" || { echo "$info" >&2; fail "splash window: no \"$want\""; }
done
import -window "$splash" "$KV_TMP/splash.png"
cp "$KV_TMP/splash.png" "${TMPDIR:-/tmp}/korvaste-e2e-splash.png"  # to look at
# 16-bit colour keeps 5 or 6 bits of each component: within 4% of the drawn picture.
diff=$(compare -metric AE -fuzz 4% "$picture" "$KV_TMP/splash.png" null: 2>&1)
[[ "$diff" == 0 ]] || fail "the splash differs from kvsplash.bmp in $diff pixels" \
    "(kept as ${TMPDIR:-/tmp}/korvaste-e2e-splash.png)"
echo >&7
exec 7>&-
wait_game 10
grep -qx closed "$KV_TMP/splash.out" || fail "the splash program did not close it"
[[ -z "$(xdotool search --name '^Korvaste splash$' 2>/dev/null)" ]] || fail "the splash stayed"
echo "ok: the splash alone"

# The real game, every top-level window it makes, maps and destroys logged from the root.
xev -root -event substructure >"$KV_TMP/xev.log" 2>&1 &
XEV_PID=$!
sleep 0.5
game="$KV_TMP/game"
fresh_game "$game"
start_game "$game"
window=$(find_window Korvaste 60) || true
[[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
# The window shows the loading screen, the first entry of kvloadscr.dat (within 16-bit colour;
# the loading screen stays two seconds).
(cd "$KV_TMP" && dat -007 "$KV_LOADSCREEN_PASSWORD" "$KV_SOURCE_GAME/kvloadscr.dat" \
    -e "$(dat -007 "$KV_LOADSCREEN_PASSWORD" "$KV_SOURCE_GAME/kvloadscr.dat" -l 2>/dev/null |
        awk '$1 == "-" { print $4; exit }')" -o loading.bmp >/dev/null) ||
    fail "can't export the loading picture"
for _ in $(seq 10); do
    import -window "$window" "$KV_TMP/loading.png" 2>/dev/null
    diff=$(compare -metric AE -fuzz 4% "$KV_TMP/loading.bmp" "$KV_TMP/loading.png" null: 2>&1)
    [[ "$diff" == 0 ]] && break
    sleep 0.1
done
cp "$KV_TMP/loading.png" "${TMPDIR:-/tmp}/korvaste-e2e-after-splash.png"  # to look at
[[ "$diff" == 0 ]] || fail "the game's window differs from the loading screen in $diff pixels" \
    "(kept as ${TMPDIR:-/tmp}/korvaste-e2e-after-splash.png)"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
press_key Return  # past the loading screen
kill "$XEV_PID" 2>/dev/null
wait "$XEV_PID" 2>/dev/null
# One line per event: "create <window> <width>x<height>", "map <window>", "destroy <window>".
events=$(awk '
    /^CreateNotify/ { create = 1; next }
    create && /parent/ { sub(",", "", $4); window = $4; w = $7; h = $9; sub(",", "", w)
        print "create", window, w "x" h; create = 0 }
    /^MapNotify/ { map = 1; next }
    map && /window/ { sub(",", "", $4); print "map", $4; map = 0 }
    /^DestroyNotify/ { destroy = 1; next }
    destroy && /window/ { print "destroy", $NF; destroy = 0 }' "$KV_TMP/xev.log")
splash=$(awk -v size="$size" '$1 == "create" && $3 == size { print $2; exit }' <<<"$events")
[[ -n "$splash" ]] || { echo "$events" >&2; fail "the game showed no splash"; }
first_map=$(awk '$1 == "map" { print $2; exit }' <<<"$events")
[[ "$first_map" == "$splash" ]] || { echo "$events" >&2; fail "the splash was not the first window up"; }
# The game's window is mapped before the splash goes, and the splash does go.
order=$(awk -v s="$splash" '$1 == "map" && $2 != s { print "game"; exit } $1 == "destroy" && $2 == s { print "gone"; exit }' <<<"$events")
[[ "$order" == game ]] || { echo "$events" >&2; fail "the splash went before the game's window was up"; }
grep -q "^destroy $splash\$" <<<"$events" || { echo "$events" >&2; fail "the splash stayed"; }
[[ -z "$(xdotool search --name '^Korvaste splash$' 2>/dev/null)" ]] || fail "the splash is still there"
echo "ok: the splash, then the game's window with the loading screen"

click_until_game_ends "$window" 620 10 60
[[ "$KV_GAME_CODE" == 20 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 20"; }
echo "PASS"
