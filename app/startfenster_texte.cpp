// The main window's texts in the current language.
#include "startfenster.h"

#include "archivfenster.h"
#include "raster.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace tvd {

// Puts the main window's texts into the current language and unit. It replaces m_texte first,
// because the chart titles, the diagram text, the legend and the grid heading are read from it
// further down. Most controls are reached by object name, the tool bar actions and Erstellen
// buttons through member arrays, and child windows that exist are told to change their own texts.
// namenSetzen() then supplies the names for screen readers. rasterbreiteSetzen() comes last, since
// the headings it measures change with the language.
void Startfenster::Sprache_Startfenster()
{
    // A site text the user typed stays; only the template follows the language and unit.
    const QString alteVorlage = m_texte.diagrammtextVorlage;
    // alteVorlage has to be copied before this assignment; afterwards the old template is gone and
    // can no longer be told apart from typed text.
    m_texte = StartfensterTexte::anwenden(m_einst.einheit);
    const QString &einheit = m_einst.einheit;
    // The types are tried in turn and the first object of that name wins; a name that matches none
    // of them is passed over silently. QAbstractButton covers push buttons and check boxes alike.
    // The names go through fromUtf8 because some, such as "Öffnen", contain umlauts.
    const auto setze = [this](const char *name, const QString &text) {
        const QString n = QString::fromUtf8(name);
        if (auto *a = findChild<QAction *>(n))
            a->setText(text);
        else if (auto *m = findChild<QMenu *>(n))
            m->setTitle(text);
        else if (auto *l = findChild<QLabel *>(n))
            l->setText(text);
        else if (auto *b = findChild<QAbstractButton *>(n))
            b->setText(text);
        else if (auto *g = findChild<QGroupBox *>(n))
            g->setTitle(text);
    };

    setWindowTitle(tr("Vardexon TVD - Verkehrsstatistik"));
    setze("Datei", tr("&Datei"));
    setze("Öffnen", tr("Ö&ffnen..."));
    setze("Exportieren", tr("&Exportieren..."));
    setze("Standortbericht", tr("&Standortbericht..."));
    setze("Standortbericht_Webseite", tr("Standortbericht als &Webseite..."));
    setze("Arbeitsmappe", tr("Als Arbeits&mappe exportieren..."));
    setze("Archiv", tr("&Archiv..."));
    setze("Exit", tr("&Beenden"));
    setze("Datenübertragung", tr("Daten&übertragung"));
    setze("Daten_übertragen", tr("Über &RS232 Daten empfangen..."));
    setze("BT_DUE", tr("&Bluetooth Datenübertragung"));
    setze("Extras", tr("E&xtras"));
    setze("Vergleich", tr("&Vergleich..."));
    setze("options", tr("&Optionen..."));
    setze("Hilfe", tr("&?"));
    setze("Hilfetext", tr("&Hilfe"));
    setze("Info", tr("Inf&o"));
    if (m_hilfefenster)
        m_hilfefenster->Sprache_Hilfe();
    if (m_archiv)
        m_archiv->Sprache_Archiv();
    // The texts go by position, so this order must match the order in which m_toolAktionen was
    // filled.
    m_toolAktionen[0]->setToolTip(tr("Öffnen"));
    m_toolAktionen[1]->setToolTip(tr("Exportieren"));
    m_toolAktionen[2]->setToolTip(tr("Datenübertragung"));
    m_toolAktionen[3]->setToolTip(tr("Bluetooth Datenübertragung"));
    m_toolAktionen[4]->setToolTip(tr("Archiv"));
    for (QAction *a : m_toolAktionen)
        a->setText(a->toolTip());
    dateinameZeigen();
    setze("ArbeitAbbrechen", tr("Abbre&chen"));
    if (m_filterstand)
        filterstandZeigen();

    setze("Frame1", tr("Zeitraum"));
    setze("Label2", tr("&Startdatum:"));
    setze("Label3", tr("&Enddatum:"));
    setze("Label1", tr("Start&zeit:"));
    setze("Label28", tr("E&ndzeit:"));
    setze("Frame2", tr("Filterfunktionen"));
    setze("Label8", tr("Von:"));
    setze("Label29", tr("Bis:"));
    setze("Label9", tr("&Uhrzeit:"));
    setze("Label10", tr("&Wochentag:"));
    setze("Label11", tr("&Geschwindigkeit:"));
    setze("RichtungText", tr("&Richtung:"));
    setze("Filtern", tr("&Filtern"));
    setze("Neu_laden", tr("&Alle Daten neu laden"));
    setze("Diagrammdaten_löschen", tr("Diagrammdaten &löschen"));

    setze("Frame8", tr("Statistik"));
    setze("Label35", tr("Anzahl der Messwerte:"));
    setze("Label37", tr("Vd"));
    setze("Label21", tr("V"));
    setze("Label22", tr("Vmax"));
    setze("Label6", tr("Vred"));
    setze("Label16", tr("Erlau&bte Geschwindigkeit:"));
    setze("Label38", tr("Geschwindigkeitsübertretung:"));
    for (const char *name : {"Label7", "Label12", "Label13", "Label14", "Label15", "Label24"})
        setze(name, einheit);
    const char *rahmen[] = {"Frame4", "Frame5", "Frame3", "Frame6", "Frame7", "Frame10"};
    // For i = 0 the inner arg gives "&1" and the outer one "Diagramm &1", so the translated string
    // holds just the placeholder and the mnemonic comes from here. Both arrays are read up to
    // index 5.
    for (int i = 0; i < 6; ++i) {
        // Six buttons and five boxes alike: Alt and the panel's number take
        // the focus into it, where Tab reaches the interval, 3D and Erstellen.
        setze(rahmen[i], tr("Diagramm %1").arg(QStringLiteral("&%1").arg(i + 1)));
        m_dButton[static_cast<size_t>(i)]->setText(tr("Erstellen"));
    }
    // The titles take x from the text of the input field, while the legend below takes it from the
    // evaluation.
    const QString xText = m_vProzent->text();
    setze("D1Titel", m_texte.titelVorX + xText + m_texte.d1TitelNachX);
    setze("Label17", tr("Anzahl der Messwerte vs. Geschwindigkeit"));
    setze("Label19", tr("Gemittelte Anzahl an Messwerten vs. Uhrzeit"));
    setze("Label23", tr("Anzahl der Messwerte vs. Messzeitraum"));
    setze("D5Titel", tr("Geschwindigkeit vs. prozentueller Anteil an Messwerten"));
    setze("D6Titel", m_texte.titelVorX + xText + m_texte.d6TitelNachX);
    for (const char *name : {"Label4", "Label25", "Label26", "Label27"})
        setze(name, tr("Intervall:"));
    for (const char *name : {"Label18", "Label36", "Label45"})
        setze(name, tr("Std."));
    setze("Frame9", tr("&Textfeld im Diagramm"));
    namenSetzen();
    // The comparison needs the old template: m_texte already holds the new one, and a field still
    // showing the old default would pass for typed text. An empty field gets the template too.
    if (m_text1->text().isEmpty() || m_text1->text() == alteVorlage)
        m_text1->setText(m_texte.diagrammtextVorlage);
    // Open diagram windows speak the new language too.
    m_diagramme.spracheAnwenden();

    setze("LegFrame", tr("Legende"));
    setze("LegV1", tr("V1 ..... Geschwindigkeit bei der Einfahrt in  den"));
    setze("LegV1b", tr("Erfassungsbereich (%1)").arg(einheit));
    setze("LegV2", tr("V2 ..... Geschwindigkeit bei der Ausfahrt aus"));
    setze("LegV2b", tr("dem Erfassungsbereich (%1)").arg(einheit));
    setze("LegVd", tr("Vd ..... Durchschnittsgeschwindigkeit"));
    const QString x = QString::number(m_auswertung.x());
    // With x = 85 this starts "V85 ... 85", followed by the text from m_texte.
    setze("LegV85", QLatin1Char('V') + x + QLatin1String(" ... ") + x + m_texte.legendeNachX);
    setze("LegV85b", tr("oder maximal diese Geschwindigkeit"));
    setze("LegVmax", tr("Vmax . Maximalgeschwindigkeit"));
    setze("LegVred", tr("Vred .. Durchschnittliche Reduktion der"));
    setze("LegVredb", tr("Geschwindigkeit durch die Anzeige (V1 minus V2)"));

    // The record view gets the heading for the loaded table; a bidirectional
    // table keeps its five columns.
    const Spaltenkopf kopf = m_texte.spaltenkopf(tabelle().istBidirektional() && m_modell->columnCount() == 5);
    m_modell->setKopf(kopf);
    m_grid1->setBreiten(kopf.breiten);
    // Needs the new m_texte, since it measures the headings of both layouts.
    rasterbreiteSetzen();
}

