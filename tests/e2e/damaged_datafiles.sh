#!/usr/bin/env bash
# Each datafile the game cannot run without, cut to its first 12 bytes and, in a second run,
# changed in one byte: the library's loader never sees it. The game shows the file's message,
# ends with exit code 1 and still saves its audio settings.
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb

for file in kvloadscr.dat kvdemo.dat sound.dat; do
    for damage in cut flip; do
        game="$KV_TMP/game"
        fresh_game "$game"
        if [[ $damage == cut ]]; then
            truncate -s 12 "$game/$file"
        else
            middle=$(($(stat -c %s "$game/$file") / 2))
            printf '\x5a' | dd of="$game/$file" bs=1 seek="$middle" conv=notrunc status=none
        fi
        run_to_message_box "$game" "$file $damage"
        [[ "$KV_GAME_CODE" == 1 ]] || fail "$file $damage: exit code $KV_GAME_CODE, wanted 1"
        grep -qxF "Korvaste: Couldn't load \"$file\" - the game cannot run without this file." \
            "$game.err" || { cat "$game.err" >&2; fail "$file $damage: message missing"; }
        [[ -s "$game/kvaudio.cfg" ]] || fail "$file $damage: the audio settings were not saved"
        echo "ok: $file $damage"
    done
done
echo "PASS"
