#!/usr/bin/env bash
# Ctrl+C in the terminal, a kill and a lost terminal (SIGINT, SIGTERM, SIGHUP) end the game as
# the close button of the screen that is up ends it: on the main menu and in a level with exit
# code 0, the player's profile and the settings saved; on the start-up profile menu of a fresh
# folder with code 20 and no profile. The library never shuts itself down under the running
# game, and the sanitizers find nothing. The menus' screenshots are compared with the hashes in
# quit_signals.hashes (written anew with KV_RECORD_HASHES=1).
source "$(dirname "$0")/lib/game.bash" "$@"
require_game_data
start_xvfb
load_hashes "$(dirname "$(readlink -f "$0")")/quit_signals.hashes"

# A player "Bea", made once through the menus; every case starts from a copy of this folder.
new_player_at_fresh_start shift+b e a
exit_from_main_menu
player_game="$KV_TMP/player"
mv "$game" "$player_game"

# The way to the place where the signal is sent, from the game's start.
to_main_menu() {
    open_game
    screen_is main-menu
}
to_level() {
    to_main_menu
    click_at "$window" 167 231  # Play
    screen_is level-select
    click_at "$window" 215 175  # level 1
    sleep 6
    hold_key Right 0.5  # walking when the signal comes
    kill -0 "$KV_GAME_PID" 2>/dev/null || { cat "$game.err" >&2; fail "the game ended in play"; }
}
to_profile_startup() {
    open_game
    screen_is profile-startup
}

# True when file $1 was written after the marker $2.
saved_after() {
    [[ -f "$1" && "$1" -nt "$2" ]]
}

#      signal  place            folder          exit code
cases=("INT    main_menu        player_game     0"
       "TERM   main_menu        player_game     0"
       "HUP    main_menu        player_game     0"
       "TERM   level            player_game     0"
       "HUP    level            player_game     0"
       "INT    profile_startup  fresh           20")
for row in "${cases[@]}"; do
    read -r signal place folder want <<<"$row"
    what="SIG$signal at $place"
    game="$KV_TMP/game-$signal-$place"
    if [[ "$folder" == fresh ]]; then
        fresh_game "$game"
    else
        cp -a "$player_game" "$game"
        rm -rf "$game/Screenshots"
        # Dated back, so that the saves at exit show.
        touch -d '1 day ago' "$game/profiles/Bea.kvprf" "$game/kvaudio.cfg"
    fi
    marker="$KV_TMP/marker"
    touch -d '1 hour ago' "$marker"
    "to_$place"
    kill "-$signal" "$KV_GAME_PID"
    wait_game 60
    if [[ "$KV_GAME_CODE" != "$want" ]]; then
        cat "$game.err" >&2
        fail "$what: exit code $KV_GAME_CODE, wanted $want"
    fi
    if grep -q -e "Sanitizer" -e "due to signal" "$game.err"; then
        cat "$game.err" >&2
        fail "$what: the library shut down under the game or the sanitizers reported a fault"
    fi
    saved_after "$game/kvaudio.cfg" "$marker" || fail "$what: the settings were not saved"
    if [[ "$folder" == fresh ]]; then
        [[ -z "$(ls "$game/profiles" 2>/dev/null)" ]] || fail "$what: a profile was saved"
    else
        saved_after "$game/profiles/Bea.kvprf" "$marker" || fail "$what: the profile was not saved"
    fi
    rm -rf "$game"
done
echo "PASS"
