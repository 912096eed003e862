// Writes the program icon's pixels as C++ array elements, so that the program can show its icon
// without decoding a PNG each time it starts.
//
//   icon_pixels_tool ICON.png OUTPUT.inc

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.png OUTPUT.inc\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QImage icon =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "Cannot read the icon %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "Cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    std::fprintf(out, "// %d x %d, ARGB, written by icon_pixels_tool from %s\n", icon.width(),
                 icon.height(), argv[1]);
    for (int y = 0; y < icon.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            std::fprintf(out, "0x%08x,%s", line[x], x + 1 == icon.width() ? "\n" : " ");
        }
    }
    return std::fclose(out) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
