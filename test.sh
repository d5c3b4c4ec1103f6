#!/usr/bin/env bash
# Builds everything and runs every test.
#   ./test.sh              the normal build, in build/
#   ./test.sh --sanitize   the same under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
TRELK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$TRELK_ROOT/scripts/setup.sh"

build_dir="$TRELK_ROOT/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build_dir="$TRELK_SANITIZE_DIR"
    options=("${TRELK_SANITIZE_OPTIONS[@]}")
    shift
fi

trelk_ensure_packages
trelk_build "$build_dir" "${options[@]}"
trelk_sanitizer_env
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
