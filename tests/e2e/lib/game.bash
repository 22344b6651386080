# Shared by the end-to-end scripts: `source lib/game.bash "$@"` with <korvaste-exe> <game-dir>
# <kv_message_window> <kv_splash_window> <kv_frame_rows> <kv_write_profile>.
# Starts a private Xvfb at depth 16, gives every run a fresh copy of the game folder, and cleans
# up (Xvfb, the game, the copies) on every way out.

set -uo pipefail

KV_EXE=$(readlink -f "$1")
KV_SOURCE_GAME=$(readlink -f "$2")
KV_FRAME_ROWS=${5:+$(readlink -f "$5")}
KV_WRITE_PROFILE=${6:+$(readlink -f "$6")}
KV_REQUIRED_FILES=(kvloadscr.dat kvdemo.dat sound.dat levelset/Duzadazu.kvls)
KV_LOADSCREEN_PASSWORD=${KORVASTE_PASSWORD_LOADSCREEN:-hvb58.sys}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Skips the test (exit 0) while the data tool has not written the game data yet.
require_game_data() {
    local f
    for f in "${KV_REQUIRED_FILES[@]}"; do
        if [[ ! -e "$KV_SOURCE_GAME/$f" ]]; then
            echo "SKIP: game data not built yet ($f missing in $KV_SOURCE_GAME)"
            exit 0
        fi
    done
}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

KV_TMP=$(mktemp -d "${TMPDIR:-/tmp}/korvaste-e2e.XXXXXX")
KV_XVFB_PID=""
KV_GAME_PID=""

