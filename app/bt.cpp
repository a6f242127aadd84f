/*
 * Shows the window for an exchange with the display over a serial port and connects its controls
 * to BluetoothUebertragung, which does the transfer. startClick reads the fields and starts it;
 * from then on its signals lead: verbunden locks the start controls, haken marks finished steps,
 * dateiAnfragen and loeschenFragen ask the user and pass the answer back, and beendet releases the
 * controls and remembers the values sent. Widgets are created without most of their texts in
 * aufbauen, and Sprache_BT fills these in, finding several labels by object name.
 */
#include "bt.h"

#include "beschriftung.h"
#include "fensterlage.h"
#include "interaktion.h"
#include "rollbereich.h"
#include "serielle_schnittstelle.h"
#include "zieldatei.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tvd {

namespace {

using Schritt = BluetoothAblauf::Schritt;

// A twip is 1/1440 inch. At 96 dpi, 4815 twips become 4815 * 96 / 1440 = 321 pixels; the integer
// division drops any fraction.
int twipsInPixeln(int twips, const QWidget *w)
{
    return twips * w->logicalDpiX() / 1440;
}

// A widget that keeps its place in the layout while hidden, so nothing moves
// when it appears.
template <typename W>
W *platzHalten(W *w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    w->hide();
    return w;
}

// The small green check mark of a step that succeeded.
QPixmap hakenBild(int seite, qreal pixelverhaeltnis)
{
    // The pixmap is allocated in device pixels, and the ratio set next lets the painter work in
    // logical ones. With seite 16 and a ratio of 2 it has 32 x 32 pixels, yet the coordinates
    // below still run from 0 to 16.
    QPixmap bild(QSize(seite, seite) * pixelverhaeltnis);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath haken;
    haken.moveTo(seite * 0.15, seite * 0.55);
    haken.lineTo(seite * 0.42, seite * 0.80);
    haken.lineTo(seite * 0.88, seite * 0.20);
    p.setPen(QPen(QColor(0x1E, 0x9E, 0x3A), seite * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haken);
    return bild;
}

}  // namespace

// The transfer works on *m_port, so m_port has to be initialised before m_uebertragung. The clock
// defaults to the system time until setUhr replaces it.
BT::BT(Interaktion &interaktion, std::unique_ptr<SerielleSchnittstelle> port, Ordnerablage letzterOrdner,
       const QString &einheit, Regional regional, QWidget *eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_interaktion(interaktion),
      m_port(std::move(port)),
      m_uebertragung(std::make_unique<BluetoothUebertragung>(*m_port)),
      m_letzterOrdner(std::move(letzterOrdner)),
      m_regional(std::move(regional)),
      m_uhr([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("BT"));
    // Closing the window also deletes it, so it has to be created with new, and a pointer kept
    // elsewhere is invalid after close.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    // Has to come before aufbauen, which derives field widths and the size of the check marks from
    // the font.
    setFont(arial);
    aufbauen();

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1000);
    connect(m_timer2, &QTimer::timeout, this, &BT::uhrZeigen);
    m_timer2->start();

    connect(m_start, &QPushButton::clicked, this, &BT::startClick);
    connect(m_stop, &QPushButton::clicked, this, &BT::stopClick);
    BluetoothUebertragung *u = m_uebertragung.get();
    connect(u, &BluetoothUebertragung::verbunden, this, &BT::verbunden);
    connect(u, &BluetoothUebertragung::datensaetze, this, &BT::datensaetze);
    connect(u, &BluetoothUebertragung::dateiAnfragen, this, &BT::dateiAnfragen);
    connect(u, &BluetoothUebertragung::downloadBeginnt, this, &BT::downloadBeginnt);
    connect(u, &BluetoothUebertragung::fortschritt, m_fortschritt, &QProgressBar::setValue);
    connect(u, &BluetoothUebertragung::haken, this, &BT::haken);
    connect(u, &BluetoothUebertragung::meldung, this, &BT::meldung);
    // Two receivers are connected to uebergabe. Qt calls them in the order of connection, so
    // uebernehmen comes before the button for filing the download appears.
    connect(u, &BluetoothUebertragung::uebergabe, this, &BT::uebernehmen);
    connect(u, &BluetoothUebertragung::uebergabe, this, [this](const QString &pfad) {
        m_heruntergeladen = pfad;
        m_ablegen->setEnabled(true);
        m_ablegen->show();
    });
    // The button is disabled by its own click, so one download is passed on once; the next
    // uebergabe enables it again.
    connect(m_ablegen, &QPushButton::clicked, this, [this] {
        m_ablegen->setEnabled(false);
        emit imArchivAblegen(m_heruntergeladen);
    });
    connect(u, &BluetoothUebertragung::beendet, this, &BT::beendet);
    connect(u, &BluetoothUebertragung::loeschenFragen, this, &BT::loeschenFragen);
    // Connected only after aufbauen has filled the box, so selecting the first port there does not
    // call portGewechselt.
    connect(m_comNrBox, &QComboBox::currentTextChanged, this, &BT::portGewechselt);
    // Comes before Sprache_BT, because that ends in groesseSetzen, which measures the content of a
    // Rollbereich where there is one.
    rollbarMachen(*this);

    Sprache_BT(einheit);
    uhrZeigen();
}

BT::~BT()
{
    // Gone while an exchange still runs (the main window went first): what
    // has come of a download is kept, and nobody is left to be told.
    m_uebertragung->disconnect(this);
    // The connections are cut first, since signals sent while aborting would otherwise reach slots
    // of a window that is being destroyed.
    m_uebertragung->abbrechen();
}

// Creates the controls and lays them out. The object names given here are the keys by which
// Sprache_BT and haken find their labels, so a name changed here has to be changed there as well.
void BT::aufbauen()
{
    m_ueberspringen = new QCheckBox(this);
    m_ueberspringen->setObjectName(QStringLiteral("DUE_überspringen"));
    m_dut1 = beschriftung("dut1", this);

    m_comNrBox = new QComboBox(this);
    m_comNrBox->setObjectName(QStringLiteral("ComNrBox"));
    // Editable: a Bluetooth serial device (/dev/rfcomm0) or a pseudo-terminal
    // that the system does not list can be typed in.
    m_comNrBox->setEditable(true);
    // Text confirmed with Enter stays in the edit field and is not added to the list of ports.
    m_comNrBox->setInsertPolicy(QComboBox::NoInsert);
    m_comNrBox->addItems(m_port->portnamen());
    // Selects the last port listed. With no ports the index is -1, which means no selection.
    m_comNrBox->setCurrentIndex(m_comNrBox->count() - 1);
    // Its label names it (and gives its key) while no exchange runs.
    m_dut1->setBuddy(m_comNrBox);

    QLabel *dut2 = beschriftung("dut2", this);
    m_anzahl = platzHalten(beschriftung("AnzdDatensätze", this, Qt::AlignRight | Qt::AlignVCenter));
    // Stands for an unknown number until datensaetze brings the count.
    m_anzahl->setText(QStringLiteral("?"));
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setObjectName(QStringLiteral("DUEProgressBar"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(0);
    platzHalten(m_fortschritt);

    m_uhrzeit = beschriftung("Uhrzeit", this, Qt::AlignRight | Qt::AlignVCenter);
    m_datum = beschriftung("Datum", this, Qt::AlignRight | Qt::AlignVCenter);
    const auto schwelle = [this](const char *name, const char *text) {
        auto *e = new QLineEdit(QString::fromLatin1(text), this);
        e->setObjectName(QString::fromUtf8(name));
        e->setAlignment(Qt::AlignRight);
        // Room for five digits plus 10 pixels, measured in the font valid at this moment.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 10);
        return e;
    };
    // The starting values of the fields and boxes repeat the defaults of BluetoothVorgaben. They
    // stay until setVorgaben or portGewechselt shows stored values, so a default changed in one
    // place belongs in the other too.
    m_su = schwelle("SU", "0");
    m_so = schwelle("SO", "200");
    const auto kasten = [this](const char *name, bool an) {
        auto *k = new QCheckBox(this);
        k->setObjectName(QString::fromUtf8(name));
        k->setChecked(an);
        return k;
    };
    m_blinkend = kasten("blinkend", true);
    m_speicherLoeschen = kasten("Speicher_löschen", true);
    m_bidirektional = kasten("Bidirekt_CheckBox", false);
    QLabel *helligkeit = beschriftung("LEDHelligkeitlbl", this);
    // One group: a click on one clears the other two.
    const auto option = [this](const char *name) {
        auto *o = new QRadioButton(this);
        o->setObjectName(QString::fromUtf8(name));
        return o;
    };
    m_shAuto = option("SHauto");
    m_sh100 = option("SH100");
    m_sh75 = option("SH75");
    m_shAuto->setChecked(true);
    QLabel *hinweis = beschriftung("HelligkeitHinweislbl", this);
    hinweis->setWordWrap(true);

    // The check mark is as high as a line of text, and its label 4 pixels larger, so the marks
    // grow with the font.
    const int seite = fontMetrics().height();
    const QPixmap bild = hakenBild(seite, devicePixelRatioF());
    const auto hakenLabel = [&](const char *name) {
        QLabel *l = platzHalten(beschriftung(name, this, Qt::AlignCenter));
        l->setPixmap(bild);
        l->setFixedSize(seite + 4, seite + 4);
        return l;
    };

    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(8);
    // Running row number, shared by reference with the two lambdas below. The order of the calls
    // is therefore the order on screen. Column 0 holds the captions, 1 the values, 2 the units and
    // 3 the check marks.
    int zeile = 0;
    raster->addWidget(m_ueberspringen, zeile++, 0, 1, 4);
    raster->setRowMinimumHeight(zeile++, 6);
    raster->addWidget(m_dut1, zeile++, 0, 1, 4);
    raster->addWidget(m_comNrBox, zeile++, 0, 1, 3);
    // zeile is not advanced here, because the number of records stands in the same row.
    raster->addWidget(dut2, zeile, 0);
    raster->addWidget(m_anzahl, zeile++, 1, 1, 2);
    raster->addWidget(m_fortschritt, zeile++, 0, 1, 3);
    raster->setRowMinimumHeight(zeile++, 6);
    const auto wertzeile = [&](const char *beschriftungName, QWidget *wert, QWidget *einheit, const char *hakenName) {
        QLabel *text = beschriftung(beschriftungName, this);
        // With the buddy set, the shortcut letter in the caption moves the focus to the field, as
        // with "&Untere" for m_su.
        text->setBuddy(wert);
        raster->addWidget(text, zeile, 0);
        if (einheit) {
            raster->addWidget(wert, zeile, 1, Qt::AlignRight);
            raster->addWidget(einheit, zeile, 2);
        } else {
            // Without a unit the value spans columns 1 and 2, so time and date end at the same
            // right edge as the units.
            raster->addWidget(wert, zeile, 1, 1, 2);
        }
        raster->addWidget(hakenLabel(hakenName), zeile++, 3);
    };
    wertzeile("Uhrzeitlbl", m_uhrzeit, nullptr, "Timeok");
    wertzeile("Datumlbl", m_datum, nullptr, "dateok");
    wertzeile("SUlbl", m_su, beschriftung("Einheit1lbl", this), "suok");
    wertzeile("SOlbl", m_so, beschriftung("Einheit2lbl", this), "sook");
    raster->setRowMinimumHeight(zeile++, 6);
    const auto kastenzeile = [&](QWidget *w, const char *hakenName) {
        // The widget spans the three columns before the check mark, so a long text does not widen
        // the column of values.
        raster->addWidget(w, zeile, 0, 1, 3);
        raster->addWidget(hakenLabel(hakenName), zeile++, 3);
    };
    kastenzeile(m_blinkend, "sbok");
    kastenzeile(m_speicherLoeschen, "memoryok");
    kastenzeile(m_bidirektional, "SNok");
    raster->setRowMinimumHeight(zeile++, 6);
    kastenzeile(helligkeit, "SHok");
    for (QRadioButton *o : {m_shAuto, m_sh100, m_sh75}) {
        auto *eingerueckt = new QHBoxLayout;
        eingerueckt->addSpacing(14);
        eingerueckt->addWidget(o, 1);
        raster->addLayout(eingerueckt, zeile++, 0, 1, 3);
    }
    raster->addWidget(hinweis, zeile++, 0, 1, 4);
    raster->setColumnStretch(0, 1);

    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("StartButton"));
    m_start->setDefault(true);
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("StopButton"));
    // There is nothing to stop yet; verbunden enables the button.
    m_stop->setEnabled(false);
    // Offered once a download is complete; its place is kept so nothing moves.
    m_ablegen = platzHalten(new QPushButton(this));
    m_ablegen->setObjectName(QStringLiteral("ImArchivAblegen"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_start);
    knoepfe->addWidget(m_stop);
    knoepfe->addWidget(m_ablegen);
    knoepfe->addStretch(1);

    // The stretch between grid and buttons takes up any spare height, which keeps the buttons at
    // the bottom edge.
    auto *haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(12, 10, 12, 12);
    haupt->addLayout(raster);
    haupt->addStretch(1);
    haupt->addLayout(knoepfe);
}

// Sets the texts in the current language and can be called again after a change of language. It
// puts m_dut1 and the stop button back to their initial wording, whatever state an exchange had
// left there.
void BT::Sprache_BT(const QString &einheit)
{
    setWindowTitle(tr("Bluetooth Datenübertragung"));
    m_ueberspringen->setText(tr("&Datenübertragung überspringen"));
    m_dut1->setText(tr("Serieller Bluetooth Anschluß an CO&M:"));
    // The label above also tells the state of the exchange: the port box keeps a name of its own.
    m_comNrBox->setAccessibleName(tr("Schnittstelle"));
    findChild<QLabel *>(QStringLiteral("dut2"))->setText(tr("Datensätze im Speicher:"));
    findChild<QLabel *>(QStringLiteral("Uhrzeitlbl"))->setText(tr("Uhrzeit:"));
    findChild<QLabel *>(QStringLiteral("Datumlbl"))->setText(tr("Datum:"));
    findChild<QLabel *>(QStringLiteral("SUlbl"))->setText(tr("&Untere Geschwindigkeitsschwelle:"));
    findChild<QLabel *>(QStringLiteral("SOlbl"))->setText(tr("&Obere Geschwindigkeitsschwelle:"));
    findChild<QLabel *>(QStringLiteral("Einheit1lbl"))->setText(einheit);
    findChild<QLabel *>(QStringLiteral("Einheit2lbl"))->setText(einheit);
    m_blinkend->setText(tr("Anzeige &blinkend (60% Stromersparnis):"));
    m_speicherLoeschen->setText(tr("&Speicher löschen"));
    m_bidirektional->setText(tr("B&idirektionale Datenerfassung"));
    findChild<QLabel *>(QStringLiteral("LEDHelligkeitlbl"))->setText(tr("LED - Helligkeit:"));
    m_shAuto->setText(tr("Automatische &Regelung"));
    m_sh100->setText(tr("Permanent &100 %"));
    m_sh75->setText(tr("Permanent &75 %"));
    findChild<QLabel *>(QStringLiteral("HelligkeitHinweislbl"))
        ->setText(tr("(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)"));
    m_start->setText(tr("S&TART"));
    // Kept as a member because beendet replaces the button's text and verbunden has to restore it
    // for another attempt.
    m_abbrechenText = tr("Abbre&chen");
    m_stop->setText(m_abbrechenText);
    m_ablegen->setText(tr("Im &Archiv ablegen"));

    // The same texts go to the transfer and stay here, where the file dialog, the question about
    // deleting and the closing button use them.
    m_texte = BluetoothTexte::anwenden(einheit);
    m_uebertragung->setTexte(m_texte);
    groesseSetzen();
}

void BT::groesseSetzen()
{
    // The window's own fixed size, unless a language needs more room; on a
    // screen too small for it (a large scale) as much as the screen has, and
    // its content scrolls.
    const auto *rollen = findChild<Rollbereich *>();
    QLayout *inhalt = rollen ? rollen->widget()->layout() : layout();
    // Recalculates the layout now, so that the sizes read below already reflect the new texts.
    inhalt->activate();
    const QSize entwurf(twipsInPixeln(4815, this), twipsInPixeln(8355, this));
    const int breite = std::max(entwurf.width(), inhalt->minimumSize().width());
    // The height is asked for after the width is settled, because the wrapped hint needs more
    // lines in a narrow window.
    const int hoehe = std::max(entwurf.height(), inhalt->totalHeightForWidth(breite));
    // An earlier call left minimum and maximum equal through setFixedSize. Unless both are reset,
    // resize could not change the size.
    setMinimumSize(0, 0);
    setMaximumSize(breite, hoehe);
    resize(breite, hoehe);
    inBildschirmEinpassen(*this);
    // Fixes the size reached after fitting to the screen, which may be smaller than breite x
    // hoehe.
    setFixedSize(size());
}

// Takes over the stored values and shows those of the port used last, which is the first entry.
// While an exchange runs the list is still stored, but the fields are left alone.
void BT::setVorgaben(const BluetoothVorgabenListe &vorgaben)
{
    // Assigned before the box is changed, because changing it calls portGewechselt, which searches
    // this list.
    m_vorgaben = vorgaben;
    if (m_vorgaben.isEmpty() || m_uebertragung->laeuft())
        return;
    const BluetoothVorgaben v = m_vorgaben.front();
    // A typed path (a Bluetooth serial device the system does not list) comes back as typed.
    const int index = m_comNrBox->findText(v.port);
    if (index >= 0)
        m_comNrBox->setCurrentIndex(index);
    else
        m_comNrBox->setCurrentText(v.port);
    // Needed although portGewechselt may have shown the values already: if the box held this port
    // before, no change is signalled.
    vorgabenZeigen(v);
}

void BT::vorgabenZeigen(const BluetoothVorgaben &v)
{
    m_su->setText(v.untereSchwelle);
    m_so->setText(v.obereSchwelle);
    m_blinkend->setChecked(v.blinkend);
    m_speicherLoeschen->setChecked(v.speicherLoeschen);
    m_bidirektional->setChecked(v.bidirektional);
    switch (v.helligkeit) {
    case BluetoothAblauf::Helligkeit::Permanent100:
        m_sh100->setChecked(true);
        break;
    case BluetoothAblauf::Helligkeit::Permanent75:
        m_sh75->setChecked(true);
        break;
    case BluetoothAblauf::Helligkeit::Automatisch:
        m_shAuto->setChecked(true);
        break;
    }
}

// Shows the stored values of the port now in the box. As the box is editable this runs for each
// change while typing, and fields change only when the text matches a stored port completely.
void BT::portGewechselt(const QString &port)
{
    if (m_uebertragung->laeuft())
        return;
    for (const BluetoothVorgaben &v : std::as_const(m_vorgaben)) {
        // Trimmed as in startClick, so blanks around a typed path do not prevent the match.
        if (v.port == port.trimmed()) {
            vorgabenZeigen(v);
            return;
        }
    }
}

// Asks before the records on the device are deleted, with No as the preset answer, and reports the
// decision to the transfer. A hidden window is not used as parent of the question.
void BT::loeschenFragen(qint64 anzahl)
{
    const Interaktion::Antwort a =
        m_interaktion.frage(isVisible() ? this : nullptr, m_texte.loeschenFrage.arg(anzahl), m_texte.loeschen.titel,
                            Interaktion::Symbol::Warnung, Interaktion::Knoepfe::JaNeinVorgabeNein);
    m_uebertragung->loeschenBeantwortet(a == Interaktion::Antwort::Ja);
}

void BT::setUhr(std::function<QDateTime()> uhr)
{
    // Copied here and moved only afterwards, so the window and the transfer work with the same
    // clock.
    m_uhr = uhr;
    m_uebertragung->setUhr(std::move(uhr));
    uhrZeigen();
}

void BT::uhrZeigen()
{
    const QDateTime jetzt = m_uhr();
    m_uhrzeit->setText(m_regional.langeZeit(jetzt.time()));
    m_datum->setText(m_regional.kurzesDatum(jetzt.date()));
}

// Collects the fields as they stand. The two thresholds are passed on as typed text, without a
// check here.
BluetoothAblauf::Werte BT::werteLesen() const
{
    BluetoothAblauf::Werte w;
    w.untereSchwelle = m_su->text();
    w.obereSchwelle = m_so->text();
    w.blinkend = m_blinkend->isChecked();
    w.speicherLoeschen = m_speicherLoeschen->isChecked();
    w.bidirektional = m_bidirektional->isChecked();
    // Automatisch is the result whenever neither of the two fixed levels is chosen.
    w.helligkeit = m_sh100->isChecked()  ? BluetoothAblauf::Helligkeit::Permanent100
                   : m_sh75->isChecked() ? BluetoothAblauf::Helligkeit::Permanent75
                                         : BluetoothAblauf::Helligkeit::Automatisch;
    w.downloadUeberspringen = m_ueberspringen->isChecked();
    return w;
}

void BT::startClick()
{
    // The start button is not disabled until verbunden, so a second click in between has to be
    // caught here.
    if (m_uebertragung->laeuft())
        return;
    // Stays until beendet removes it.
    setCursor(Qt::BusyCursor);
    // Takes away the offer that belongs to an earlier download in this window.
    m_ablegen->hide();
    const BluetoothAblauf::Werte w = werteLesen();
    // A snapshot of what is sent, because the fields can still be edited during the exchange and
    // beendet must store the values used. The list follows the field order of BluetoothVorgaben;
    // swapping the two thresholds or two of the flags would still compile. The choice to skip the
    // download is not part of it.
    m_gestartet = {m_comNrBox->currentText().trimmed(), w.untereSchwelle, w.obereSchwelle, w.blinkend,
                   w.speicherLoeschen, w.bidirektional, w.helligkeit};
    m_uebertragung->starten(m_gestartet.port, w);
}

void BT::stopClick()
{
    // The button reads as cancel during an exchange and as close after it. Both lead to
    // closeEvent, which aborts a transfer that is still running.
    close();
}

void BT::verbunden(const QString &text)
{
    m_dut1->setText(text);
    m_start->setEnabled(false);
    m_comNrBox->setEnabled(false);
    m_stop->setText(m_abbrechenText);
    m_stop->setEnabled(true);
    m_stop->setFocus();
}

void BT::datensaetze(qint64 anzahl)
{
    m_anzahl->setText(QString::number(anzahl));
    m_anzahl->show();
}

void BT::dateiAnfragen()
{
    // The transfer hears of either outcome, the chosen path or the cancelled dialog.
    const auto ziel = zieldateiWaehlen(
        m_interaktion, this, m_letzterOrdner,
        {m_texte.dateiVorschlag, m_texte.dateiFilter, m_texte.ueberschreibenVor, m_texte.ueberschreibenNach});
    if (ziel)
        m_uebertragung->dateiGewaehlt(*ziel);
    else
        m_uebertragung->dateiwahlAbgebrochen();
}

void BT::downloadBeginnt()
{
    // After a retry the bar would otherwise show the last value of the failed attempt.
    m_fortschritt->setValue(0);
    m_fortschritt->show();
}

// Shows the check mark of a completed step. The names must match those given to hakenLabel in
// aufbauen; steps without a mark of their own end in the default branch.
void BT::haken(Schritt schritt)
{
    const char *name = nullptr;
    switch (schritt) {
    case Schritt::Loeschen:
        name = "memoryok";
        break;
    case Schritt::Uhrzeit:
        name = "Timeok";
        break;
    case Schritt::Datum:
        name = "dateok";
        break;
    case Schritt::UntereSchwelle:
        name = "suok";
        break;
    case Schritt::ObereSchwelle:
        name = "sook";
        break;
    case Schritt::Blinkmodus:
        name = "sbok";
        break;
    case Schritt::Bidirektional:
        name = "SNok";
        break;
    case Schritt::Helligkeit:
        name = "SHok";
        break;
    default:
        return;
    }
    if (QLabel *l = findChild<QLabel *>(QString::fromUtf8(name)))
        l->show();
}

void BT::meldung(const QString &text, const QString &titel, BluetoothTexte::Symbol symbol)
{
    // While closeEvent aborts, the window is already hidden, so the message then appears without a
    // parent. Every symbol other than Fehler is shown as no symbol.
    m_interaktion.meldung(isVisible() ? this : nullptr, text, titel,
                          symbol == BluetoothTexte::Symbol::Fehler ? Interaktion::Symbol::Fehler
                                                                   : Interaktion::Symbol::Keins);
}

// Returns the window to rest after an exchange, whatever its result, and decides what can still be
// done in it.
void BT::beendet(BluetoothAblauf::Ergebnis ergebnis)
{
    unsetCursor();
    m_stop->setText(m_texte.schliessen);
    // An exchange that changed the device is not repeated in this window;
    // one that failed before (no reply, a damaged download) may be retried.
    const bool nochmal = !m_uebertragung->geraetVeraendert();
    m_start->setEnabled(nochmal);
    m_comNrBox->setEnabled(nochmal);
    // If the port was never open, the stop button is disabled, and the window is closed by its
    // title bar or Escape.
    m_stop->setEnabled(m_uebertragung->portWarOffen());
    // Values are remembered only after Erfolg or Leer, so a failed attempt does not replace those
    // that worked before.
    if (ergebnis == BluetoothAblauf::Ergebnis::Erfolg || ergebnis == BluetoothAblauf::Ergebnis::Leer) {
        // The window's own list is updated too, so choosing the port again shows these values.
        // With entries for A and B, an exchange on B leaves the order B, A.
        m_vorgaben = vorgabenMerken(m_vorgaben, m_gestartet);
        emit vorgabenGesendet(m_gestartet);
    }
}

// Escape without a modifier closes the window; other keys go to QWidget. The question is asked
// only while a transfer runs, and any answer but Yes leaves both the window and the transfer as
// they are.
void BT::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() != Qt::Key_Escape || ereignis->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    if (m_uebertragung->laeuft()
        && m_interaktion.frage(this,
                               tr("Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?"),
                               windowTitle(), Interaktion::Symbol::Frage, Interaktion::Knoepfe::JaNein)
               != Interaktion::Antwort::Ja)
        return;
    close();
}

void BT::closeEvent(QCloseEvent *ereignis)
{
    if (m_uebertragung->laeuft()) {
        // The window goes at once; the message of the step that was cut
        // short comes after it, and a download that was complete is still
        // handed over.
        hide();
        // Called while the window still exists, so the remaining signals reach its slots; after
        // the event is accepted the window is deleted.
        m_uebertragung->abbrechen();
    }
    ereignis->accept();
}

void BT::showEvent(QShowEvent *ereignis)
{
    // Centres the window only the first time it is shown, so a position the user has chosen since
    // is kept.
    if (!m_zentriert) {
        m_zentriert = true;
        // availableGeometry leaves out areas such as a taskbar. A window 321 pixels wide starts
        // 160 pixels left of the centre.
        if (const QScreen *s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(ereignis);
}

}  // namespace tvd
