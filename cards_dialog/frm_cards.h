#pragma once

#include "deck_choice.h"

#include <QDialog>
#include <QList>
#include <QThreadPool>

class QLabel;
class QListWidget;

namespace krandel {

// View > Cards: every deck the player can choose, each with a preview of an ace, a face card and
// the back, drawn on threads of their own as the dialog opens so that it opens at once. OK (or
// Enter, or a double click) hands the choice to the table; a chosen deck that can no longer be
// shown is named above the list.
class frmCards : public QDialog {
    Q_OBJECT

public:
    // shown: the name of the deck on the table; missing: the deck chosen before that the table
    // cannot show, or nothing.
    frmCards(const QString& shown, const QString& missing, QWidget* parent);
    ~frmCards() override;

signals:
    void DeckChosen(const krandel::Deck& deck);

private:
    void DrawPreviews();
    void ShowPreview(int row, const QImage& preview);
    void Choose();

    QList<Deck> decks_;
    QLabel* lblMissing = nullptr;
    QListWidget* lstDecks = nullptr;
    QThreadPool previews_;
};

} // namespace krandel
