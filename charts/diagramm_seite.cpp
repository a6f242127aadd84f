#include "diagramm_seite.h"

#include "chart_control.h"
#include "wmf_logo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

namespace tvd {

QString standardLogoPfad()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logo.wmf"));
}

QString mitPunktenAuffuellen(const QString &label, double perzentilBreite,
                             const std::function<double(const QString &)> &breite)
{
    QString t = label;
    // A label that never grows wider (an empty one in an empty font) must not
    // pad for ever; a thousand dots are wider than any page.
    for (int i = 0; i < 1000 && perzentilBreite > breite(t); ++i)
        t += QLatin1Char('.');
    return t;
}

namespace {

// Writes texts with their top edge at y, as a printer's current position does.
class Schreiber {
public:
    explicit Schreiber(QPainter &p) : m_p(p) {}

    void schrift(double punkte)
    {
        m_schrift = QFont(QStringLiteral("Arial"));
        m_schrift.setPointSizeF(std::max(punkte, 0.5));
        m_schrift.setItalic(false);
        m_p.setFont(m_schrift);
    }
    // The painter's own device: a printer may resolve the font differently from the screen.
    QFontMetricsF metrik() const { return QFontMetricsF(m_schrift, m_p.device()); }
    double breite(const QString &t) const { return metrik().horizontalAdvance(t); }
    double hoehe() const { return metrik().height(); }
    void text(double x, double y, const QString &t)
    {
        m_p.drawText(QPointF(x, y + metrik().ascent()), t);
    }

private:
    QPainter &m_p;
    QFont m_schrift;
};

}  // namespace

bool seiteZeichnen(QPaintDevice &geraet, const Druckseite &seite)
{
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    seiteZeichnen(p, geraet, seite);
    return p.end();
}