// Runs on each language change, because the names are translated texts as well.
void Startfenster::namenSetzen()
{
    // What a screen reader says for a control that shares its label with
    // another or has none: each its own name, never its value.
    const auto benennen = [this](const char *name, const QString &text) {
        // Searching for QWidget finds a control of whatever kind; a name without a widget is
        // skipped.
        if (auto *w = findChild<QWidget *>(QString::fromUtf8(name)))
            w->setAccessibleName(text);
    };
    benennen("Startdatum", tr("Zeitraum von"));
    benennen("Enddatum", tr("Zeitraum bis"));
    benennen("Zeit_von", tr("Uhrzeit von"));
    benennen("Zeit_bis", tr("Uhrzeit bis"));
    benennen("Starttag", tr("Wochentag von"));
    benennen("Endtag", tr("Wochentag bis"));
    benennen("filtervmin", tr("Geschwindigkeit von"));
    benennen("filtervmax", tr("Geschwindigkeit bis"));
    benennen("VProzentBox", tr("Prozent x"));
    benennen("Text1", tr("Text für die Diagramme"));
    benennen("Grid1", tr("Messwerte"));
    benennen("Grid2", tr("Diagrammdaten"));
    // The index counts from 0 and the spoken number from 1: i = 0 becomes "Diagramm 1 erstellen".
    for (size_t i = 0; i < m_dButton.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        m_dButton[i]->setAccessibleName(tr("Diagramm %1 erstellen").arg(n));
        // The interval fields and the 3D boxes may be fewer than the buttons or have empty slots,
        // hence the check of both size and pointer.
        if (i < m_schritte.size() && m_schritte[i])
            m_schritte[i]->setAccessibleName(tr("Intervall Diagramm %1").arg(n));
        if (i < m_d3d.size() && m_d3d[i])
            m_d3d[i]->setAccessibleName(tr("Diagramm %1 dreidimensional").arg(n));
    }
}

