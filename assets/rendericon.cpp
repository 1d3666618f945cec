// Build-time tool: draws the program's SVG icon into the square PNGs of the icon theme, with the same
// SVG renderer the program uses for its pictures.
//
//   rendericon ICON.svg SIZE OUT.png [SIZE OUT.png ...]

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

bool parseSize(const char* text, int& size) {
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, size);
    return error == std::errc() && rest == end && size > 0 && size <= 4096;
}

bool render(QSvgRenderer& renderer, int size, const QString& path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // 96 dots per inch (3780 per metre) in the PNGs, the resolution icon themes' pictures carry.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    // No application object: the icon is drawn from paths alone, which needs neither a display nor
    // the toolkit's platform (the platform would also ask for a runtime folder, which a build machine
    // need not have, and leave one in /tmp).
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: rendericon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendericon: cannot read %s\n", argv[1]);
        return 1;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    for (int i = 2; i < argc; i += 2) {
        int size = 0;
        if (!parseSize(argv[i], size)) {
            std::fprintf(stderr, "rendericon: bad size %s\n", argv[i]);
            return 2;
        }
        if (!render(renderer, size, QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