void seiteZeichnen(QPainter &p, QPaintDevice &geraet, const Druckseite &seite)
{
    // Positions are fractions of the printable area, so they are the same in
    // device pixels as in millimetres; only the text sizes need the height in mm.
    const double W = geraet.width();
    const double H = geraet.height();
    const double hoeheMm = geraet.heightMM() > 0 ? geraet.heightMM() : H / geraet.logicalDpiY() * 25.4;
    const auto groesse = [hoeheMm](double k) { return hoeheMm / 200.0 * k; };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    Schreiber s(p);
    // The header may hold several lines; each is centred, one below the other,
    // and the chart starts below the last one when they reach into its frame.
    s.schrift(groesse(14));
    const QStringList kopfzeilen = seite.kopf.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    const double kopfHoehe = s.hoehe();
    const double kopfUnten = 0.19 * H + kopfzeilen.size() * kopfHoehe;
    if (seite.chart) {
        // Drawn at the size of a small window and scaled up, so its texts read
        // on paper about as large as the box text.
        const double oben = std::max(0.21 * H, kopfUnten + 0.005 * H);
        const double unten = 0.21 * H + 0.6 * H * (1 - kChartFreiUnten);
        const QRectF ziel(0.05 * W, oben, 0.9 * W, std::max(unten - oben, 0.1 * H));
        const double skala = ziel.height() / 300.0;
        p.save();
        p.translate(ziel.topLeft());
        p.scale(skala, skala);
        seite.chart->zeichnen(p, QRectF(0, 0, ziel.width() / skala, ziel.height() / skala));
        p.restore();
    }
    if (seite.banner)
        seite.banner->zeichnen(p, QRectF(0.05 * W, 0.05 * H, 0.9 * W, 0.09 * W), Qt::IgnoreAspectRatio);

    p.setPen(Qt::black);
    s.schrift(groesse(14));
    for (qsizetype i = 0; i < kopfzeilen.size(); ++i)
        s.text((W - s.breite(kopfzeilen[i])) / 2, 0.19 * H + i * kopfHoehe, kopfzeilen[i]);

    // The box's rows are 1.5 lines apart below a period row, in the box's
    // font as this device measures it. A font taller than the page was laid
    // out for pushes the bottom edge down; the footer stays below the box and
    // on the sheet, and only when it would not the box's text gets smaller.
    const DiagrammfensterTexte &t = seite.texte;
    const double oben = 0.77 * H, links = 0.05 * W, rechts = 0.95 * W;
    double faktor = 1;
    double h = 0, unten = 0.95 * H, fussOben = 0.96 * H;
    for (int versuch = 0; versuch < 40; ++versuch, faktor *= 0.95) {
        s.schrift(groesse(10) * faktor);
        h = s.hoehe();
        unten = std::max(0.95 * H, oben + 8.75 * h);
        s.schrift(groesse(6) * faktor);
        fussOben = std::max(0.96 * H, unten + 0.01 * H);
        if (fussOben + s.hoehe() <= H)
            break;
    }

    // The box, with a gap in its top edge for the title.
    s.schrift(groesse(10) * faktor);
    const double titelBreite = s.breite(t.druckTitel);
    QPen linie(Qt::black);
    linie.setWidthF(std::max(1.0, 0.25 / 25.4 * geraet.logicalDpiX()));
    p.setPen(linie);
    p.drawLine(QPointF(links, oben), QPointF(0.075 * W, oben));
    p.drawLine(QPointF(0.075 * W + titelBreite, oben), QPointF(rechts, oben));
    p.drawLine(QPointF(links, oben), QPointF(links, unten));
    p.drawLine(QPointF(links, unten), QPointF(rechts, unten));
    p.drawLine(QPointF(rechts, oben), QPointF(rechts, unten));
    p.setPen(Qt::black);

    const double spalte = 0.075 * W;
    s.text(spalte, oben - h / 2, t.druckTitel);

    const double y0 = oben + h;
    const double y1 = oben + 3 * h;
    const double y2 = y1 + 1.5 * h;
    const double y3 = y2 + 1.5 * h;
    const double y4 = y3 + 1.5 * h;
    const double S = spalte + s.breite(t.druckPerzentil) + s.breite(QStringLiteral(" "));
    const double P = S + s.breite(QStringLiteral("Vmax 200000"));
    const double U = P + s.breite(QStringLiteral(",3 "));
    const double nachkomma = s.breite(QStringLiteral(",3"));

    s.schrift(groesse(12) * faktor);
    s.text(spalte, y0, t.druckZeitraum);
    s.text(0.5 * W - s.breite(seite.zeitraum) / 2, y0, seite.zeitraum);

    s.schrift(groesse(10) * faktor);
    const double perzentilBreite = s.breite(t.druckPerzentil);
    const auto breite = [&s](const QString &x) { return s.breite(x); };
    s.text(spalte, y1, mitPunktenAuffuellen(t.druckAnzahl, perzentilBreite, breite));
    s.text(spalte, y2, mitPunktenAuffuellen(t.druckMittel, perzentilBreite, breite));
    s.text(spalte, y3, t.druckPerzentil);
    s.text(spalte, y4, mitPunktenAuffuellen(t.druckMaximum, perzentilBreite, breite));

    s.text(S, y2, t.symbolMittel);
    s.text(S, y3, t.symbolPerzentil);
    s.text(S, y4, t.symbolMaximum);
    for (double y : {y2, y3, y4})
        s.text(U, y, t.einheit);

    s.text(P - s.breite(seite.anzahl), y1, seite.anzahl);
    // The mean's integer digits end where the others end; its decimal stands beyond.
    s.text(P - s.breite(seite.vd) + nachkomma, y2, seite.vd);
    s.text(P - s.breite(seite.vx), y3, seite.vx);
    s.text(P - s.breite(seite.vmax), y4, seite.vmax);

    s.schrift(groesse(6) * faktor);
    s.text(0.95 * W - s.breite(seite.dateiname), fussOben, seite.dateiname);

    // The small logo sits in the box's lower right corner, wherever that is.
    if (seite.kleinesLogo) {
        const double b = 0.12 * W;
        seite.kleinesLogo->zeichnen(p, QRectF(0.82 * W, unten - 0.01 * H - b / 3.15, b, b / 3.15),
                                    Qt::IgnoreAspectRatio);
    }
    p.restore();
}

}  // namespace tvd
