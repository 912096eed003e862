// How long a Hint takes: the exact chances of Stay, of Hit with the better move after it, and of
// the next card busting, all from the cards the player can see.
#include "odds.h"
#include "situation_text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <variant>
#include <vector>

namespace {

double Smallest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

double Largest(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

// One Hint a repetition, so the median is the median Hint.
void Hint(benchmark::State& state, const char* player, const char* up) {
    const auto seen = std::get<krandel::SeenCards>(krandel::ParseSituation(player, up));
    for (auto _ : state) {
        benchmark::DoNotOptimize(krandel::OddsOf(seen));
    }
}

// The fewest cards seen make the most hands to work through. Of all two-card hands against every
// up card, two aces against a 2 take longest: the player can hit six times and stay anywhere,
// and the dealer draws from 2 the longest.
BENCHMARK_CAPTURE(Hint, worst, "As,Ad", "2c")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true);

// A hand as it often comes.
BENCHMARK_CAPTURE(Hint, typical, "10h,6s", "9c")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
