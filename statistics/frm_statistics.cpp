/*
 * A dialog that shows hand statistics in a grid. Each entry of kRows makes one row, with a "This
 * session" column and an "All time" column, and the practice-hands count sits below them in the
 * session column only. The constructor builds every label, then connects the store's Changed
 * signal to ShowCounts, so the figures are refilled whenever the store reports a change, a reset
 * of the all-time counts included. The dialog deletes itself when closed.
 */
#include "frm_statistics.h"

#include "statistics_store.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace krandel {

namespace {

QString WinRate(const HandStatistics& statistics) {
    const int played = HandsPlayed(statistics);
    if (played == 0) {
        return frmStatistics::tr("-", "win rate before any hand is played");
    }
    // Rounds to the nearest whole percent: 2 won of 3 played is 66.67, shown as "67%". With no
    // hand played, a dash is shown instead, which also avoids dividing by zero.
    const int percent = qRound(100.0 * statistics.won / played);
    return frmStatistics::tr("%1%").arg(percent);
}

// A positive streak counts wins and a negative one counts losses: -3 shows as "3 lost". The %n
// form lets each translation choose its plural.
QString Streak(int streak) {
    if (streak > 0) {
        return frmStatistics::tr("%n won", nullptr, streak);
    }
    if (streak < 0) {
        return frmStatistics::tr("%n lost", nullptr, -streak);
    }
    return frmStatistics::tr("none");
}

// The rows in the order shown, each with its caption and its value drawn from the counts.
struct Row {
    const char* caption;
    QString (*value)(const HandStatistics&);
};

// The order here is the order on screen, and the static_assert in the constructor keeps the length
// equal to kRowCount. Captions are only marked for translation in the frmStatistics context, so
// that tr(caption) can translate them later.
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Hands played:"),
     [](const HandStatistics& s) { return QString::number(HandsPlayed(s)); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Won:"),
     [](const HandStatistics& s) { return QString::number(s.won); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Lost:"),
     [](const HandStatistics& s) { return QString::number(HandsLost(s)); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Drawn:"),
     [](const HandStatistics& s) { return QString::number(s.drawn); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Win rate:"), WinRate},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Two-card 21s:"),
     [](const HandStatistics& s) { return QString::number(s.twoCardTwentyOnes); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Busts:"),
     [](const HandStatistics& s) { return QString::number(s.busts); }},
    //: Hands left before their result; each counts among the hands lost
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Abandoned, counted as lost:"),
     [](const HandStatistics& s) { return QString::number(s.abandoned); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Current streak:"),
     [](const HandStatistics& s) { return Streak(s.currentStreak); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Longest winning streak:"),
     [](const HandStatistics& s) { return QString::number(s.longestWinningStreak); }},
    {QT_TRANSLATE_NOOP("krandel::frmStatistics", "Longest losing streak:"),
     [](const HandStatistics& s) { return QString::number(s.longestLosingStreak); }},
};

//: Hands of replayed or chosen deals, which the other rows leave out
const char* const kPracticeCaption =
    QT_TRANSLATE_NOOP("krandel::frmStatistics", "Practice hands (not counted):");

// A screen reader reads each figure with its column and its row, as the eye finds them.
void ShowFigure(QLabel* label, const QString& column, const char* caption, const QString& figure) {
    // For example, an all-time figure of 12 hands won is read as "All time, Won: 12".
    label->setText(figure);
    //: A figure of the statistics as a screen reader reads it: the column ("This session" or
    //: "All time"), the row's caption with its colon, then the figure
    label->setAccessibleName(
        frmStatistics::tr("%1, %2 %3").arg(column, frmStatistics::tr(caption), figure));
}

// Each figure is aligned right so that numbers of different widths line up in their column. Its
// object name carries the row index, such as "allTime_4" for the win rate.
QLabel* ValueLabel(const QString& name, QGridLayout* grid, int row, int column) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, column);
    return label;
}

} // namespace

frmStatistics::frmStatistics(StatisticsStore& statistics)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      statistics_(statistics) {
    // session_ and allTime_ are indexed by row, so a row added to kRows without raising kRowCount
    // fails to compile here instead of writing past them.
    static_assert(std::size(kRows) == kRowCount);
    setObjectName(QStringLiteral("frmStatistics"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Krandel Statistics"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    auto* sessionHeading = new QLabel(tr("This session"));
    auto* allTimeHeading = new QLabel(tr("All time"));
    for (QLabel* heading : {sessionHeading, allTimeHeading}) {
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    grid->addWidget(sessionHeading, 0, 1);
    grid->addWidget(allTimeHeading, 0, 2);
    // Grid rows are offset by one because row 0 holds the two column headings.
    for (int row = 0; row < kRowCount; ++row) {
        auto* caption = new QLabel(tr(kRows[row].caption));
        grid->addWidget(caption, row + 1, 0);
        session_[row] = ValueLabel(QStringLiteral("session_%1").arg(row), grid, row + 1, 1);
        allTime_[row] = ValueLabel(QStringLiteral("allTime_%1").arg(row), grid, row + 1, 2);
        caption->setBuddy(session_[row]);
    }
    // Hands of deals asked for by number belong to this session alone, and to no count above.
    auto* practiceCaption = new QLabel(tr(kPracticeCaption));
    grid->addWidget(practiceCaption, kRowCount + 1, 0);
    // The practice count goes in the session column only: such hands are counted for this session
    // alone.
    practice_ = ValueLabel(QStringLiteral("session_practice"), grid, kRowCount + 1, 1);
    practiceCaption->setBuddy(practice_);

    auto* buttons = new QDialogButtonBox;
    cmdReset = buttons->addButton(tr("&Reset..."), QDialogButtonBox::ResetRole);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdClose = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Close is the default button and takes focus at the end of the constructor, so Enter closes
    // the dialog rather than starting a reset.
    cmdClose->setDefault(true);
    connect(cmdReset, &QPushButton::clicked, this, &frmStatistics::cmdReset_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected before the first ShowCounts call, so no change the store reports after that first
    // fill is missed.
    connect(&statistics_, &StatisticsStore::Changed, this, &frmStatistics::ShowCounts);
    ShowCounts();
    cmdClose->setFocus();
}

void frmStatistics::ShowCounts() {
    for (int row = 0; row < kRowCount; ++row) {
        ShowFigure(session_[row], tr("This session"), kRows[row].caption,
                   kRows[row].value(statistics_.Session()));
        ShowFigure(allTime_[row], tr("All time"), kRows[row].caption,
                   kRows[row].value(statistics_.AllTime()));
    }
    ShowFigure(practice_, tr("This session"), kPracticeCaption,
               QString::number(statistics_.PracticeHands()));
}

// Asks first, with No as the default answer, and clears only the all-time counts. The figures are
// not refreshed here; they change only when the store emits Changed.
void frmStatistics::cmdReset_Click() {
    const auto answer =
        QMessageBox::question(this, tr("Krandel Statistics"),
                              tr("Clear the all-time statistics? This session's counts stay."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        statistics_.ResetAllTime();
    }
}

} // namespace krandel