// Adds up the column widths for each of the two layouts, keeps the larger sum and fixes the width
// of the grid's parent to it. It depends on m_texte, the fonts and the screen resolution, not on
// the loaded records.
void Startfenster::rasterbreiteSetzen()
{
    // As wide as the wider of the two record layouts, whatever is loaded:
    // the panels beside the grid never shift when another file comes.
    const QFontMetrics zellen = m_grid1->fontMetrics();
    const QFontMetrics koepfe = m_grid1->horizontalHeader()->fontMetrics();
    const double dpi = m_grid1->logicalDpiX() > 0 ? m_grid1->logicalDpiX() : 96.0;
    // Sample contents by column. A column past the fifth is measured with the last sample, through
    // the min(c, 4) below.
    const QString muster[] = {QStringLiteral("0000-00-00"), QStringLiteral("00:00"), QStringLiteral("000"),
                              QStringLiteral("000"), QStringLiteral("+")};
    int breiteste = 0;
    for (const bool bidirektional : {false, true}) {
        const Spaltenkopf kopf = m_texte.spaltenkopf(bidirektional);
        const QStringList zellenKoepfe = kopf.zellen();
        int breite = 0;
        for (qsizetype c = 0; c < zellenKoepfe.size(); ++c) {
            // -1 marks a column without a stored width; like a stored negative width, it leads to
            // the header's default size.
            const int twips = c < static_cast<qsizetype>(kopf.breiten.size()) ? kopf.breiten[static_cast<size_t>(c)] : -1;
            // Twips are 1/1440 inch: 1200 twips at 96 dpi are 1200 * 96 / 1440 = 80 pixels. Adding
            // 0.5 before the cast rounds to the nearest pixel.
            const int wunsch = twips < 0 ? m_grid1->horizontalHeader()->defaultSectionSize()
                                         : static_cast<int>(twips * dpi / 1440.0 + 0.5);
            // The widest of stored width, heading and sample content counts, so a long translated
            // heading or a large font is not cut off. 16 and 12 pixels are added as margins around
            // the text.
            breite += std::max({wunsch, koepfe.horizontalAdvance(zellenKoepfe[c]) + 16,
                                zellen.horizontalAdvance(muster[std::min<qsizetype>(c, 4)]) + 12});
        }
        breiteste = std::max(breiteste, breite);
    }
    // The scroll bar's room is reserved whether or not it is showing, so a long table does not
    // squeeze the columns.
    breiteste += m_grid1->verticalScrollBar()->sizeHint().width() + 2 * m_grid1->frameWidth() + 2;
    // The width is fixed on the parent, so the grid must already sit in one when this runs.
    m_grid1->parentWidget()->setFixedWidth(breiteste);
}

}  // namespace tvd
