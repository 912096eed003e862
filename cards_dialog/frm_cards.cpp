#include "frm_cards.h"

#include "deck_preview.h"
#include "player_language.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace krandel {

namespace {

// A card of the preview, a little smaller than on the table at actual size.
constexpr QSize kPreviewCard(54, 66);
// A name read from the settings file is shown no longer than this.
constexpr qsizetype kLongestNameShown = 60;

QString Shortened(const QString& name) {
    return name.size() <= kLongestNameShown ? name : name.left(kLongestNameShown) + QChar(0x2026);
}

} // namespace

frmCards::frmCards(const QString& shown, const QString& missing, QWidget* parent)
    : QDialog(parent), decks_(ChoosableDecks(SystemLanguage())) {
    setObjectName(QStringLiteral("frmCards"));
    setWindowTitle(tr("Cards"));

    lblMissing = new QLabel;
    lblMissing->setObjectName(QStringLiteral("lblMissing"));
    lblMissing->setTextFormat(Qt::PlainText);
    lblMissing->setWordWrap(true);
    //: %1 is the deck's name as the settings file keeps it
    lblMissing->setText(tr("The deck \"%1\" chosen before cannot be found or drawn any more, so "
                           "the table shows the standard deck.")
                            .arg(Shortened(missing)));
    lblMissing->setVisible(!missing.isEmpty());
    if (!missing.isEmpty()) {
        // A screen reader reads a dialog's description as it opens; the list takes the focus.
        setAccessibleDescription(lblMissing->text());
    }

    lstDecks = new QListWidget;
    lstDecks->setObjectName(QStringLiteral("lstDecks"));
    lstDecks->setAccessibleName(tr("Decks"));
    const qreal ratio = devicePixelRatioF();
    lstDecks->setIconSize(DeckPreviewSize(kPreviewCard));
    QPixmap blank(DeckPreviewSize(kPreviewCard) * ratio);
    blank.setDevicePixelRatio(ratio);
    blank.fill(Qt::transparent);
    for (const Deck& deck : decks_) {
        auto* item = new QListWidgetItem(QIcon(blank), deck.title, lstDecks);
        if (deck.name == shown) {
            lstDecks->setCurrentItem(item);
        }
    }
    if (lstDecks->currentItem() == nullptr) {
        lstDecks->setCurrentRow(0);
    }
    connect(lstDecks, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &frmCards::Choose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMissing);
    layout->addWidget(lstDecks);
    layout->addWidget(buttons);
    resize(QSize(480, 560).boundedTo(parent ? parent->screen()->availableGeometry().size() * 0.9
                                            : QSize(480, 560)));
    lstDecks->setFocus();
    DrawPreviews();
}

frmCards::~frmCards() {
    previews_.clear();
    previews_.waitForDone();
}

// The deck on the table first, then the rest in their order.
void frmCards::DrawPreviews() {
    const QSize card = kPreviewCard * devicePixelRatioF();
    const qreal ratio = devicePixelRatioF();
    QList<int> rows;
    for (int row = 0; row < decks_.size(); ++row) {
        rows.append(row);
    }
    std::stable_partition(rows.begin(), rows.end(),
                          [this](int row) { return row == lstDecks->currentRow(); });
    for (int row : rows) {
        previews_.start([this, row, deck = decks_[row], card, ratio] {
            QImage preview = DeckPreview(deck, card);
            preview.setDevicePixelRatio(ratio);
            // Queued to this dialog, and dropped should the dialog be gone by then.
            QMetaObject::invokeMethod(
                this, [this, row, preview] { ShowPreview(row, preview); }, Qt::QueuedConnection);
        });
    }
}

void frmCards::ShowPreview(int row, const QImage& preview) {
    QListWidgetItem* item = lstDecks->item(row);
    if (preview.isNull()) {
        // A deck whose SVG lacks a card cannot be played with.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        //: Follows a deck's name in the list
        item->setText(tr("%1 (cannot be drawn)").arg(decks_[row].title));
        return;
    }
    // The same picture when the deck is chosen: a preview tinted with the selection's colour
    // would no longer show the deck's own.
    const QPixmap pixmap = QPixmap::fromImage(preview);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    item->setIcon(icon);
}

void frmCards::Choose() {
    if (const QListWidgetItem* item = lstDecks->currentItem();
        item != nullptr && item->flags().testFlag(Qt::ItemIsEnabled)) {
        emit DeckChosen(decks_[lstDecks->currentRow()]);
    }
}

} // namespace krandel
