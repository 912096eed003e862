#include "frm_deal_number.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

namespace krandel {

namespace {

QString Refusal(DealNumberFault fault) {
    switch (fault) {
    case DealNumberFault::Empty:
        return frmDealNumber::tr("Type the number of the deal to play.");
    case DealNumberFault::NotAWholeNumber:
        return frmDealNumber::tr(
            "That is not a whole number: type the digits 0 to 9 only, without spaces, signs or "
            "points.");
    case DealNumberFault::OutOfRange:
        return frmDealNumber::tr("There is no such deal: deal numbers go from %1 to %2.")
            .arg(kFirstDealNumber)
            .arg(kLastDealNumber);
    }
    return {};
}

} // namespace

frmDealNumber::frmDealNumber(DealNumber onTheTable, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmDealNumber"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Play Deal Number"));

    auto* lblNumber =
        new QLabel(tr("&Deal number, from %1 to %2:").arg(kFirstDealNumber).arg(kLastDealNumber));
    txtNumber = new QLineEdit(QString::number(onTheTable));
    txtNumber->setObjectName(QStringLiteral("txtNumber"));
    lblNumber->setBuddy(txtNumber);

    lblRefusal = new QLabel;
    lblRefusal->setObjectName(QStringLiteral("lblRefusal"));
    lblRefusal->setWordWrap(true);
    lblRefusal->setTextFormat(Qt::PlainText);
    lblRefusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* buttons = new QDialogButtonBox;
    // Standard buttons, so that a style that gives dialog buttons icons gives both of them one.
    cmdPlay = buttons->addButton(QDialogButtonBox::Ok);
    cmdPlay->setText(tr("&Play"));
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdPlay->setDefault(true);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdPlay, &QPushButton::clicked, this, &frmDealNumber::cmdPlay_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtNumber, &QLineEdit::textChanged, this, &frmDealNumber::txtNumber_Change);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNumber);
    layout->addWidget(txtNumber);
    layout->addWidget(lblRefusal);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Room for a refusal of two lines from the start, so that the first one to come does not make
    // the dialog jump; a longer one, in a large font, makes it taller.
    lblRefusal->setFixedWidth(fontMetrics().averageCharWidth() * 44);
    lblRefusal->setMinimumHeight(2 * fontMetrics().lineSpacing());

    txtNumber_Change();
    txtNumber->selectAll();
    txtNumber->setFocus();
}

void frmDealNumber::txtNumber_Change() {
    const ParsedDealNumber parsed = ParseDealNumber(txtNumber->text().toStdString());
    const auto* fault = std::get_if<DealNumberFault>(&parsed);
    const QString refusal = fault ? Refusal(*fault) : QString();
    lblRefusal->setText(refusal);
    // A screen reader hears a refusal with the field it is about.
    txtNumber->setAccessibleDescription(refusal);
    cmdPlay->setEnabled(fault == nullptr);
}

void frmDealNumber::cmdPlay_Click() {
    const ParsedDealNumber parsed = ParseDealNumber(txtNumber->text().toStdString());
    const DealNumber number = std::get<DealNumber>(parsed);
    accept();
    // Last: playing the deal closes the table this dialog belongs to.
    emit Chosen(number);
}

} // namespace krandel
