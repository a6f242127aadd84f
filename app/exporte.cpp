/*
 * Carries out the three exports in the same steps: ask for the target, copy the table, and pass
 * schreiben() a function that writes to a device. That function runs on a worker and uses only
 * what it captured by value or shared pointer; whatever touches the window waits for the closing
 * callback on the window's thread. Results travel from one to the other in small shared holders.
 */
#include "exporte.h"

#include "allgemein.h"
#include "auswertung.h"
#include "datensatz_export.h"
#include "interaktion.h"
#include "sicher_schreiben.h"
#include "speed_report.h"
#include "texte.h"
#include "zieldatei.h"

#include <QIODevice>

namespace tvd {

// The references are kept, and callbacks of a running export use this object, so both it and what
// it refers to must outlive that export.
Exporte::Exporte(Auswertung &auswertung, Interaktion &interaktion, ExportAnzeige &anzeige,
                 const StartfensterTexte &texte, Ordnerablage letzterOrdner, QWidget *eltern)
    : m_auswertung(auswertung), m_interaktion(interaktion), m_anzeige(anzeige), m_texte(texte),
      m_letzterOrdner(std::move(letzterOrdner)), m_eltern(eltern)
{
}

std::optional<QString> Exporte::Exportdatei_waehlen()
{
    // The data file's name with ".txt", beside it; without a file just ".txt".
    const QString datei = m_auswertung.datei();
    // Cuts exactly four characters, a dot and three letters: "mai.tvd" becomes "mai.txt".
    return dateiWaehlen(datei.size() > 4 ? datei.chopped(4) + QLatin1String(".txt") : QStringLiteral(".txt"),
                        m_texte.exportFilter);
}

std::optional<QString> Exporte::dateiWaehlen(QString vorschlag, const QString &filter)
{
    return zieldateiWaehlen(m_interaktion, m_eltern, m_letzterOrdner,
                            {std::move(vorschlag), filter, m_texte.ueberschreibenVor, m_texte.ueberschreibenNach});
}

void Exporte::schreiben(const QString &pfad, std::function<bool(QIODevice &, const Fortschritt &)> schreiber,
                       std::function<void()> danach)
{
    struct Ausgang {
        bool ok = false;
        QString fehler;
    };
    // Shared because both functions outlive this call. The worker fills it before melden reads it
    // on the window's thread, so it needs no lock.
    auto ausgang = std::make_shared<Ausgang>();
    const auto melden = [this, pfad, ausgang, danach] {
        if (danach)
            danach();
        // With neither success nor an error text, as after a stop before the writer ran, the user
        // is told nothing. The two-string arg() fills both places in one pass, so a "%2" within
        // the path stays as it is.
        if (ausgang->ok)
            m_anzeige.geschrieben(pfad);
        else if (!ausgang->fehler.isEmpty())
            m_interaktion.meldung(m_eltern, m_texte.schreibfehler.arg(pfad, ausgang->fehler), QString(),
                                  Interaktion::Symbol::Fehler);
    };
    m_anzeige.imHintergrund(
        m_texte.exportFortschritt,
        [pfad, schreiber = std::move(schreiber), ausgang](const Fortschritt &fortschritt) {
            ausgang->ok = sicherSchreiben(
                pfad, [&](QIODevice &d) { return schreiber(d, fortschritt); }, &ausgang->fehler);
        },
        melden,
        // Stopped while writing, the target is left as it was; a file the
        // worker had finished before is there all the same and named.
        melden);
}

void Exporte::alle_expo()
{
    const auto pfad = Exportdatei_waehlen();
    if (!pfad)
        return;
    // A copy that shares the records: the window may load another file meanwhile.
    auto tabelle = std::make_shared<const Datentabelle>(m_auswertung.tabelle());
    // This writer makes no progress calls, and those are where a stop takes effect: once begun,
    // the file is written to its end.
    schreiben(*pfad, [tabelle](QIODevice &d, const Fortschritt &) { return alleExportSchreiben(*tabelle, d); });
}

void Exporte::gefilterte_expo()
{
    // Tested before the prompt, so that no target is asked for when there is nothing to write.
    if (m_auswertung.tabelle().istLeer())
        return;
    const auto pfad = Exportdatei_waehlen();
    if (!pfad)
        return;
    auto tabelle = std::make_shared<const Datentabelle>(m_auswertung.tabelle());
    // The headings are fixed now, in the language of the request, and match the copied table.
    const Spaltenkopf kopf = m_texte.spaltenkopf(tabelle->istBidirektional());
    schreiben(
        *pfad,
        [tabelle, kopf](QIODevice &d, const Fortschritt &fortschritt) {
            return gefilterteExportSchreiben(*tabelle, kopf, d, fortschritt);
        },
        [this] { m_anzeige.datensaetzeZeigen(); });
}

void Exporte::SpeedReport(const QString &v1, const QString &v2, const QString &sl1)
{
    if (m_auswertung.tabelle().istLeer())
        return;
    const auto pfad = Exportdatei_waehlen();
    if (!pfad)
        return;
    // The parameters are gathered before the worker starts, so a filter changed meanwhile does not
    // reach this report.
    ReportParameter p = berichtParameter(m_texte, v1, v2, sl1);
    p.verlaubt = m_auswertung.verlaubt();
    p.p = m_auswertung.x();
    p.startdatum = m_auswertung.filterwerte().startdatum;
    p.enddatum = m_auswertung.filterwerte().enddatum;
    auto tabelle = std::make_shared<const Datentabelle>(m_auswertung.tabelle());
    // The worker only counts the beeps; the closing callback sounds them. A report stopped before
    // its end leaves the count at 0.
    auto beeps = std::make_shared<int>(0);
    schreiben(
        *pfad,
        [tabelle, p, regional = m_auswertung.regional(), beeps](QIODevice &d, const Fortschritt &fortschritt) {
            // The tvd:: is needed: inside this method the plain name finds the member function
            // first.
            const ReportErgebnis bericht = tvd::SpeedReport(*tabelle, p, regional, fortschritt);
            *beeps = bericht.beeps;
            // The report is complete in memory before this one write. A short count, or -1 on an
            // error, makes the writer return false.
            return d.write(bericht.text) == bericht.text.size();
        },
        [this, beeps] {
            m_anzeige.datensaetzeZeigen();
            for (int i = 0; i < *beeps; ++i)
                m_interaktion.beep();
        });
}

}  // namespace tvd
