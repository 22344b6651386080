#!/usr/bin/env bash
# The toolkit's message dialog in a real window: the real mouse moves the dialog's own pointer,
# a click on OK closes the message, and Enter with the pointer on OK closes the next one.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
KV_PROGRAM=$(readlink -f "$3")
start_xvfb

out="$KV_TMP/message"
KORVASTE_HOME="$KV_SOURCE_GAME" "$KV_PROGRAM" >"$out.out" 2>"$out.err" &
KV_GAME_PID=$!

window=$(find_window "Korvaste message" 60) || true
[[ -n "$window" ]] || { cat "$out.err" >&2; fail "no message window appeared"; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# Waits (at most $3 s) for the program to report line $1 ("shown 1", "closed 1 "); $2 says what
# failed otherwise.
wait_report() {
    local i
    for ((i = 0; i < $3 * 10; ++i)); do
        grep -q "^$1" "$out.out" && return 0
        sleep 0.1
    done
    cat "$out.err" >&2
    fail "$2"
}
wait_shown() { wait_report "shown $1\$" "message $1 was not shown" 60; }
wait_closed() { wait_report "closed $1 " "message $1 did not close" 10; }

# OK is (256,352)-(383,399): the pointer's hot spot is its top-left corner. The dialog reads
# the buttons once a tick, so the button is held a while, as a hand would; and only once it reads
# them (a slow start would otherwise miss the click).
wait_shown 1
xdotool mousemove --window "$window" 100 100
sleep 0.3
xdotool mousemove --window "$window" 320 375
sleep 0.5
xdotool mousedown 1
sleep 0.2
xdotool mouseup 1
wait_closed 1

# The second message: the pointer is still on OK, Enter clicks there.
wait_shown 2
sleep 0.5
xdotool keydown Return
sleep 0.2
xdotool keyup Return
wait_closed 2

wait_game 20
[[ "$KV_GAME_CODE" == 0 ]] || { cat "$out.err" >&2; fail "exit code $KV_GAME_CODE"; }
grep -q "^closed 1 at 320,375$" "$out.out" || fail "the pointer did not follow the mouse: $(cat "$out.out")"
grep -q "^closed 2 at 320,375$" "$out.out" || fail "Enter did not click at the pointer: $(cat "$out.out")"
echo "PASS"
