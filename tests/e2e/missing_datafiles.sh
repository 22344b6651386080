#!/usr/bin/env bash
# Each file the game cannot run without, removed in turn: the game shows its message in a
# message box (closed here with Enter), ends with exit code 1 and still saves its audio
# settings. Without a game folder it ends with code 20.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

declare -A message=(
    [kvloadscr.dat]='Couldn'"'"'t load "kvloadscr.dat" - the game cannot run without this file.'
    [kvdemo.dat]='Couldn'"'"'t load "kvdemo.dat" - the game cannot run without this file.'
    [sound.dat]='Couldn'"'"'t load "sound.dat" - the game cannot run without this file.'
    [levelset/Duzadazu.kvls]='Couldn'"'"'t load default adventure "Duzadazu" - the game cannot run without this file.'
)

for file in "${KV_REQUIRED_FILES[@]}"; do
    game="$KV_TMP/game"
    fresh_game "$game"
    rm -f "$game/$file"
    run_to_message_box "$game" "$file"
    code=$KV_GAME_CODE
    [[ "$code" == 1 ]] || fail "$file: exit code $code, wanted 1"
    grep -qxF "Korvaste: ${message[$file]}" "$game.err" ||
        { cat "$game.err" >&2; fail "$file: message missing"; }
    [[ -s "$game/kvaudio.cfg" ]] || fail "$file: the audio settings were not saved"
    echo "ok: without $file"
done

# No game folder at all: told on stderr before the library is up, exit code 20.
KORVASTE_HOME="$KV_TMP/no-such-folder" "$KV_EXE" >"$KV_TMP/nofolder.out" 2>"$KV_TMP/nofolder.err"
code=$?
[[ "$code" == 20 ]] || fail "no game folder: exit code $code, wanted 20"
grep -qxF "Korvaste: Unable to access game datafiles." "$KV_TMP/nofolder.err" ||
    fail "no game folder: message missing"
echo "PASS"
