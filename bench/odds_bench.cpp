// How long a Hint takes: the exact chances of Stay, of Hit with the better move after it, and of
// the next card busting, all from the cards the player can see.
#include "each_run_alone.h"
#include "odds.h"
#include "situation_text.h"

#include <benchmark/benchmark.h>
#include <variant>

namespace {

void Hint(benchmark::State& state, const char* player, const char* up) {
    const auto seen = std::get<krandel::SeenCards>(krandel::ParseSituation(player, up));
    for (auto _ : state) {
        benchmark::DoNotOptimize(krandel::OddsOf(seen));
    }
}

// The fewest cards seen make the most hands to work through. Of all two-card hands against every
// up card, two aces against a 2 take longest: the player can hit six times and stay anywhere,
// and the dealer draws from 2 the longest.
BENCHMARK_CAPTURE(Hint, worst, "As,Ad", "2c")->Apply(EachRunAlone);

// A hand as it often comes.
BENCHMARK_CAPTURE(Hint, typical, "10h,6s", "9c")->Apply(EachRunAlone);

} // namespace

BENCHMARK_MAIN();
