// Renders the program's icon drawing into square PNGs for the desktop's icon theme: given the SVG,
// an output folder and the sizes, it writes krandel-SIZE.png for each size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

bool RenderIcon(QSvgRenderer& drawing, int size, const QDir& folder) {
    // A premultiplied image filled transparent leaves every part the drawing does not cover
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing is stretched to the full square, whatever its own proportions.
        drawing.render(&painter, QRectF(0, 0, size, size));
    }
    const QString path = folder.filePath(QStringLiteral("krandel-%1.png").arg(size));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // At least one size must follow the drawing and the folder.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT-FOLDER SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "Cannot read the icon drawing %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    // Creates the folder and any missing parents, and succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Cannot create the folder %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    bool written = true;
    for (int index = 3; index < argc; ++index) {
        // atoi gives 0 for text that is no number, so "big" is refused, while "48px" reads as 48.
        const int size = std::atoi(argv[index]);
        if (size <= 0) {
            std::fprintf(stderr, "Not an icon size: %s\n", argv[index]);
            return EXIT_FAILURE;
        }
        // RenderIcon runs before the &&, so one failed write does not skip the later sizes but
        // still fails the run.
        written = RenderIcon(drawing, size, folder) && written;
    }
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
