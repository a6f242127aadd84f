#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

namespace tvd {

// The printed reports' text and rule colours (the site report, the library's
// overview), so the pages read as one family.
inline const QColor kBlattText(0x22, 0x22, 0x22);
inline const QColor kBlattLinie(0xbb, 0xbb, 0xbb);

// One page, laid out in millimetres from its top left corner; texts are
// placed by their top edge and measured in the font the device really has.
class Blatt
{
public:
    Blatt(QPainter &p, QPaintDevice &geraet)
        : m_p(p), m_geraet(geraet), m_proMm(geraet.logicalDpiX() / 25.4), m_proMmY(geraet.logicalDpiY() / 25.4)
    {
    }

    double breiteMm() const { return m_geraet.width() / m_proMm; }
    double hoeheMm() const { return m_geraet.height() / m_proMmY; }
    double proMm() const { return m_proMm; }
    QPointF punkt(double x, double y) const { return {x * m_proMm, y * m_proMmY}; }
    QRectF rechteck(double x, double y, double b, double h) const
    {
        return {x * m_proMm, y * m_proMmY, b * m_proMm, h * m_proMmY};
    }
    double mmY(double geraeteeinheiten) const { return geraeteeinheiten / m_proMmY; }

    void schrift(double punkte, bool fett = false)
    {
        m_schrift = QFont(QStringLiteral("Arial"));
        m_schrift.setPointSizeF(punkte);
        m_schrift.setBold(fett);
        m_p.setFont(m_schrift);
    }
    QFontMetricsF metrik() const { return QFontMetricsF(m_schrift, &m_geraet); }
    double breite(const QString &t) const { return metrik().horizontalAdvance(t) / m_proMm; }
    double zeile() const { return metrik().height() / m_proMmY; }
    // The height of t wrapped into the width.
    double umbruchHoehe(const QString &t, double b) const
    {
        return mmY(metrik().boundingRect(rechteck(0, 0, b, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t)
                       .height());
    }

    void text(double x, double y, const QString &t, const QColor &farbe = kBlattText)
    {
        m_p.setPen(farbe);
        m_p.drawText(QPointF(x * m_proMm, y * m_proMmY + metrik().ascent()), t);
    }
    void textRechts(double rechts, double y, const QString &t, const QColor &farbe = kBlattText)
    {
        text(rechts - breite(t), y, t, farbe);
    }
    void textMitte(double mitte, double y, const QString &t, const QColor &farbe = kBlattText)
    {
        text(mitte - breite(t) / 2, y, t, farbe);
    }
    // Cut with an ellipsis where it would run past the width.
    QString passend(const QString &t, double breiteMm, Qt::TextElideMode art = Qt::ElideRight) const
    {
        return metrik().elidedText(t, art, breiteMm * m_proMm);
    }
    void linie(double x1, double y1, double x2, double y2, const QColor &farbe = kBlattLinie, double staerkeMm = 0.2)
    {
        QPen stift(farbe);
        stift.setWidthF(staerkeMm * m_proMm);
        m_p.setPen(stift);
        m_p.drawLine(punkt(x1, y1), punkt(x2, y2));
    }
    void flaeche(double x, double y, double b, double h, const QBrush &pinsel)
    {
        m_p.fillRect(rechteck(x, y, b, h), pinsel);
    }
    // Wrapped text in a box of the width; returns its height.
    double absatz(double x, double y, double b, const QString &t, const QColor &farbe = kBlattText)
    {
        const QRectF r = rechteck(x, y, b, 1000);
        const int art = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF belegt = m_p.boundingRect(r, art, t);
        m_p.setPen(farbe);
        m_p.drawText(r, art, t);
        return mmY(belegt.height());
    }
    // Wrapped text in a box of its own, aligned as asked.
    void umbruch(double x, double y, double b, double h, const QString &t, int ausrichtung,
                 const QColor &farbe = kBlattText)
    {
        m_p.setPen(farbe);
        m_p.drawText(rechteck(x, y, b, h), ausrichtung | Qt::TextWordWrap, t);
    }

    QPainter &painter() { return m_p; }

private:
    QPainter &m_p;
    QPaintDevice &m_geraet;
    double m_proMm;
    double m_proMmY;
    QFont m_schrift;
};

}  // namespace tvd
