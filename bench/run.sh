#!/usr/bin/env bash
# Runs every benchmark against the Release programs in BUILD_DIR and prints one summary table.
#
#   run.sh BUILD_DIR
set -euo pipefail
build_dir=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder; the offscreen programs get one of their own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

load() { cut -d' ' -f1-3 /proc/loadavg; }
load_before=$(load)

echo "== Instructions from exec to the first frame sent to the X server (callgrind)"
bash "$here/instructions.sh" "$build_dir" "$work/instructions"

echo "== Start-up: Krandel and the floor in turn, 1 warm-up + 20 counted runs each"
echo "   program mapped_ms painted_ms peak_kib peak_at_map_kib cpu_ms_at_map" \
    "mapped_size painted_size final_size"
bash "$here/startup.sh" "$build_dir" 20 "$work/startup"

echo "== New Game cycle and engine game (offscreen)"
"$build_dir/bench/new_game_bench" --benchmark_out="$work/new_game.json" \
    --benchmark_out_format=json
echo "== Hint: the exact odds of Stay and Hit"
"$build_dir/bench/odds_bench" --benchmark_out="$work/odds.json" --benchmark_out_format=json
echo "== Soak: 1000 New Games in one process"
read -r games rss_before rss_after < <("$build_dir/bench/new_game_soak")
echo "   VmRSS before ${rss_before} KiB, after ${rss_after} KiB"
load_after=$(load)

# "median min max" of the given column for one program's start-up runs.
startup_stats() {
    awk -v program="$1" -v column="$2" '$1 == program { print $column }' "$work/startup" |
        sort -g | awk '{ v[NR] = $1 }
            END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                  print m, v[1], v[NR] }'
}

# "median min max" of one benchmark, in its own time unit; from the New Game program unless
# another's results are named.
bench_stats() {
    jq -r --arg name "$1" '[.benchmarks[] | select(.run_name | startswith($name))
        | select(.aggregate_name == "median" or .aggregate_name == "min"
                 or .aggregate_name == "max")
        | {(.aggregate_name): .real_time}] | add | "\(.median) \(.min) \(.max)"' \
        "${2:-$work/new_game.json}"
}

read -r k_map k_map_min k_map_max < <(startup_stats krandel 2)
read -r f_map f_map_min f_map_max < <(startup_stats floor 2)
read -r k_paint k_paint_min k_paint_max < <(startup_stats krandel 3)
read -r f_paint f_paint_min f_paint_max < <(startup_stats floor 3)
read -r k_rss k_rss_min k_rss_max < <(startup_stats krandel 4)
read -r f_rss f_rss_min f_rss_max < <(startup_stats floor 4)
read -r k_cpu k_cpu_min k_cpu_max < <(startup_stats krandel 6)
read -r f_cpu f_cpu_min f_cpu_max < <(startup_stats floor 6)
k_instr=$(awk '$1 == "krandel" { print $2 }' "$work/instructions")
f_instr=$(awk '$1 == "floor" { print $2 }' "$work/instructions")
# Starts whose window was first shown and first drawn at the size it settled at.
final_first=$(awk '$1 == "krandel" && $7 == $9 && $8 == $9 { n++ } END { print n + 0 }' \
    "$work/startup")
starts=$(awk '$1 == "krandel" { n++ } END { print n + 0 }' "$work/startup")
read -r cycle cycle_min cycle_max < <(bench_stats NewGameCycle)
read -r engine engine_min engine_max < <(bench_stats EngineGame)
read -r hint hint_min hint_max < <(bench_stats Hint/worst "$work/odds.json")
read -r hint_typical hint_typical_min hint_typical_max < <(bench_stats Hint/typical "$work/odds.json")

