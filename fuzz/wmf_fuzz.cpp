// Feeds arbitrary bytes to the logo's metafile player and draws what it
// accepts into a small image; the sanitizers watch every read.
#include "wmf_logo.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text needs the font database, hence an application; no display. Never
    // destroyed: at exit Qt's own globals are already gone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto logo = tvd::WmfLogo::laden(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!logo)
        return 0;
    if (!(logo->seitenverhaeltnis() > 0))
        __builtin_trap();
    QImage bild(64, 32, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    logo->zeichnen(p, QRectF(0, 0, 64, 32));
    return 0;
}
