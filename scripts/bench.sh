#!/usr/bin/env bash
# Builds the benchmarks (a Release build in build-bench/) and runs them all: the engine's (collision, traces,
# movement, navigation, the display, calls by name) and the game's (a world frame of N enemies, start-up, loading the
# default level). Prints one figure per line, "<benchmark> <figure> <value>", then the figures that have bounds,
# each with its bound.
#   TRELK_BENCH_MIN_TIME   seconds each benchmark runs at least (default 1)
#   extra arguments        passed to both programs (e.g. --benchmark_filter=Enemy)
set -euo pipefail
TRELK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TRELK_ROOT/scripts/setup.sh"

trelk_ensure_packages python3
trelk_build "$TRELK_ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -- engine_bench game_bench

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
for program in engine_bench game_bench; do
    "$TRELK_ROOT/build-bench/bench/$program" --benchmark_min_time="${TRELK_BENCH_MIN_TIME:-1}" \
        --benchmark_format=json --benchmark_out="$results/$program.json" --benchmark_out_format=json "$@" >/dev/null
done

python3 - "$results"/*.json <<'PY'
import json, sys

runs = {}
for path in sys.argv[1:]:
    for run in json.load(open(path))["benchmarks"]:
        if run.get("run_type", "iteration") == "iteration":
            runs[run["name"]] = run

to_ns = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
skip = {"name", "run_name", "run_type", "family_index", "per_family_instance_index", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label"}
for name, run in runs.items():
    unit = run["time_unit"]
    print(f"{name} cpu_time_{unit} {run['cpu_time']:.4g}")
    print(f"{name} real_time_{unit} {run['real_time']:.4g}")
    for key, value in run.items():
        if key not in skip and isinstance(value, (int, float)):
            print(f"{name} {key} {value:.4g}")

def find(name):
    # A benchmark's name may carry its settings after its arguments ("BM_EnemyFrame/1000/iterations:600").
    for full, run in runs.items():
        if full == name or full.startswith(name + "/") and ":" in full[len(name) + 1:]:
            return run
    return None

def time_ns(name, field="cpu_time"):
    run = find(name)
    return run[field] * to_ns[run["time_unit"]] if run else None

print()
print("# bounds")
def bound(label, value, limit, better):
    if value is None:
        return
    ok = value <= limit if better == "lower" else value >= limit
    print(f"{label} {value:.4g} {'within' if ok else 'BEYOND'} bound {limit:g}")

for n in (10, 100, 1000):
    frame = time_ns(f"BM_EnemyFrame/{n}")
    if frame is not None:
        print(f"world_frame_{n}_enemies_ms {frame / 1e6:.4g}")
        print(f"world_frame_{n}_enemies_us_per_enemy {frame / 1e3 / n:.4g}")
frame = time_ns("BM_EnemyFrame/1000")
bound("world_frame_1000_enemies_ms", frame / 1e6 if frame else None, 2.0, "lower")
small, large = time_ns("BM_EnemyFrame/100"), time_ns("BM_EnemyFrame/1000")
if small and large:
    bound("world_frame_per_enemy_1000_over_100", (large / 1000) / (small / 100), 1.5, "lower")
direct, by_name = time_ns("BM_DirectVirtualCall"), time_ns("BM_ProcessEventCall")
if direct and by_name:
    bound("process_event_over_virtual_call", by_name / direct, 3.0, "lower")
for name, run in runs.items():
    if name.startswith("BM_ShortTraces/"):
        bound(f"traces_per_second_{name.split('/', 1)[1].replace('/', '_').replace(':', '')}",
              run["traces_per_s"], 1e6, "higher")
start = time_ns("BM_StartUp/real_time", "real_time")
bound("start_up_ms", start / 1e6 if start else None, 50.0, "lower")
PY
