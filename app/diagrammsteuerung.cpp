#include "diagrammsteuerung.h"

#include "auswertung.h"
#include "diagramm_texte.h"
#include "diagrammfenster.h"
#include "interaktion.h"
#include "texte.h"

namespace tvd {

Diagrammsteuerung::Diagrammsteuerung(Auswertung &auswertung, Interaktion &interaktion, const StartfensterTexte &texte,
                                     Ansicht ansicht)
    : m_auswertung(auswertung),
      m_interaktion(interaktion),
      m_texte(texte),
      m_ansicht(std::move(ansicht))
{
}

Diagrammsteuerung::~Diagrammsteuerung()
{
    for (const QPointer<Diagrammfenster> &f : m_fenster)
        delete f.data();
}

void Diagrammsteuerung::spracheAnwenden()
{
    for (size_t i = 0; i < m_fenster.size(); ++i) {
        if (Diagrammfenster *f = m_fenster[i]) {
            f->Sprache_Diagramm();
            f->Sprache_Statistik();
            Gebaut &g = m_gebaut[i];
            diagrammtexteAnwenden(g.diagramm, g.auftrag);
            f->setDiagramm(g.diagramm);
        }
    }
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

    // The builder reads a copy that shares the records. After Diagram 5 the
    // records stand in date-and-time order, as users of the program know it;
    // the builder itself only reads them, so the copy is sorted after it.
    auto kopie = std::make_shared<Auswertung>(m_auswertung.arbeitskopie());
    auto r = std::make_shared<Diagrammergebnis>();
    m_ansicht.imHintergrund(
        m_texte.diagrammFortschritt,
        [kopie, r, a](const Fortschritt &fortschritt) {
            *r = diagrammBauen(kopie->tabelle(), a, fortschritt);
            if (a.nummer == 5)
                kopie->tabelleNachDatumZeitSortieren();
        },
        [this, kopie, r, a] {
            for (int i = 0; i < r->beeps; ++i)
                m_interaktion.beep();
            if (r->gebaut) {
                m_ansicht.datenZeigen(r->tabelle.kopf, std::move(r->tabelle.zeilen), r->tabelle.spaltenbreiten);
                zeigen(a, r->diagramm);
            }
            // The sorted records, and the spare rows the copy took.
            m_auswertung.uebernehmen(std::move(*kopie));
        });
}

void Diagrammsteuerung::zeigen(const Diagrammauftrag &a, const Diagrammbeschreibung &d)
{
    const int n = a.nummer;
    const QString &einheit = a.einheit;
    const int prozent = a.prozent;
    m_gebaut[static_cast<size_t>(n - 1)] = {a, d};
    QPointer<Diagrammfenster> &f = m_fenster[static_cast<size_t>(n - 1)];
    const bool neu = f.isNull();
    // A window of its own, not tied to the main window: it can stand behind it.
    if (neu)
        f = new Diagrammfenster(n, m_interaktion, einheit, prozent);
    // A window built again follows the percentage of this order.
    f->setProzent(prozent);
    // The window keeps what it was built from, whatever is loaded later.
    const FilterWerte &w = m_auswertung.filterwerte();
    f->setZeitraum(diagrammZeitraum(m_auswertung.regional(), w.startdatum, w.startzeit, w.enddatum, w.endzeit));
    const Statistikanzeige &s = m_auswertung.statistik();
    f->setStatistik(s.anzahl, s.vd, s.vx, s.vmax);
    f->setDateiname(m_auswertung.datei());
    if (m_ansicht.letzterOrdner)
        f->setAusweichordner(m_ansicht.letzterOrdner());
    f->setKopf(m_auswertung.diagrammvorgaben().kopf);
    f->chart().setLocale(m_auswertung.regional().locale());
    f->setDiagramm(d);
    if (neu) {
        // Maximized the first time, then where the user left it.
        if (m_ansicht.platzGeben && m_ansicht.platzGeben(*f))
            f->show();
        else
            f->showMaximized();
    } else {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

}  // namespace tvd
