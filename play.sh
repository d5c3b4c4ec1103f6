#!/usr/bin/env bash
# Builds the trelk program and plays a level: the default match (the default content's default level, played by its
# default input script) unless told otherwise.
# Every argument is passed to "trelk play" (see ./play.sh --help).
set -euo pipefail
TRELK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$TRELK_ROOT/scripts/setup.sh"

trelk_ensure_packages
trelk_build "$TRELK_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- trelk
exec "$TRELK_ROOT/build/apps/trelk" play "$@"
