#!/usr/bin/env bash
# A long coverage-guided campaign over every fuzz target of a clang fuzz build, two targets at a
# time: seeds from the build's game folder, then RUNS runs of each target. Crashes land in
# BUILD/fuzz-logs/<target>-crash-*, each log ends with libFuzzer's run count.
#   fuzz/campaign.sh [BUILD] [RUNS]          (defaults: build-fuzz 1000000)
set -euo pipefail
build=${1:-build-fuzz}
runs=${2:-1000000}
export KORVASTE_HOME=${KORVASTE_HOME:-$build/game}
# The container target writes temporary files: keep them in memory when we can.
[[ -d /dev/shm ]] && export TMPDIR=${TMPDIR:-/dev/shm}
corpus=$build/fuzz-corpus
logs=$build/fuzz-logs
mkdir -p "$logs"
"$build/fuzz/kvfuzz_smoke" --seeds "$corpus"
run_target() {
    local build=$1 runs=$2 corpus=$3 logs=$4 target=$5 extra=()
    # Whole datafiles of megabytes run some twenty a second: inputs up to 64 KB (the character
    # and the music datafiles whole, the others cut) run hundreds a second.
    [[ $target == datafile ]] && extra=(-max_len=65536)
    if "$build/fuzz/kvfuzz_$target" -runs="$runs" -timeout=20 -print_final_stats=1 "${extra[@]}" \
        -artifact_prefix="$logs/$target-" "$corpus/$target" >"$logs/$target.log" 2>&1; then
        echo "$target: $(grep -o 'Done [0-9]* runs' "$logs/$target.log")"
    else
        echo "$target: FAILED, see $logs/$target.log"
    fi
}
export -f run_target
ls "$build/fuzz" | sed -n 's/^kvfuzz_\(.*\)$/\1/p' | grep -v '^smoke$' |
    xargs -P 2 -I{} bash -c 'run_target "$@"' _ "$build" "$runs" "$corpus" "$logs" {}
