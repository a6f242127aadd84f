// Draws the program's scalable icon as PNG files of fixed sizes for the icon
// theme, at build time; desktops that cannot scale an SVG icon take these.
// Usage: tvd-symbol-rendern ICON.svg SIZE OUT.png [SIZE OUT.png ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The icon's text needs fonts, and so a QGuiApplication; a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4 || a.size() % 2 != 0) {
        std::fputs("Usage: tvd-symbol-rendern ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n", stderr);
        return 2;
    }
    QSvgRenderer svg(a[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "tvd-symbol-rendern: %s is no SVG image\n", qPrintable(a[1]));
        return 1;
    }
    for (qsizetype i = 2; i + 1 < a.size(); i += 2) {
        bool ok = false;
        const int groesse = a[i].toInt(&ok);
        if (!ok || groesse < 1 || groesse > 4096) {
            std::fprintf(stderr, "tvd-symbol-rendern: bad size '%s'\n", qPrintable(a[i]));
            return 2;
        }
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            svg.render(&p, QRectF(0, 0, groesse, groesse));
        }
        if (!bild.save(a[i + 1], "PNG")) {
            std::fprintf(stderr, "tvd-symbol-rendern: cannot write %s\n", qPrintable(a[i + 1]));
            return 1;
        }
    }
    return 0;
}
