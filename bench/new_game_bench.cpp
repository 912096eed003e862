// How long a New Game takes, whole and in the engine alone.
#include "each_run_alone.h"
#include "game_state.h"
#include "numbered_deals.h"
#include "offscreen_table.h"
#include "table_surface.h"
#include "turns.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// A table that shows nothing; it only notes when the hand is over.
class NullSurface final : public krandel::TableSurface {
public:
    void SetSlotVisible(int, bool) override {}
    void SetSlotFace(int, int, int) override {}
    void SetCoverVisible(bool) override {}
    void SetCoverBack() override {}
    void WriteLine(const std::vector<krandel::LineItem>&) override {}
    void DisablePlayButtons() override { over = true; }

    bool over = false;
};

std::unique_ptr<krandel::OffscreenTable> table;
// The same, dealt from a deck rendered into the cache when the table was first dealt.
std::unique_ptr<krandel::OffscreenTable> deckTable;

void Cycle(benchmark::State& state, krandel::OffscreenTable& on) {
    on.TakePaintCount();
    for (auto _ : state) {
        on.NewGame();
    }
    if (on.TakePaintCount() == 0) {
        state.SkipWithError("the new window was never painted");
    }
}

void NewGameCycle(benchmark::State& state) {
    Cycle(state, *table);
}
BENCHMARK(NewGameCycle)->Apply(EachRunAlone);

// The same with a deck rendered once: its pictures read back from the cache.
void NewGameCycleRenderedDeck(benchmark::State& state) {
    Cycle(state, *deckTable);
}
BENCHMARK(NewGameCycleRenderedDeck)->Apply(EachRunAlone);

// A whole game through the rules alone: deal, hit to 17, stay.
void EngineGame(benchmark::State& state) {
    krandel::GameState game;
    krandel::NumberedDeals random;
    NullSurface surface;
    for (auto _ : state) {
        krandel::ResetGame(game);
        surface.over = false;
        krandel::OpeningDeal(game, surface, random);
        while (!surface.over && game.CardIndex < krandel::kPlayerSlotCount &&
               game.PlayerTotal < 17) {
            krandel::Hit(game, surface);
        }
        if (!surface.over) {
            krandel::Stay(game, surface);
        }
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(EngineGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[]) {
    krandel::PrepareOffscreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    table = std::make_unique<krandel::OffscreenTable>();
    deckTable = std::make_unique<krandel::OffscreenTable>(QStringLiteral("svg-oxygen-white"));
    // The first games pay for caches that every later game finds filled.
    for (int game = 0; game < 20; ++game) {
        table->NewGame();
        deckTable->NewGame();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    deckTable.reset();
    table.reset();
    return 0;
}