awk -v k_map="$k_map" -v k_map_min="$k_map_min" -v k_map_max="$k_map_max" \
    -v k_paint="$k_paint" -v k_paint_min="$k_paint_min" -v k_paint_max="$k_paint_max" \
    -v f_paint="$f_paint" -v f_paint_min="$f_paint_min" -v f_paint_max="$f_paint_max" \
    -v k_instr="$k_instr" -v f_instr="$f_instr" -v final_first="$final_first" -v starts="$starts" \
    -v f_map="$f_map" -v f_map_min="$f_map_min" -v f_map_max="$f_map_max" \
    -v k_rss="$k_rss" -v k_rss_min="$k_rss_min" -v k_rss_max="$k_rss_max" \
    -v f_rss="$f_rss" -v f_rss_min="$f_rss_min" -v f_rss_max="$f_rss_max" \
    -v k_cpu="$k_cpu" -v k_cpu_min="$k_cpu_min" -v k_cpu_max="$k_cpu_max" \
    -v f_cpu="$f_cpu" -v f_cpu_min="$f_cpu_min" -v f_cpu_max="$f_cpu_max" \
    -v cycle="$cycle" -v cycle_min="$cycle_min" -v cycle_max="$cycle_max" \
    -v engine="$engine" -v engine_min="$engine_min" -v engine_max="$engine_max" \
    -v hint="$hint" -v hint_min="$hint_min" -v hint_max="$hint_max" \
    -v hint_typical="$hint_typical" -v hint_typical_min="$hint_typical_min" \
    -v hint_typical_max="$hint_typical_max" \
    -v games="$games" -v rss_before="$rss_before" -v rss_after="$rss_after" \
    -v load_before="$load_before" -v load_after="$load_after" '
    function row(what, median, low, high, unit, goal, met) {
        printf "%-38s %9s %9s %9s  %-6s %-12s %s\n", what, median, low, high, unit, goal,
            met == "" ? "" : (met ? "met" : "MISSED")
    }
    function f(x, digits) { return sprintf("%." digits "f", x) }
    BEGIN {
        print ""
        print "Krandel benchmarks (Release)"
        row("Measure", "median", "min", "max", "unit", "goal", "")
        row("Instructions to first frame: Krandel", f(k_instr / 1e6, 2), "", "", "M")
        row("Instructions to first frame: floor", f(f_instr / 1e6, 2), "", "", "M")
        row("  ratio Krandel / floor", f(k_instr / f_instr, 3), "", "", "", "<= 1.05", k_instr / f_instr <= 1.05)
        row("Start-up to window mapped: Krandel", f(k_map, 1), f(k_map_min, 1), f(k_map_max, 1), "ms")
        row("Start-up to window mapped: floor", f(f_map, 1), f(f_map_min, 1), f(f_map_max, 1), "ms")
        row("  ratio Krandel / floor", f(k_map / f_map, 2), "", "", "", "<= 1.05", k_map / f_map <= 1.05)
        row("Start-up to first frame: Krandel", f(k_paint, 1), f(k_paint_min, 1), f(k_paint_max, 1), "ms")
        row("Start-up to first frame: floor", f(f_paint, 1), f(f_paint_min, 1), f(f_paint_max, 1), "ms")
        row("  ratio Krandel / floor", f(k_paint / f_paint, 2), "", "", "", "<= 1.05", k_paint / f_paint <= 1.05)
        row("First shown and drawn at final size", final_first "/" starts, "", "", "starts", "all", final_first == starts)
        row("Processor time to mapped: Krandel", f(k_cpu, 1), f(k_cpu_min, 1), f(k_cpu_max, 1), "ms")
        row("Processor time to mapped: floor", f(f_cpu, 1), f(f_cpu_min, 1), f(f_cpu_max, 1), "ms")
        row("  ratio Krandel / floor", f(k_cpu / f_cpu, 2))
        row("Peak RSS (VmHWM): Krandel", f(k_rss / 1024, 1), f(k_rss_min / 1024, 1), f(k_rss_max / 1024, 1), "MiB")
        row("Peak RSS (VmHWM): floor", f(f_rss / 1024, 1), f(f_rss_min / 1024, 1), f(f_rss_max / 1024, 1), "MiB")
        row("  ratio Krandel / floor", f(k_rss / f_rss, 3), "", "", "", "<= 1.05", k_rss / f_rss <= 1.05)
        row("New Game cycle", f(cycle, 2), f(cycle_min, 2), f(cycle_max, 2), "ms", "<= 0.5 ms", cycle <= 0.5)
        row("Engine game, null surface", f(engine, 2), f(engine_min, 2), f(engine_max, 2), "us")
        row("Hint, two aces against a 2 (worst)", f(hint, 3), f(hint_min, 3), f(hint_max, 3), "ms", "<= 2 ms", hint <= 2)
        row("Hint, 10h,6s against 9c", f(hint_typical, 3), f(hint_typical_min, 3), f(hint_typical_max, 3), "ms")
        growth = rss_after - rss_before
        row("RSS growth over " games " New Games", growth, "", "", "KiB", "<= 1024 KiB", growth <= 1024)
        print "Load average (1, 5, 15 min): " load_before " before, " load_after " after"
    }'

echo
echo "== A 50 MB settings file against a small one: start-up, New Game and Exit, 5 runs each"
bash "$here/large_settings.sh" "$build_dir" 5
