// Plays 1000 New Games in one process and reports the resident memory before and after; a
// table that leaked anything per game would show it here a thousandfold.
#include "offscreen_table.h"

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kWarmUpGames = 50;
constexpr int kGames = 1000;

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    krandel::PrepareOffscreen();
    QApplication app(argc, argv);
    krandel::OffscreenTable table;
    // The first games fill caches (fonts, glyphs, pixmaps, the settings file) that stay.
    for (int game = 0; game < kWarmUpGames; ++game) {
        table.NewGame();
    }
    const long before = ResidentKib();
    for (int game = 0; game < kGames; ++game) {
        table.NewGame();
    }
    const long after = ResidentKib();
    if (table.TakePaintCount() < kGames) {
        std::fprintf(stderr, "new_game_soak: the new windows were not painted\n");
        return 1;
    }
    std::printf("%d %ld %ld\n", kGames, before, after);
    return 0;
}
