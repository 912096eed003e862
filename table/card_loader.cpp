#include "card_loader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QtEndian>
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
    return QStringLiteral("Krandel cannot load the card picture \"%1\" from the folder \"%2\" "
                          "(%3).\n\nKrandel loads its card pictures from the folder it is started "
                          "from and cannot play without them. It will now close.")
        .arg(name, QDir::toNativeSeparators(QDir::currentPath()), reason);
}

// Qt reads a bitmap that was cut short without complaint and leaves the missing rows undefined,
// so an uncompressed bitmap must hold every row its header promises. This also turns away a
// header that promises a huge picture before anything is allocated for it.
bool EndsBeforeItsLastRow(QFile& file) {
    constexpr int kHeadersSize = 34; // file header and the info header up to its compression
    const QByteArray head = file.peek(kHeadersSize);
    if (head.size() < kHeadersSize || !head.startsWith("BM")) {
        return false; // not a Windows bitmap: the reader judges it
    }
    const auto at32 = [&head](int offset) {
        return qFromLittleEndian<qint32>(head.data() + offset);
    };
    const qint64 infoHeaderSize = at32(14);
    const qint64 compression = at32(30);
    if (infoHeaderSize < 40 || (compression != 0 && compression != 3)) {
        return false; // an old OS/2 header or compressed rows: the reader judges them
    }
    const qint64 width = at32(18);
    const qint64 height = std::abs(static_cast<qint64>(at32(22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(head.data() + 28);
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return file.size() < at32(10) + rowBytes * height;
}

QImage ReadPicture(const QString& fileName, QString& whyNot) {
    // Opening a named pipe would wait for a writer that may never come.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        whyNot = QStringLiteral("it is not a file");
        return {};
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        whyNot = file.errorString();
        return {};
    }
    if (EndsBeforeItsLastRow(file)) {
        whyNot = QStringLiteral("the file ends before its last row of pixels");
        return {};
    }
    QImageReader reader(&file);
    const QImage image = reader.read();
    whyNot = reader.errorString();
    return image;
}

} // namespace

QPixmap LoadCardPicture(std::string_view name) {
    const QString fileName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // A relative name opens against the working folder, which is where the cards live.
    QString whyNot;
    const QImage image = ReadPicture(fileName, whyNot);
    if (image.isNull()) {
        CurrentFailureReport()(FailureMessage(fileName, whyNot));
        return {};
    }
    return QPixmap::fromImage(image);
}

CardPictureFailure ReplaceCardPictureFailure(CardPictureFailure report) {
    return std::exchange(CurrentFailureReport(), std::move(report));
}

} // namespace krandel
