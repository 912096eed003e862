#include "card_loader.h"

#include "windows_bitmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <cstdlib>
#include <utility>

namespace krandel {

namespace {

[[noreturn]] void ShowFailureAndQuit(const QString& message) {
    QMessageBox::critical(nullptr, QStringLiteral("Krandel"), message);
    std::exit(EXIT_FAILURE);
}

CardPictureFailure& CurrentFailureReport() {
    static CardPictureFailure report = ShowFailureAndQuit;
    return report;
}

QString FailureMessage(const QString& name, const QString& reason) {
    //: %1 is the picture's file name, %2 the folder, %3 why it could not be read
    return QCoreApplication::translate("CardPictures",
                                       "Krandel cannot load the card picture \"%1\" from the "
                                       "folder \"%2\" (%3).\n\nKrandel loads its card pictures "
                                       "from the folder it is started from and cannot play "
                                       "without them. It will now close.")
        .arg(name, QDir::toNativeSeparators(QDir::currentPath()), reason);
}

} // namespace

QImage ReadCardPicture(const QString& fileName, QString& whyNot) {
    // Opening a named pipe would wait for a writer that may never come.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        whyNot = QCoreApplication::translate("CardPictures", "it is not a file");
        return {};
    }
    QFile file(fileName);
    // The rows are read at once, straight into their buffer; a second buffer would only copy them.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        whyNot = file.errorString();
        return {};
    }
    return ReadWindowsBitmap(file, whyNot);
}

QImage LoadCardPicture(std::string_view name) {
    const QString fileName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // A relative name opens against the working folder, which is where the cards live.
    QString whyNot;
    QImage image = ReadCardPicture(fileName, whyNot);
    if (image.isNull()) {
        CurrentFailureReport()(FailureMessage(fileName, whyNot));
    }
    return image;
}

CardPictureFailure ReplaceCardPictureFailure(CardPictureFailure report) {
    return std::exchange(CurrentFailureReport(), std::move(report));
}

} // namespace krandel
