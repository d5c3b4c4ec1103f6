#!/usr/bin/env bash
# The fuzz targets (fuzz/): builds one libFuzzer program per target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/), then runs the targets at once, each for a bounded time, on a copy of
# its seeds (fuzz/corpus/<target>/, so the repository's corpus is not grown) with the content dictionary. Fails when
# a target crashes, leaks, hangs or breaks a promise it checks; the input that did it is kept and its path printed:
# fix the cause and add the input to fuzz/regressions/<target>/, which the regression test replays.
#   scripts/fuzz.sh [--seconds S] [TARGET...]      (defaults: 25 seconds, every target)
set -euo pipefail
TRELK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TRELK_ROOT/scripts/setup.sh"

all_targets=(level asset input_script input_mappings command_line png font project)
seconds=25
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="${2:?--seconds needs a value}"; shift 2 ;;
        -*) echo "fuzz.sh: unknown option '$1' (expected --seconds S)" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
    [[ " ${all_targets[*]} " == *" $target "* ]] || {
        echo "fuzz.sh: unknown target '$target' (expected one of: ${all_targets[*]})" >&2
        exit 2
    }
done

build_dir="$TRELK_ROOT/build-fuzz"
trelk_ensure_packages
trelk_build "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELK_SANITIZE=ON \
    -DTRELK_BUILD_FUZZ=ON -DTRELK_BUILD_TESTS=OFF -DTRELK_BUILD_BENCH=OFF -- "${targets[@]/#/fuzz_}"
trelk_sanitizer_env

# Found inputs stay in findings/ of the run's folder, which is kept when a target fails.
work="$(mktemp -d "${TMPDIR:-/tmp}/trelk-fuzz.XXXXXX")"
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target/corpus" "$work/$target/findings"
    cp "$TRELK_ROOT/fuzz/corpus/$target/"* "$work/$target/corpus/"
    "$build_dir/fuzz/fuzz_$target" "$work/$target/corpus" -dict="$TRELK_ROOT/fuzz/content.dict" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/$target/findings/" >"$work/$target/log.txt" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target/log.txt" | grep -o '[0-9]*$' || echo "?")
    if [ "$status" -eq 0 ]; then
        echo "fuzz: $target: passed ($runs inputs in $seconds s)"
    else
        failed+=("$target")
        echo "fuzz: $target: FAILED (exit $status); the end of its log:" >&2
        tail -n 40 "$work/$target/log.txt" >&2
        for input in "$work/$target/findings/"*; do
            [ -e "$input" ] && echo "fuzz: $target: the input is $input" >&2
        done
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: FAILED: ${failed[*]} (logs and inputs in $work)" >&2
    exit 1
fi
rm -rf "$work"
