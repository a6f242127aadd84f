/*
 * Turns a numbered diagram order into a call of the matching builder and brings the builders'
 * different results into one common form. diagrammBauen runs diagrammauftragPruefen first, and a
 * refused order returns with its error before any builder is called. Check and build take the
 * interval from the same helper, so the text that was checked is the text that is built with.
 * diagrammtexteAnwenden works later on a finished description and needs no table.
 */
#include "diagrammauftrag.h"

#include "datentabelle.h"
#include "diagramm1.h"
#include "diagramm2.h"
#include "diagramm3.h"
#include "diagramm4.h"
#include "diagramm5.h"
#include "diagramm6.h"
#include "texte.h"

namespace tvd {

namespace {

// The interval texts of the panels, and their defaults where the order sets none.
QString intervallText(const Diagrammauftrag &a)
{
    // Only an unset interval falls back to the default; a text that is set but empty goes on to
    // the check as it is.
    switch (a.nummer) {
    case 1:
        return a.intervall.value_or(Diagramm1Eingabe().intervall);
    case 2:
        return a.intervall.value_or(Diagramm2Eingabe().klassenbreite);
    case 3:
        return a.intervall.value_or(Diagramm3Eingabe().intervall);
    case 4:
        return a.intervall.value_or(Diagramm4Eingabe().intervall);
    default:
        return {};
    }
}

// Used by both the check and the build, so the row bound is tested on exactly the input the
// builder gets.
Diagramm4Eingabe diagramm4Eingabe(const Diagrammauftrag &a)
{
    Diagramm4Eingabe e;
    e.intervall = intervallText(a);
    e.dreiD = a.dreiD;
    e.startdatum = a.startdatum;
    e.enddatum = a.enddatum;
    e.kategorienProLabelBisher = a.kategorienProLabelBisher;
    e.texte = Diagramm4Texte::anwenden(a.einheit);
    e.regional = a.regional;
    return e;
}

// Works for any builder result with the members gebaut, beeps, tabelle and diagramm. The tables
// are moved out of r, which the callers pass as a temporary. fehler keeps its default, Keiner.
template <typename Ergebnis>
Diagrammergebnis uebernehmen(Ergebnis &&r)
{
    Diagrammergebnis e;
    e.gebaut = r.gebaut;
    e.beeps = r.beeps;
    e.tabelle = std::move(r.tabelle);
    e.diagramm = std::move(r.diagramm);
    return e;
}

}  // namespace

QString Diagrammeingabefehler::meldung(const StartfensterTexte &texte) const
{
    switch (art) {
    case Art::Intervall:
        return texte.intervallUngueltig;
    case Art::Klassenbreite:
        return texte.klassenbreiteUngueltig;
    case Art::ZuVieleZeilen:
        // This message was composed during the check and is returned as it stands; the other two
        // are looked up in texte.
        return zuVieleZeilen;
    case Art::Keiner:
        break;
    }
    return {};
}

Diagrammeingabefehler diagrammauftragPruefen(const Diagrammauftrag &auftrag)
{
    Diagrammeingabefehler f;
    switch (auftrag.nummer) {
    case 1:
    case 3:
        if (!intervallLesen(intervallText(auftrag)))
            f.art = Diagrammeingabefehler::Art::Intervall;
        break;
    case 2:
        if (!klassenbreiteLesen(intervallText(auftrag), auftrag.regional))
            f.art = Diagrammeingabefehler::Art::Klassenbreite;
        break;
    case 4:
        if (!intervallLesen(intervallText(auftrag))) {
            f.art = Diagrammeingabefehler::Art::Intervall;
        } else {
            // The row count needs a readable interval, so this runs only after the interval has
            // passed. At one minute a day takes 1440 rows: 694 days need 999,360 and pass, 695
            // days need 1,000,800 and are refused.
            f.zuVieleZeilen = diagramm4ZuVieleZeilen(diagramm4Eingabe(auftrag));
            if (!f.zuVieleZeilen.isEmpty())
                f.art = Diagrammeingabefehler::Art::ZuVieleZeilen;
        }
        break;
    // Diagrams 5 and 6 have nothing to check. A number outside 1 … 6 passes here too and ends in
    // the default branch of diagrammBauen.
    default:
        break;
    }
    return f;
}

Diagrammergebnis diagrammBauen(const Datentabelle &tabelle, const Diagrammauftrag &auftrag,
                               const Fortschritt &fortschritt)
{
    // The refused result carries only the error: gebaut stays false and the table stays empty.
    if (Diagrammeingabefehler f = diagrammauftragPruefen(auftrag); f.ungueltig()) {
        Diagrammergebnis e;
        e.fehler = std::move(f);
        return e;
    }
    switch (auftrag.nummer) {
    case 1: {
        Diagramm1Eingabe e;
        e.intervall = intervallText(auftrag);
        e.dreiD = auftrag.dreiD;
        e.prozent = auftrag.prozent;
        e.texte = Diagramm1Texte::anwenden(auftrag.einheit);
        e.regional = auftrag.regional;
        return uebernehmen(diagramm1Erstellen(tabelle, e, fortschritt));
    }
    case 2: {
        Diagramm2Eingabe e;
        e.klassenbreite = intervallText(auftrag);
        e.dreiD = auftrag.dreiD;
        e.texte = Diagramm2Texte::anwenden(auftrag.einheit);
        e.regional = auftrag.regional;
        return uebernehmen(diagramm2Erstellen(tabelle, e, fortschritt));
    }
    case 3: {
        Diagramm3Eingabe e;
        e.intervall = intervallText(auftrag);
        e.dreiD = auftrag.dreiD;
        e.texte = Diagramm3Texte::anwenden(auftrag.einheit);
        e.regional = auftrag.regional;
        return uebernehmen(diagramm3Erstellen(tabelle, e, fortschritt));
    }
    case 4:
        return uebernehmen(diagramm4Erstellen(tabelle, diagramm4Eingabe(auftrag), fortschritt));
    case 5: {
        Diagramm5Eingabe e;
        e.dreiD = auftrag.dreiD;
        e.texte = Diagramm5Texte::anwenden(auftrag.einheit);
        e.regional = auftrag.regional;
        return uebernehmen(diagramm5Erstellen(tabelle, e, fortschritt));
    }
    case 6: {
        Diagramm6Eingabe e;
        e.prozent = auftrag.prozent;
        e.texte = Diagramm6Texte::anwenden(auftrag.einheit);
        e.regional = auftrag.regional;
        return uebernehmen(diagramm6Erstellen(tabelle, e, fortschritt));
    }
    // An unknown number gives gebaut false with no error set, the same picture as an empty table.
    default:
        return {};
    }
}

void diagrammtexteAnwenden(Diagrammbeschreibung &d, const Diagrammauftrag &auftrag)
{
    // The text structs are unrelated types that share only the member names achseX and achseY, so
    // the lambda is generic.
    const auto achsen = [&d](const auto &texte) {
        d.xAchsentitel = texte.achseX;
        d.yAchsentitel = texte.achseY;
    };
    switch (auftrag.nummer) {
    case 1:
        // Diagrams 1 and 6 also take the percentage, so the order must still hold the one the
        // diagram was built with; otherwise the names would no longer match the figures.
        diagramm1Beschriften(d, Diagramm1Texte::anwenden(auftrag.einheit), auftrag.prozent);
        break;
    case 2:
        achsen(Diagramm2Texte::anwenden(auftrag.einheit));
        break;
    case 3:
        achsen(Diagramm3Texte::anwenden(auftrag.einheit));
        break;
    case 4:
        achsen(Diagramm4Texte::anwenden(auftrag.einheit));
        break;
    case 5:
        achsen(Diagramm5Texte::anwenden(auftrag.einheit));
        break;
    case 6:
        diagramm6Beschriften(d, Diagramm6Texte::anwenden(auftrag.einheit), auftrag.prozent);
        break;
    default:
        break;
    }
}

}  // namespace tvd
