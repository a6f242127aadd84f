/*
 * Runs the exports of the evaluation's records to text files. Each one asks for a target path
 * first and stops without a trace when none comes back. The file itself goes through schreiben(),
 * which reports success to the display and failure to the user. The filtered export calculates
 * while it writes, whereas the speed report is finished in memory before its file is opened.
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

// Apart from the folder store, only references and a plain pointer are kept, so those objects must
// outlive this one.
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
    // Exactly four characters are cut, a dot and three letters: "C:/d/a.dat" becomes "C:/d/a.txt".
    return dateiWaehlen(datei.size() > 4 ? datei.chopped(4) + QLatin1String(".txt") : QStringLiteral(".txt"),
                        m_texte.exportFilter);
}

std::optional<QString> Exporte::dateiWaehlen(QString vorschlag, const QString &filter)
{
    return zieldateiWaehlen(m_interaktion, m_eltern, m_letzterOrdner,
                            {std::move(vorschlag), filter, m_texte.ueberschreibenVor, m_texte.ueberschreibenNach});
}

bool Exporte::schreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiber)
{
    QString fehler;
    if (sicherSchreiben(pfad, schreiber, &fehler)) {
        m_anzeige.geschrieben(pfad);
        return true;
    }
    // alle_expo() never began any work and SpeedReport() has already ended its own, so
    // arbeitBeenden() must cope with a call when nothing is running.
    m_anzeige.arbeitBeenden();
    // The two-argument arg() fills both places in one pass, so a "%2" within the path is not taken
    // for the error text.
    m_interaktion.meldung(m_eltern, m_texte.schreibfehler.arg(pfad, fehler), QString(), Interaktion::Symbol::Fehler);
    return false;
}

void Exporte::alle_expo()
{
    const auto pfad = Exportdatei_waehlen();
    if (!pfad)
        return;
    const Datentabelle &tabelle = m_auswertung.tabelle();
    schreiben(*pfad, [&tabelle](QIODevice &d) { return alleExportSchreiben(tabelle, d); });
}

void Exporte::gefilterte_expo()
{
    const Datentabelle &tabelle = m_auswertung.tabelle();
    if (tabelle.istLeer())
        return;
    const auto pfad = Exportdatei_waehlen();
    if (!pfad)
        return;
    // Begun only after the prompt, so giving up leaves no progress display behind.
    m_anzeige.arbeitBeginnen(m_texte.exportFortschritt);
    const Spaltenkopf kopf = m_texte.spaltenkopf(tabelle.istBidirektional());
    const bool ok = schreiben(*pfad, [this, &tabelle, &kopf](QIODevice &d) {
        return gefilterteExportSchreiben(tabelle, kopf, d, [this](int p) { m_anzeige.fortschritt(p); });
    });
    // On failure schreiben() has already ended the work.
    if (ok)
        m_anzeige.arbeitBeenden();
    m_anzeige.datensaetzeZeigen();
}

void Exporte::SpeedReport(const QString &v1, const QString &v2, const QString &sl1)
{
    if (m_auswertung.tabelle().istLeer())
        return;
    const auto pfad = Exportdatei_waehlen();
    if (!pfad)
        return;
    m_anzeige.arbeitBeginnen(m_texte.exportFortschritt);
    ReportParameter p = berichtParameter(m_texte, v1, v2, sl1);
    p.verlaubt = m_auswertung.verlaubt();
    p.p = m_auswertung.x();
    p.startdatum = m_auswertung.filterwerte().startdatum;
    p.enddatum = m_auswertung.filterwerte().enddatum;
    // The tvd:: is needed: inside this method the plain name finds the member function, not the
    // free one.
    const ReportErgebnis bericht = tvd::SpeedReport(m_auswertung.tabelle(), p, m_auswertung.regional(),
                                                    [this](int pr) { m_anzeige.fortschritt(pr); });
    m_anzeige.datensaetzeZeigen();
    m_anzeige.arbeitBeenden();
    for (int i = 0; i < bericht.beeps; ++i)
        m_interaktion.beep();
    // A short write counts as failure, as the number of bytes written must equal the whole text.
    schreiben(*pfad, [&bericht](QIODevice &d) { return d.write(bericht.text) == bericht.text.size(); });
}

}  // namespace tvd
