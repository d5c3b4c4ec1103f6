# Shared set-up for play.sh and test.sh: installs the Debian packages the build needs (when run as root) and
# configures and builds a tree. Sourced, not run.

TRELK_PACKAGES="cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev libpng-dev zlib1g-dev clang libclang-rt-dev"

trelk_ensure_packages() {
    local missing=()
    local pkg
    for pkg in $TRELK_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq >&2 && apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || {
            echo "error: could not install ${missing[*]}" >&2
            return 1
        }
    else
        echo "error: missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}

# The sanitizer build (./test.sh --sanitize, the soak and the fuzz targets' replay): Debug with AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-asan/.
TRELK_SANITIZE_DIR="$TRELK_ROOT/build-asan"
TRELK_SANITIZE_OPTIONS=(-DCMAKE_BUILD_TYPE=Debug -DTRELK_SANITIZE=ON -DTRELK_BUILD_BENCH=OFF)

# How the sanitizers report: leaks are errors, undefined behaviour stops the program.
trelk_sanitizer_env() {
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
}

# trelk_build BUILD_DIR [cmake options...] [-- targets...]
trelk_build() {
    local dir="$1"
    shift
    local options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    [ "${1:-}" = "--" ] && shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TRELK_ROOT" -B "$dir" -G Ninja "${options[@]}" >&2 || return 1
    fi
    cmake --build "$dir" ${1:+--target "$@"} >&2
}
