#!/usr/bin/env bash
# The soak: "trelk soak" (an hour of the default level with seeded random input, by default) played twice at once
# by the sanitizer build (Debug, AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/). Each run fails
# on a crash, a sanitizer report, a traced value that is not finite or memory that grows; then the two runs' trace
# hashes must be the same.
#   scripts/soak.sh [--seed SEED] [--frames N]     (defaults: seed 1, 216000 frames)
set -euo pipefail
TRELK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TRELK_ROOT/scripts/setup.sh"

seed=1
frames=216000
while [ $# -gt 0 ]; do
    case "$1" in
        --seed) seed="${2:?--seed needs a value}"; shift 2 ;;
        --frames) frames="${2:?--frames needs a value}"; shift 2 ;;
        *) echo "soak.sh: unknown argument '$1' (expected --seed SEED or --frames N)" >&2; exit 2 ;;
    esac
done

trelk_ensure_packages
trelk_build "$TRELK_SANITIZE_DIR" "${TRELK_SANITIZE_OPTIONS[@]}" -- trelk
trelk_sanitizer_env
trelk="$TRELK_SANITIZE_DIR/apps/trelk"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

start=$(date +%s)
pids=()
for run in 1 2; do
    "$trelk" soak --seed "$seed" --frames "$frames" --quiet >"$out/run$run.txt" 2>"$out/run$run.err" &
    pids+=($!)
done
failed=0
for run in 1 2; do
    status=0
    wait "${pids[$((run - 1))]}" || status=$?
    echo "--- run $run (exit $status)"
    cat "$out/run$run.txt"
    if [ "$status" -ne 0 ] || [ -s "$out/run$run.err" ]; then
        cat "$out/run$run.err" >&2
        [ "$status" -ne 0 ] && failed=1
    fi
done
hash1=$(grep -o 'hash [0-9a-f]*' "$out/run1.txt" || true)
hash2=$(grep -o 'hash [0-9a-f]*' "$out/run2.txt" || true)
if [ "$failed" -ne 0 ]; then
    echo "soak: FAILED (see above)" >&2
    exit 1
fi
if [ -z "$hash1" ] || [ "$hash1" != "$hash2" ]; then
    echo "soak: FAILED: the two runs of seed $seed differ (${hash1:-no hash} against ${hash2:-no hash})" >&2
    exit 1
fi
echo "soak: passed: $frames frames of seed $seed twice, the same trace ($hash1), in $(( $(date +%s) - start )) s"