# A game still running here has failed its test: it is ended at once (a game stopped while
# loading can miss a polite signal and would go on using a core).
cleanup() {
    [[ -n "$KV_GAME_PID" ]] && kill -KILL "$KV_GAME_PID" 2>/dev/null
    [[ -n "$KV_XVFB_PID" ]] && kill "$KV_XVFB_PID" 2>/dev/null
    [[ -n "$KV_XVFB_PID" ]] && wait "$KV_XVFB_PID" 2>/dev/null
    rm -rf "$KV_TMP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Starts Xvfb on a display number it picks itself (free, no race with other runs).
start_xvfb() {
    local fifo="$KV_TMP/displayfd"
    Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp 3>"$fifo.txt" >"$KV_TMP/xvfb.log" 2>&1 &
    KV_XVFB_PID=$!
    local i
    for i in $(seq 100); do
        if [[ -s "$fifo.txt" ]] && grep -q '^[0-9]' "$fifo.txt"; then
            export DISPLAY=":$(head -n1 "$fifo.txt" | tr -d '[:space:]')"
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        fi
        kill -0 "$KV_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$KV_TMP/xvfb.log" >&2
    fail "Xvfb did not start"
}

# A fresh copy of the game folder in $1, with audio settings asking for a window. The game's
# program is left out when it lives there: it runs from where it was built.
fresh_game() {
    local dir=$1 entry
    rm -rf "$dir"
    mkdir -p "$dir"
    for entry in "$KV_SOURCE_GAME"/* "$KV_SOURCE_GAME"/.[!.]*; do
        [[ -e "$entry" && ! "$entry" -ef "$KV_EXE" ]] && cp -a "$entry" "$dir/"
    done
    rm -rf "$dir/Screenshots" "$dir/kvaudio.cfg"
    write_audio_config "$dir/kvaudio.cfg" 1
}

# The "RAuC" record, version 2: autodetected driver, the windowed flag $2, no last profile.
write_audio_config() {
    printf 'CuAR\002\000\377\377\377\377\00'"$2"'\000' >"$1"
}

# Runs the game on folder $1 in the background; its output goes to $1.out / $1.err.
start_game() {
    KORVASTE_HOME="$1" "$KV_EXE" >"$1.out" 2>"$1.err" &
    KV_GAME_PID=$!
}

# Waits (at most $1 seconds) for the game to end; its exit code goes to KV_GAME_CODE.
wait_game() {
    local limit=$1 i
    for i in $(seq $((limit * 10))); do
        if ! kill -0 "$KV_GAME_PID" 2>/dev/null; then
            wait "$KV_GAME_PID"
            KV_GAME_CODE=$?
            KV_GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end within $limit s"
}

# Starts the game in folder $1, closes the message box it must show (Enter) and waits for the
# game to end; its exit code goes to KV_GAME_CODE. $2 names the case in a failure. The box is
# the desktop's (xmessage), titled "Korvaste".
run_to_message_box() {
    local game=$1 what=$2 box
    start_game "$game"
    box=$(wait_for_message_box 60) || true
    [[ -n "$box" ]] || { cat "$game.err" >&2; fail "$what: no message box titled Korvaste appeared"; }
    # Enter again while the box is still up: a key sent before the box takes it is lost.
    local i
    for ((i = 0; i < 10; ++i)); do
        xdotool windowfocus "$box" 2>/dev/null
        xdotool key Return
        wait_gone "$box" 5 && break
    done
    wait_game 60
}

# True once window $1 is gone (waiting at most $2 seconds).
wait_gone() {
    local i
    for ((i = 0; i < $2 * 10; ++i)); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# The id of the first visible window that `xdotool search` finds with the options after $1
# within $1 seconds. A search is asked again while it finds nothing: one that meets a window
# going away as it looks (the splash) ends with an error.
wait_for_window() {
    local end=$((SECONDS + $1)) id
    shift
    while ((SECONDS < end)); do
        id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# The id of the first desktop message box (xmessage) titled "Korvaste" to be shown within $1
# seconds (a box still going away from an earlier run has no title any more).
wait_for_message_box() {
    local end=$((SECONDS + $1)) id
    while ((SECONDS < end)); do
        for id in $(xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null); do
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == Korvaste ]] && { echo "$id"; return 0; }
        done
        sleep 0.2
    done
    return 1
}

# The id of the first window called $1 to appear within $2 seconds.
find_window() {
    wait_for_window "$2" --name "^$1\$"
}

# A click of the left button at ($2, $3) in window $1 (of the screen when $1 is ""), held a
# while as a hand would: the game reads the buttons once a tick.
click_at() {
    if [[ -n "$1" ]]; then
        xdotool mousemove --window "$1" "$2" "$3"
    else
        xdotool mousemove "$2" "$3"
    fi
    sleep 0.3
    xdotool mousedown 1
    sleep 0.2
    xdotool mouseup 1
    sleep 0.2
}

# A key ($1, an xdotool key name) held a moment.
press_key() {
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep 0.1
}

# A key ($1) held down for $2 seconds, as when walking.
hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
    sleep 0.1
}

# Clicks at ($2, $3) in window $1 again and again until the game ends (at most $4 seconds):
# the close button of whatever screen is up.
click_until_game_ends() {
    local i
    for i in $(seq $(($4 * 2))); do
        kill -0 "$KV_GAME_PID" 2>/dev/null || break
        click_at "$1" "$2" "$3" 2>/dev/null
    done
    wait_game 30
}

# Screens compared by hash: load_hashes <file> reads the stored hashes of a script's screens
# (or, with KV_RECORD_HASHES=1, empties the file for screen_is to write them anew).
declare -A expected=()
load_hashes() {
    HASHES=$1
    if [[ -z "${KV_RECORD_HASHES:-}" ]]; then
        local name hash
        while read -r name hash; do expected[$name]=$hash; done <"$HASHES"
    else
        : >"$HASHES"
    fi
}

# The md5 of the pixels of screenshot $1 (the header holds nothing but the size), or of the text
# that kv_frame_rows makes of those in the rectangle at ($2, $3) of width $4 and height $5.
# Screenshots are 640x480 at 24 bits.
frame_hash() {
    if (($# < 5)); then
        tail -c +55 "$1" | md5sum | cut -d' ' -f1
        return
    fi
    [[ -n "$KV_FRAME_ROWS" ]] || fail "kv_frame_rows was not given"
    "$KV_FRAME_ROWS" "$@" | md5sum | cut -d' ' -f1
}

# How many screenshots $game/Screenshots holds (counted by the shell: this is asked often).
screenshot_count() {
    local files=("$game"/Screenshots/*.bmp)
    [[ -e "${files[0]}" ]] || { echo 0; return; }
    echo "${#files[@]}"
}

# The path of the newest screenshot in $game/Screenshots ("<n>.bmp", the highest n) once the
# game has written all of it (a 640x480 picture at 24 bits and its header), waiting at most 5 s.
KV_SCREENSHOT_BYTES=$((54 + 640 * 480 * 3))
newest_screenshot() {
    local i file name n best
    for ((i = 0; i < 250; ++i)); do
        best=-1
        for file in "$game"/Screenshots/*.bmp; do
            name=${file##*/}
            n=${name%.bmp}
            [[ "$n" =~ ^[0-9]+$ ]] && ((10#$n > best)) && best=$((10#$n))
        done
        file="$game/Screenshots/$best.bmp"
        ((best >= 0)) && [[ -f "$file" ]] && (($(stat -c %s "$file") == KV_SCREENSHOT_BYTES)) && {
            echo "$file"
            return 0
        }
        sleep 0.02
    done
    return 1
}

# F9 until the screenshot of screen $1 shows what it should (at most 90 s): the screen may not
# be up yet. With a rectangle after the name (x y width height) only the pixels in it count, for
# screens where other parts move. The pointer waits in a corner where no screen has a hot area
# (or stays where it is with KV_KEEP_POINTER=1, to catch a tooltip). A game that ends on the way
# fails the test at once, with its stderr.
screen_is() {
    local name=$1 want=${expected[$1]:-} i got file
    shift
    [[ -z "${KV_KEEP_POINTER:-}" ]] && xdotool mousemove --window "$window" 4 470
    [[ -n "${KV_RECORD_HASHES:-}" ]] && sleep 4
    for i in $(seq 120); do
        kill -0 "$KV_GAME_PID" 2>/dev/null || { cat "$game.err" >&2; fail "the game ended before $name"; }
        # F9 saves a picture every tick it is held: the newest one counts.
        local before j
        before=$(screenshot_count)
        press_key F9
        for ((j = 0; j < 100; ++j)); do
            (($(screenshot_count) > before)) && break
            sleep 0.05
        done
        # The game may not have saved one yet: that counts as a different picture.
        file=$(newest_screenshot) && got=$(frame_hash "$file" "$@") || got=none
        if [[ -n "${KV_RECORD_HASHES:-}" ]]; then
            grep -q "^$name " "$HASHES" || echo "$name $got" >>"$HASHES"
            cp "$file" "${TMPDIR:-/tmp}/korvaste-e2e-$name.bmp"  # to look at
            return 0
        fi
        [[ "$got" == "$want" ]] && return 0
        sleep 0.3
    done
    cp "$file" "${TMPDIR:-/tmp}/korvaste-e2e-$name.bmp"
    fail "screen $name differs from its stored hash (kept as ${TMPDIR:-/tmp}/korvaste-e2e-$name.bmp)"
}

# Starts the game on folder $game, finds its window (in $window) and passes the loading screen.
open_game() {
    start_game "$game"
    window=$(find_window Korvaste 60) || true
    [[ -n "$window" ]] || { cat "$game.err" >&2; fail "no game window appeared"; }
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    press_key Return  # past the loading screen
}

# A key ($1) typed: pressed and let go at once, so that on a busy machine it is never held long
# enough for the key to repeat (a name would get a letter twice).
type_key() {
    xdotool key "$1"
    sleep 0.1
}

# In the player editor: the name field emptied, the keys $@ typed into it, Accept.
type_player_name() {
    click_at "$window" 300 215  # the name field
    type_key End
    for _ in $(seq 10); do type_key BackSpace; done
    for key in "$@"; do type_key "$key"; done
    click_at "$window" 220 440  # Accept
}

# A fresh game folder in $game, started; "New Player" on the start-up profile menu opens the
# player editor.
player_editor_at_fresh_start() {
    game="$KV_TMP/game"
    fresh_game "$game"
    open_game
    screen_is profile-startup
    click_at "$window" 160 311  # New Player
    screen_is editor-new
}

# The same, then the new player's name typed with the keys $@, and the new-player screen passed:
# the main menu is next.
new_player_at_fresh_start() {
    player_editor_at_fresh_start
    type_player_name "$@"
    screen_is new-player-info
    click_at "$window" 320 424  # Start
}

# The main menu is up; its exit button ends the game with exit code 0 and no sanitizer report.
exit_from_main_menu() {
    screen_is main-menu
    click_at "$window" 620 10  # Exit
    wait_game 60
    [[ "$KV_GAME_CODE" == 0 ]] || { cat "$game.err" >&2; fail "exit code $KV_GAME_CODE, wanted 0"; }
    grep -q "Sanitizer" "$game.err" && { cat "$game.err" >&2; fail "the sanitizers reported a fault"; }
    return 0
}
