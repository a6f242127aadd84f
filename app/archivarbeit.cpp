/*
 * Turns each library task into a plain function on an open Archiv: listing sites, adding files,
 * writing a deployment back to disk, reading the overview and exporting the sites. Failures come
 * back in the result or as text in fehler, so no function here needs a widget. The last three
 * functions touch no library at all: they decide on records or state already read, namely the
 * order of a comparison, the report details and the actions on offer.
 */
#include "archivarbeit.h"

#include "archiv_export.h"
#include "archivmodelle.h"
#include "auswertung.h"
#include "sicher_schreiben.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tvd {

Stellenliste stellenLesen(Archiv &archiv, const QString &suche)
{
    Stellenliste l;
    l.alle = archiv.messstellen();
    const QString s = suche.trimmed();
    // The search is trimmed first, so blanks alone count as no search and the full list is reused
    // without a second query.
    l.gefunden = s.isEmpty() ? l.alle : archiv.messstellen(s);
    return l;
}

void ablegen(Archiv &archiv, const Messstellenangabe &angabe, const QStringList &pfade, const Fortschritt &fortschritt,
             Ablageergebnis &ergebnis)
{
    int64_t stelle = angabe.stelle.id;
    if (stelle == 0 || angabe.stelleGeaendert) {
        const std::optional<int64_t> id = archiv.messstelleSpeichern(angabe.stelle);
        if (!id) {
            ergebnis.stellenfehler = archiv.fehler();
            return;
        }
        stelle = *id;
    }
    // Set before the first file, so a run stopped inside the loop still tells which site its files
    // went to.
    ergebnis.stelle = stelle;
    const auto n = static_cast<int>(pfade.size());
    for (int i = 0; i < n; ++i) {
        // Called before the file is read: four files give 0, 25, 50 and 75, and the 100 follows
        // after the loop. With no files the loop never runs, so n is not 0 in the division.
        if (fortschritt)
            fortschritt(i * 100 / n);
        Ablage a;
        a.pfad = pfade[i];
        QString grund;
        const std::optional<QByteArray> bytes = datendateiLesen(a.pfad, grund);
        if (!bytes) {
            a.ergebnis = Ablage::Ergebnis::Unlesbar;
            a.grund = grund;
        } else if (const auto h = archiv.einsatzHinzufuegen(stelle, *bytes, QFileInfo(a.pfad).fileName(), angabe.modus,
                                                            angabe.einsatzNotiz)) {
            a.ergebnis = h->neu ? Ablage::Ergebnis::Neu : Ablage::Ergebnis::SchonDa;
            a.einsatz = h->id;
        } else {
            a.ergebnis = Ablage::Ergebnis::Abgelehnt;
            a.grund = archiv.fehler();
        }
        ergebnis.dateien.push_back(std::move(a));
    }
    if (fortschritt)
        fortschritt(100);
}

std::optional<QString> einsatzAuslagern(Archiv &archiv, int64_t einsatz, const QString &ordner, QString &fehler)
{
    const std::optional<Einsatz> e = archiv.einsatz(einsatz);
    // A missing deployment and missing bytes end in the same branch below.
    const std::optional<QByteArray> bytes = e ? archiv.einsatzBytes(einsatz) : std::nullopt;
    if (!bytes) {
        fehler = archiv.fehler();
        return std::nullopt;
    }
    // A folder per deployment: two files of the same name do not meet.
    const QString ziel = QDir(ordner).filePath(QString::number(einsatz));
    if (!QDir().mkpath(ziel)) {
        fehler = QDir::toNativeSeparators(ziel);
        return std::nullopt;
    }
    // fileName() drops a folder part of the stored name; deployment 12 without a name becomes
    // 12.TVD.
    const QString name = e->dateiname.isEmpty() ? QStringLiteral("%1.TVD").arg(einsatz) : QFileInfo(e->dateiname).fileName();
    const QString pfad = QDir(ziel).filePath(name);
    if (!sicherSchreiben(pfad, [&bytes](QIODevice &d) { return d.write(*bytes) == bytes->size(); }, &fehler))
        return std::nullopt;
    return pfad;
}

Uebersichtsergebnis uebersichtLesen(Archiv &archiv, std::optional<int> jahr, bool jahrWaehlen)
{
    Uebersichtsergebnis u;
    // Replaces the jahr passed in: last days in 2021 and 2023 give 2023. Deployments without a
    // valid last day are skipped; if none is left, the current year is used.
    if (jahrWaehlen) {
        std::optional<int> letztes;
        for (const Einsatz &e : archiv.einsaetze()) {
            if (const QDate bis = tagVon(e.letzter); bis.isValid())
                letztes = std::max(letztes.value_or(bis.year()), bis.year());
        }
        jahr = letztes.value_or(QDate::currentDate().year());
    }
    u.jahr = jahr;
    u.zeilen = jahr ? archiv.uebersicht(QDate(*jahr, 1, 1), QDate(*jahr, 12, 31)) : archiv.uebersicht();
    return u;
}

bool stellenExportieren(Archiv &archiv, Stellenformat format, const QString &pfad, QString &fehler)
{
    const std::vector<Stellenstand> staende = stellenstaende(archiv);
    const QByteArray bytes = format == Stellenformat::Csv ? stellenCsv(staende) : stellenGeojson(staende);
    return sicherSchreiben(pfad, [&bytes](QIODevice &d) { return d.write(bytes) == bytes.size(); }, &fehler);
}

std::pair<Einsatz, Einsatz> vergleichsfolge(const Einsatz &x, const Einsatz &y)
{
    if (x.modus != y.modus)
        return x.modus == Einsatzmodus::Verdeckt ? std::pair{x, y} : std::pair{y, x};
    // A missing start counts as 0. Equal starts are settled by the smaller id, so the order of the
    // arguments does not matter.
    const int64_t ex = x.erster.value_or(0), ey = y.erster.value_or(0);
    return ex < ey || (ex == ey && x.id < y.id) ? std::pair{x, y} : std::pair{y, x};
}

Standortangaben standortangaben(const Messstelle &m, const Einsatz &e)
{
    Standortangaben s;
    s.ort = m.ort.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.ort;
    s.richtungPlus = m.richtungPlus;
    s.richtungMinus = m.richtungMinus;
    s.modus = e.modus == Einsatzmodus::Verdeckt ? Standortangaben::Modus::Verdeckt : Standortangaben::Modus::Anzeige;
    // The deployment's own note wins; the site's note only fills the gap.
    s.notiz = e.notiz.isEmpty() ? m.notiz : e.notiz;
    return s;
}

Archivaktionen archivaktionen(const Archivzustand &z)
{
    Archivaktionen a;
    if (!z.offen)
        return a;
    a.aktuelleDatei = z.hauptdatei;
    a.dateien = true;
    a.oeffnen = z.einsaetze == 1;
    // With several deployments selected nothing can be edited; with none, the chosen site is.
    a.bearbeiten = z.einsaetze == 1 || (z.einsaetze == 0 && z.stelle);
    a.entfernen = z.einsaetze > 0 || z.stelle;
    a.standortbericht = z.einsaetze == 1;
    a.vergleichen = z.einsaetze == 2;
    a.drucken = z.uebersicht;
    a.exportieren = true;
    return a;
}

}  // namespace tvd
