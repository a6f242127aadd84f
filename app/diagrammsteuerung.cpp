#include "diagrammsteuerung.h"

#include "auswertung.h"
#include "diagramm_texte.h"
#include "diagrammfenster.h"
#include "exporte.h"
#include "interaktion.h"
#include "texte.h"

namespace tvd {

Diagrammsteuerung::Diagrammsteuerung(Auswertung &auswertung, Interaktion &interaktion, ExportAnzeige &anzeige,
                                     const StartfensterTexte &texte, Ansicht ansicht)
    : m_auswertung(auswertung),
      m_interaktion(interaktion),
      m_anzeige(anzeige),
      m_texte(texte),
      m_ansicht(std::move(ansicht))
{
}

Diagrammsteuerung::~Diagrammsteuerung()
{
    for (const QPointer<Diagrammfenster> &f : m_fenster)
        delete f.data();
}

Diagrammfenster *Diagrammsteuerung::fenster(int n) const
{
    return n >= 1 && n <= 6 ? m_fenster[static_cast<size_t>(n - 1)].data() : nullptr;
}

Diagrammauftrag Diagrammsteuerung::auftrag(int n, const QString &einheit) const
{
    Diagrammauftrag a;
    a.nummer = n;
    const Diagrammvorgaben &v = m_auswertung.diagrammvorgaben();
    if (n <= static_cast<int>(v.intervalle.size()))
        a.intervall = v.intervalle[static_cast<size_t>(n - 1)];
    if (n <= static_cast<int>(v.dreiD.size()))
        a.dreiD = v.dreiD[static_cast<size_t>(n - 1)];
    a.prozent = m_auswertung.x();
    a.startdatum = m_auswertung.filterwerte().startdatum;
    a.enddatum = m_auswertung.filterwerte().enddatum;
    // A label spacing the chart refuses leaves the one it has.
    if (const Diagrammfenster *f = fenster(n))
        a.kategorienProLabelBisher = f->chart().kategorienProLabel();
    a.einheit = einheit;
    a.regional = m_auswertung.regional();
    return a;
}

void Diagrammsteuerung::erstellen(int n, const QString &einheit)
{
    if (m_auswertung.tabelle().istLeer())
        return;
    const Diagrammauftrag a = auftrag(n, einheit);
    // Refused before the progress display, which a running site report may own.
    if (!m_ansicht.eingabeAnnehmen(n, diagrammauftragPruefen(a)))
        return;

    m_anzeige.arbeitBeginnen(m_texte.diagrammFortschritt);
    Diagrammergebnis r = diagrammBauen(m_auswertung.tabelle(), a, [this](int p) { m_anzeige.fortschritt(p); });
    for (int i = 0; i < r.beeps; ++i)
        m_interaktion.beep();
    if (r.gebaut) {
        m_ansicht.datenZeigen(r.tabelle.kopf, std::move(r.tabelle.zeilen), r.tabelle.spaltenbreiten);
        zeigen(n, r.diagramm, einheit);
    }
    m_anzeige.arbeitBeenden();
    if (n == 5) {
        // After Diagram 5 the records stand in date-and-time order, as users
        // of the program know it; the builder itself only reads them.
        m_auswertung.tabelleNachDatumZeitSortieren();
    }
}

void Diagrammsteuerung::zeigen(int n, const Diagrammbeschreibung &d, const QString &einheit)
{
    QPointer<Diagrammfenster> &f = m_fenster[static_cast<size_t>(n - 1)];
    const bool neu = f.isNull();
    // A window of its own, not tied to the main window: it can stand behind it.
    if (neu)
        f = new Diagrammfenster(n, m_interaktion, einheit, m_auswertung.x());
    // The window keeps what it was built from, whatever is loaded later.
    const FilterWerte &w = m_auswertung.filterwerte();
    f->setZeitraum(diagrammZeitraum(m_auswertung.regional(), w.startdatum, w.startzeit, w.enddatum, w.endzeit));
    const Statistikanzeige &s = m_auswertung.statistik();
    f->setStatistik(s.anzahl, s.vd, s.vx, s.vmax);
    f->setDateiname(m_auswertung.datei());
    f->setKopf(m_auswertung.diagrammvorgaben().kopf);
    f->chart().setLocale(m_auswertung.regional().locale());
    f->setDiagramm(d);
    if (neu) {
        f->showMaximized();
    } else {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

}  // namespace tvd
