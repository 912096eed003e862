// A copy of the game in miniature: counts won hands, one after another, into the statistics kept
// in the settings folder it is given. Used to play two copies at once.
#include "settings_folder.h"
#include "statistics_store.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        return 2;
    }
    UseSettingsFolder(QString::fromLocal8Bit(argv[1]));
    krandel::StatisticsStore statistics;
    for (int hand = QString::fromLatin1(argv[2]).toInt(); hand > 0; --hand) {
        statistics.CountHand(krandel::Ending::PlayerWins);
    }
    return 0;
}
