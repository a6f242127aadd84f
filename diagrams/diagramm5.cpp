#include "diagramm5.h"

#include "datentabelle.h"
#include "statistik.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace tvd {

Diagramm5Texte Diagramm5Texte::anwenden(const QString &einheit)
{
    Diagramm5Texte t;
    t.kopf = QCoreApplication::translate("Startfenster", ">Vx    |>Geschw. ");
    t.achseX = QCoreApplication::translate(
                   "Startfenster", "Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1")
                   .arg(einheit);
    t.achseY = QCoreApplication::translate("Startfenster", "Geschwindigkeit (%1)").arg(einheit);
    t.kategorienname = t.kopf.section(QLatin1Char('|'), 0, 0).remove(QLatin1Char('>')).trimmed() + QStringLiteral(" (%)");
    return t;
}

Diagramm5Ergebnis diagramm5Erstellen(const Datentabelle &tabelle, const Diagramm5Eingabe &eingabe,
                                     const Fortschritt &fortschritt)
{
    Diagramm5Ergebnis e;
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    if (zeilen.empty())
        return e;
    if (fortschritt)
        fortschritt(0);

    // The record at rank r of the table sorted by V1 has the smallest V1 whose
    // cumulative count reaches r: a histogram gives every rank without moving
    // a record.
    std::array<int64_t, 256> haeufigkeit{};
    for (const Datensatz &d : zeilen)
        ++haeufigkeit[d.v1];
    const int64_t m = static_cast<int64_t>(zeilen.size());

    e.tabelle.zeilen.reserve(101);
    e.tabelle.zeilen.push_back({QStringLiteral("0"), QStringLiteral("0")});
    Diagrammbeschreibung &c = e.diagramm;
    // The point at 0 % stays empty: the curve starts at 1 %.
    c.werte.assign(1, std::vector<std::optional<double>>(101));
    c.zeilenbeschriftungen.append(QStringLiteral("0"));
    int v = 0;
    int64_t kumuliert = haeufigkeit[0];
    for (int x = 1; x <= 100; ++x) {
        if (fortschritt)
            fortschritt(x);
        // Ranks grow with x, so the speed only ever moves up.
        const int64_t rang = perzentilRang(x, m);
        while (kumuliert < rang && v < 255)
            kumuliert += haeufigkeit[static_cast<size_t>(++v)];
        const QString anteil = QString::number(x);
        e.tabelle.zeilen.push_back({anteil, QString::number(v)});
        c.zeilenbeschriftungen.append(anteil);
        c.werte[0][static_cast<size_t>(x)] = static_cast<double>(v);
    }

    e.tabelle.kopf = eingabe.texte.kopf;
    c.art = eingabe.dreiD ? Diagrammart::Linie3D : Diagrammart::Linie2D;
    c.rotation = 30;
    c.elevation = 20;
    c.labelsAnTicks = true;
    c.reihennamen = {QString()};
    c.kategorienProTick = 5;
    c.kategorienProLabel = 10;
    c.linienbreiten = {eingabe.dreiD ? 40 : 30};
    // The speed below which x % of the vehicles stay: the Vx of every x.
    c.groessen = {Messgroesse::Vx};
    c.kategorienname = eingabe.texte.kategorienname;
    c.xAchsentitel = eingabe.texte.achseX;
    c.yAchsentitel = eingabe.texte.achseY;
    e.gebaut = true;
    return e;
}

}  // namespace tvd
