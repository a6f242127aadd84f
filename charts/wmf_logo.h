#pragma once

// A small player for the Windows Metafiles the banner logo comes in: Qt has no
// reader for them. The file is parsed once into vector drawing steps, so the
// logo stays a vector on a printer, PDF or SVG page.
//
// Only placeable metafiles are read (the bounding box gives the logo its
// shape). A file is taken whole or not at all: a wrong key or header
// checksum, a record running past the end, a record too short for its
// parameters, a negative or oversized count, an object index outside the
// table, a limit below exceeded, or a missing end record refuses the file
// (nullopt); nothing is drawn from a damaged logo. Records a logo does not
// need are skipped, and so are viewport records: the bounding box places it.

#include <QByteArray>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

namespace tvd {

class WmfLogo
{
public:
    // Limits against hostile files; a logo needs far less.
    static constexpr int maxDatensaetze = 100000;
    static constexpr int maxObjekte = 1024;
    static constexpr int maxPunkte = 1000000;
    static constexpr int maxGespeicherteZustaende = 64;

    static std::optional<WmfLogo> laden(const QByteArray &bytes);
    static std::optional<WmfLogo> ausDatei(const QString &pfad);

    // Bounding box of the placeable header, in metafile units.
    QRectF rahmen() const { return m_rahmen; }
    QSizeF size() const { return m_rahmen.size(); }
    // Width over height.
    qreal seitenverhaeltnis() const { return m_rahmen.width() / m_rahmen.height(); }
    int einheitenProZoll() const { return m_einheitenProZoll; }
    int anzahlSchritte() const { return static_cast<int>(m_schritte.size()); }

    // Scaled into ziel keeping the aspect ratio, centred; IgnoreAspectRatio
    // stretches it to fill ziel, as a picture box stretched to its frame does.
    void zeichnen(QPainter &painter, const QRectF &ziel, Qt::AspectRatioMode modus = Qt::KeepAspectRatio) const;

    struct Schritt
    {
        enum class Art { Form, Text };
        Art art = Art::Form;
        QTransform welt; // logical units to bounding-box units
        QPainterPath pfad;
        QPen stift;
        QBrush pinsel;
        // Text only.
        QString text;
        QFont schrift;
        QPointF punkt;
        QColor textfarbe;
        QColor hintergrund;
        bool deckend = false;
        int ausrichtung = 0;
        qreal drehung = 0; // degrees, counter-clockwise
    };

private:
    QRectF m_rahmen;
    int m_einheitenProZoll = 0;
    std::vector<Schritt> m_schritte;
};

} // namespace tvd
