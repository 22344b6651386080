#!/usr/bin/env bash
# Each file the game cannot run without, removed in turn: the game shows its message in a
# message box (closed here with Enter), ends with exit code 1 and still saves its audio
# settings. Help, the standard tile set and character are read only later in a game, yet are
# refused at start too, and a missing manifest is named itself. Without a game folder the game
# shows its message before the library is up and ends with code 20.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

couldnt() { echo "Couldn't load \"$1\" - the game cannot run without this file."; }
files=(datafiles.sum kvloadscr.dat kvdemo.dat sound.dat help.dat chr.dat tileset/MainTileSet.dat
    levelset/Duzadazu.kvls)
declare -A message=(
    [datafiles.sum]=$(couldnt datafiles.sum)
    [kvloadscr.dat]=$(couldnt kvloadscr.dat)
    [kvdemo.dat]=$(couldnt kvdemo.dat)
    [sound.dat]=$(couldnt sound.dat)
    [help.dat]='Couldn'"'"'t load "help.dat" - the help system cannot run without this file.'
    [chr.dat]='Default character (chr) not found.'
    [tileset/MainTileSet.dat]='Default tile set (MainTileSet) not found.'
    [levelset/Duzadazu.kvls]='Couldn'"'"'t load default adventure "Duzadazu" - the game cannot run without this file.'
)

for file in "${files[@]}"; do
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

# No game folder at all: the box comes before the library is up, exit code 20.
run_to_message_box "$KV_TMP/no-such-folder" "no game folder"
[[ "$KV_GAME_CODE" == 20 ]] || fail "no game folder: exit code $KV_GAME_CODE, wanted 20"
grep -qxF "Korvaste: Unable to access game datafiles." "$KV_TMP/no-such-folder.err" ||
    fail "no game folder: message missing"
echo "PASS"
