// Renders the program's icon from its SVG drawing into the PNG sizes the desktop
// menus use:
//
//     icons <drawing.svg> <directory>      writes 48x48.png, 128x128.png, 256x256.png
//
// The PNG files are shipped; a test renders them again and compares the bytes, so
// a changed drawing cannot go out with stale pictures.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int Groessen[] = {48, 128, 256};

QImage Gerendert(QSvgRenderer& zeichnung, int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    zeichnung.render(&maler);
    maler.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <directory>\n", argv[0]);
        return 2;
    }
    QSvgRenderer zeichnung(QString::fromLocal8Bit(argv[1]));
    if (!zeichnung.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG drawing\n", argv[1]);
        return 1;
    }
    for (const int groesse : Groessen) {
        const QString name = QStringLiteral("%1/%2x%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
        if (!Gerendert(zeichnung, groesse).save(name, "PNG")) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
