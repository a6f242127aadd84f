#include "vergleich_seite.h"

#include "chart_control.h"
#include "diagramm_uebertragen.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace tvd {

namespace {

const QColor kText(0x20, 0x20, 0x20);
const QColor kGrau(0x70, 0x70, 0x70);
const QColor kLinie(0xc8, 0xc8, 0xc8);
const QColor kBand(0xf2, 0xf4, 0xf7);

QFont schrift(double punkte, bool fett = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

}  // namespace

QString vergleichsseiteTitel()
{
    return QCoreApplication::translate("tvd::Vergleich", "Vergleich vorher – nachher");
}

void vergleichChartEinrichten(ChartControl &chart, const Vergleichsseite &s)
{
    chart.setLocale(s.regional.locale());
    const Diagrammbeschreibung d = vergleichDiagramm(s.vergleich, s.einheit);
    diagrammUebertragen(chart, d);
    chart.setAchsentitel(Achse::X, d.xAchsentitel, 9, true);
    chart.setAchsentitel(Achse::Y, d.yAchsentitel, 9, true);
}

void vergleichsseiteZeichnen(QPainter &p, QPaintDevice &geraet, const Vergleichsseite &s)
{
    const double mmX = geraet.logicalDpiX() / 25.4, mmY = geraet.logicalDpiY() / 25.4;
    const double W = geraet.width(), H = geraet.height();
    const double hMm = H / mmY;
    // Sizes follow the sheet as the diagram pages' do: k points on a sheet 200 mm high.
    const auto groesse = [hMm](double k) { return hMm / 200 * k; };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double links = 0.05 * W, rechts = 0.95 * W;
    double y = 0.05 * H;
    p.setPen(kText);
    p.setFont(schrift(groesse(14), true));
    p.drawText(QRectF(links, y, rechts - links, 10 * mmY), Qt::AlignLeft | Qt::AlignTop, s.titel);
    y += QFontMetricsF(p.font(), &geraet).height() + 1 * mmY;
    if (!s.kopf.isEmpty()) {
        p.setFont(schrift(groesse(10)));
        const QFontMetricsF m(p.font(), &geraet);
        p.drawText(QPointF(links, y + m.ascent()), m.elidedText(s.kopf, Qt::ElideRight, rechts - links));
        y += m.height();
    }
    y += 3 * mmY;

    // Each side by its file's name and its period; the full paths stand in
    // the footer.
    Vergleichstabelle t = vergleichTabelle(s.vergleich, s.a, s.b, s.regional, s.einheit);
    p.setFont(schrift(groesse(10)));
    {
        const QFontMetricsF m(p.font(), &geraet);
        for (size_t i = 0; i < 2 && t.zeilen.size() > 1; ++i) {
            const QString seite = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
            const QString text = QStringLiteral("%1: %2, %3")
                                     .arg(seite, QFileInfo(i == 0 ? s.a.datei : s.b.datei).fileName(),
                                          t.zeilen[1][static_cast<qsizetype>(i + 1)]);
            p.drawText(QPointF(links, y + m.ascent()), m.elidedText(text, Qt::ElideMiddle, rechts - links));
            y += m.height();
        }
    }
    y += 2 * mmY;
    // The table without the file and period rows, which the lines above give.
    t.zeilen.erase(t.zeilen.begin(), t.zeilen.begin() + std::min<std::ptrdiff_t>(2, std::ssize(t.zeilen)));
    t.abgeglichenAb -= std::min<size_t>(2, t.abgeglichenAb);
    // The columns are as wide as their texts, the room left over shared in
    // proportion. A table too wide for its part of the sheet takes room from
    // the chart and, beyond that, is set in a smaller size.
    const double tabLinks = links, luft = 1.5 * mmX;
    double tabBreite = 0.6 * W;
    double punkte = groesse(8.5);
    std::array<double, 6> breiten{};
    for (int versuch = 0; versuch < 2; ++versuch) {
        const QFontMetricsF normal(schrift(punkte), &geraet), fett(schrift(punkte, true), &geraet);
        breiten.fill(0);
        for (size_t i = 0; i < breiten.size() && i < static_cast<size_t>(t.kopf.size()); ++i)
            breiten[i] = fett.horizontalAdvance(t.kopf[static_cast<qsizetype>(i)]);
        for (size_t z = 0; z < t.zeilen.size(); ++z) {
            if (z == t.abgeglichenAb)
                continue;
            for (size_t i = 0; i < breiten.size() && i < static_cast<size_t>(t.zeilen[z].size()); ++i)
                breiten[i] = std::max(breiten[i], normal.horizontalAdvance(t.zeilen[z][static_cast<qsizetype>(i)]));
        }
        double summe = 0;
        for (double &b : breiten)
            summe += (b += luft + 0.5 * mmX);
        const double hoechstens = 0.68 * W;
        if (summe <= hoechstens || versuch == 1) {
            tabBreite = std::clamp(summe, tabBreite, hoechstens);
            if (summe > 0)
                for (double &b : breiten)
                    b *= tabBreite / summe;
            break;
        }
        punkte *= hoechstens / summe;
    }
    // The verdict and the notes below it are never cut: their height is set
    // aside first, and a table too tall for the rest draws its rows closer
    // and, beyond that, in a smaller size.
    const QString urteilText = vergleichUrteil(s.vergleich, s.regional, s.einheit);
    const QString hinweisText = t.hinweise.join(QLatin1Char('\n'));
    const auto texthoehe = [&](double punkt, const QString &text) {
        if (text.isEmpty())
            return 0.0;
        return QFontMetricsF(schrift(punkt), &geraet)
            .boundingRect(QRectF(0, 0, rechts - links, 1e9), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
            .height();
    };
    const double textUnten = 0.955 * H;
    const double textOben =
        textUnten - texthoehe(groesse(9), urteilText) - 2 * mmY - texthoehe(groesse(7), hinweisText);
    const double tabelleUnten = textOben - 4 * mmY;
    double zeile = QFontMetricsF(schrift(punkte), &geraet).height() * 1.45;
    const double zeilen = static_cast<double>(t.zeilen.size() + 1);
    if (zeile * zeilen > tabelleUnten - y && tabelleUnten > y) {
        const double hoehe = QFontMetricsF(schrift(punkte), &geraet).height();
        zeile = (tabelleUnten - y) / zeilen;
        if (zeile < hoehe * 1.2)
            punkte *= zeile / (hoehe * 1.2);
    }
    const auto zeileZeichnen = [&](const QStringList &zellen, double oben, bool kopf) {
        const QFontMetricsF m(p.font(), &geraet);
        double x = tabLinks;
        for (size_t i = 0; i < breiten.size() && i < static_cast<size_t>(zellen.size()); ++i) {
            const double b = breiten[i];
            const QString text = m.elidedText(zellen[static_cast<qsizetype>(i)], Qt::ElideMiddle, b - luft);
            const Qt::Alignment ausrichtung = (i == 0 || i == 5) ? Qt::AlignLeft : Qt::AlignRight;
            p.setPen(kopf ? kGrau : kText);
            p.drawText(QRectF(x + 0.5 * mmX, oben, b - luft, zeile), ausrichtung | Qt::AlignVCenter, text);
            x += b;
        }
    };
    p.setFont(schrift(punkte, true));
    zeileZeichnen(t.kopf, y, true);
    p.setFont(schrift(punkte));
    double ty = y + zeile;
    p.setPen(QPen(kLinie, 0.2 * mmY));
    p.drawLine(QPointF(tabLinks, ty), QPointF(tabLinks + tabBreite, ty));
    for (size_t i = 0; i < t.zeilen.size(); ++i) {
        const QStringList &z = t.zeilen[i];
        // The row that opens the matched figures stands out as a band.
        const bool abschnitt = i == t.abgeglichenAb;
        if (abschnitt) {
            p.fillRect(QRectF(tabLinks, ty, tabBreite, zeile), kBand);
            p.setFont(schrift(punkte, true));
            p.setPen(kText);
            p.drawText(QRectF(tabLinks + 0.5 * mmX, ty, tabBreite - mmX, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                       z.value(0));
            p.setFont(schrift(punkte));
        } else {
            zeileZeichnen(z, ty, false);
        }
        ty += zeile;
    }
    p.setPen(QPen(kLinie, 0.2 * mmY));
    p.drawLine(QPointF(tabLinks, ty), QPointF(tabLinks + tabBreite, ty));

    // Both curves on the right, as tall as the table.
    ChartControl chart;
    vergleichChartEinrichten(chart, s);
    const double chartLinks = tabLinks + tabBreite + 0.02 * W;
    // The chart sizes its text by its width, down to a floor: drawn as a
    // small chart 400 units wide and scaled up, the narrow column gets text
    // about as large as the table's.
    const double chartHoehe = std::max(ty - y, std::min(0.45 * H, tabelleUnten - y));
    const QRectF flaeche(chartLinks, y, rechts - chartLinks, chartHoehe);
    const double kVergroesserung = std::max(1.0, flaeche.width() / 400);
    p.save();
    p.translate(flaeche.topLeft());
    p.scale(kVergroesserung, kVergroesserung);
    chart.zeichnen(p, QRectF(0, 0, flaeche.width() / kVergroesserung, flaeche.height() / kVergroesserung));
    p.restore();

    // The verdict across the sheet.
    double vy = std::max(ty, y + chartHoehe) + 4 * mmY;
    p.setPen(kText);
    p.setFont(schrift(groesse(9)));
    const QRectF urteil(links, vy, rechts - links, std::max(textUnten - vy, 0.0));
    QRectF belegt;
    p.drawText(urteil, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, urteilText, &belegt);
    // The table's notes below it, smaller.
    if (!hinweisText.isEmpty()) {
        p.setFont(schrift(groesse(7)));
        p.setPen(kGrau);
        const double hy = belegt.bottom() + 2 * mmY;
        p.drawText(QRectF(links, hy, rechts - links, std::max(0.0, textUnten + 2 * mmY - hy)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, hinweisText);
    }

    p.setFont(schrift(groesse(6)));
    const QFontMetricsF f(p.font(), &geraet);
    p.setPen(kGrau);
    // The files by their names, never their folders: a page is handed on.
    const QString a = QFileInfo(s.a.datei).fileName(), b = QFileInfo(s.b.datei).fileName();
    const QString fuss = s.a.datei == s.b.datei ? a : QStringLiteral("A: %1   B: %2").arg(a, b);
    p.drawText(QPointF(rechts - std::min(f.horizontalAdvance(fuss), rechts - links), 0.96 * H + f.ascent()),
               f.elidedText(fuss, Qt::ElideMiddle, rechts - links));
    p.restore();
}

bool vergleichsseiteZeichnen(QPaintDevice &geraet, const Vergleichsseite &seite)
{
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    vergleichsseiteZeichnen(p, geraet, seite);
    return p.end();
}

}  // namespace tvd
