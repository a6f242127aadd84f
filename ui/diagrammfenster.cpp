#include "diagrammfenster.h"

#include "chart_tabelle.h"
#include "chart_widget.h"
#include "diagramm_uebertragen.h"
#include "interaktion.h"
#include "rollbereich.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QDir>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QtMath>

namespace tvd {

void LogoBild::setLogo(std::optional<WmfLogo> logo)
{
    m_logo = std::move(logo);
    update();
}

void LogoBild::paintEvent(QPaintEvent *)
{
    if (!m_logo)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_logo->zeichnen(p, QRectF(rect()), Qt::IgnoreAspectRatio);
}

namespace {

// The printer the user chose last; the next print dialog opens on it.
QString &letzterDrucker()
{
    static QString name;
    return name;
}

int twipsInPixeln(int twips, const QWidget *w)
{
    return twips * w->logicalDpiY() / 1440;
}

// Pixels left between the controls of the window.
constexpr int kLuecke = 4;

// A small printer, drawn so it is sharp at any size and needs no icon theme.
QIcon druckerIcon()
{
    QIcon icon;
    for (int groesse : {16, 24, 32, 48}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(groesse / 24.0, groesse / 24.0);
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.setBrush(QColor(0x6b, 0x7b, 0x8c));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
        p.drawLine(QPointF(9, 17), QPointF(15, 17));
        p.drawLine(QPointF(9, 19), QPointF(14, 19));
        icon.addPixmap(bild);
    }
    return icon;
}

}  // namespace

Diagrammfenster::Diagrammfenster(int nummer, Interaktion &interaktion, const QString &einheit, int prozent,
                                 QWidget *eltern, const QString &logoPfad)
    : QMainWindow(eltern, Qt::Window),
      m_nummer(std::clamp(nummer, 1, 6)),
      m_interaktion(interaktion),
      m_einheit(einheit),
      m_prozent(prozent),
      m_logoPfad(logoPfad.isNull() ? standardLogoPfad() : logoPfad)
{
    setObjectName(QStringLiteral("Diagramm%1").arg(m_nummer));
    setAttribute(Qt::WA_DeleteOnClose);
    aufbauen();
    Sprache_Diagramm();
    Sprache_Statistik();
}

void Diagrammfenster::aufbauen()
{
    setBackgroundRole(QPalette::Window);
    // Design size, centred on the screen for when the window is restored.
    resize(twipsInPixeln(8880, this), twipsInPixeln(8595, this));
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());

    m_icons = new Bildliste(this);
    m_icons->setObjectName(QStringLiteral("imlToolbarIcons"));
    m_icons->hinzufuegen(QStringLiteral("Print"), druckerIcon());

    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    // Three buttons of the design have no action; they stay out of sight.
    for (int i = 1; i <= 3; ++i) {
        QAction *a = m_toolbar->addAction(QString());
        a->setVisible(false);
    }
    m_druckAktion = m_toolbar->addAction(m_icons->icon(QStringLiteral("Print")), QString());
    m_druckAktion->setData(QStringLiteral("Print"));
    m_druckAktion->setShortcut(QKeySequence::Print);
    connect(m_toolbar, &QToolBar::actionTriggered, this, &Diagrammfenster::werkzeugGeklickt);

    m_flaeche = new QWidget(this);
    m_flaeche->setAutoFillBackground(true);
    // Below its minimum (a small screen, a large scale) the page scrolls.
    auto *rollen = new Rollbereich(this);
    rollen->setWidget(m_flaeche);
    setCentralWidget(rollen);
    m_flaeche->installEventFilter(this);

    m_logo = new LogoBild(m_flaeche);
    m_logo->setObjectName(QStringLiteral("logoimage"));

    m_text1 = new QTextEdit(m_flaeche);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setAcceptRichText(false);
    // Editable by a click and reached by Tab.
    m_text1->setFocusPolicy(Qt::StrongFocus);
    // A heading holds no tab stops: Tab leaves it as it leaves any field.
    m_text1->setTabChangesFocus(true);
    m_text1->setFrameShape(QFrame::NoFrame);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->document()->setDocumentMargin(1);
    m_text1->viewport()->setBackgroundRole(QPalette::Window);
    QFont kopfschrift(QStringLiteral("MS Sans Serif"));
    kopfschrift.setStyleHint(QFont::SansSerif);
    kopfschrift.setPointSize(12);
    m_text1->setFont(kopfschrift);
    m_text1->setPlainText(QStringLiteral("Text1"));
    m_text1->setAlignment(Qt::AlignCenter);
    m_text1->resize(m_text1->width(), twipsInPixeln(m_nummer == 1 ? 345 : 660, this));
    // The header's height follows its lines; the chart moves below them.
    connect(m_text1->document(), &QTextDocument::contentsChanged, this, [this] {
        mindestgroesseSetzen();
        anordnen();
    });

    m_chart = new ChartWidget(m_flaeche);
    m_chart->setObjectName(QStringLiteral("MSChart1"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_chart);
    // Opening the window puts no cursor in the header: the chart comes first.
    m_chart->setFocus();
    m_daten = new ChartTabelle(m_chart, m_flaeche);
    m_toolbar->addAction(m_daten->umschaltAktion());
    connect(m_daten, &ChartTabelle::sichtbarkeitGeaendert, this, [this] { anordnen(); });

    m_picture1 = new QLabel(m_flaeche);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->hide();

    m_statistik = new QGroupBox(QStringLiteral("Statistik"), m_flaeche);
    m_statistik->setObjectName(QStringLiteral("Statistikframe"));
    m_statistik->resize(m_statistik->width(), twipsInPixeln(1935, this));
    auto *g = new QGridLayout(m_statistik);
    g->setContentsMargins(6, 2, 6, 4);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(6);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    const auto label = [this, &arial](const char *name, const QString &text, Qt::Alignment ausrichtung = Qt::AlignLeft) {
        auto *l = new QLabel(text, m_statistik);
        l->setObjectName(QString::fromUtf8(name));
        l->setFont(arial);
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        m_labels.insert(l->objectName(), l);
        return l;
    };
    // The period runs on from its label across the whole box: it is the
    // longest text there and needs no column of its own.
    auto *zeitraumZeile = new QHBoxLayout;
    zeitraumZeile->setSpacing(g->horizontalSpacing());
    // The label stays on the period's first line when the period wraps.
    zeitraumZeile->addWidget(label("Label3", QStringLiteral("Zeitraum:")), 0, Qt::AlignTop);
    zeitraumZeile->addWidget(label("Zeitraum", QString()), 1);
    g->addLayout(zeitraumZeile, 0, 0, 1, 5);
    const char *zeilen[4][4] = {{"Label5", nullptr, "AnzdFzge", nullptr},
                                {"Label20", "Label6", "Vd", "Label7"},
                                {"Label21", "Label2", "V85", "Label8"},
                                {"Label22", "Label4", "Vmax", "Label9"}};
    const QString symbole[4] = {QString(), QStringLiteral("Vd"), QStringLiteral("V85"), QStringLiteral("Vmax")};
    const QString werte[4] = {QStringLiteral("200000"), QStringLiteral("0,0"), QStringLiteral("0"), QStringLiteral("0")};
    m_anzahl = werte[0];
    m_vd = werte[1];
    m_vx = werte[2];
    m_vmax = werte[3];
    for (int z = 0; z < 4; ++z) {
        g->addWidget(label(zeilen[z][0], QString()), z + 1, 0);
        if (zeilen[z][1])
            g->addWidget(label(zeilen[z][1], symbole[z]), z + 1, 1);
        g->addWidget(label(zeilen[z][2], werte[z], Qt::AlignRight), z + 1, 2);
        if (zeilen[z][3])
            g->addWidget(label(zeilen[z][3], QStringLiteral("km/h")), z + 1, 3);
    }
    g->setColumnStretch(4, 1);
    // A long period wraps rather than widen the box beyond the window.
    m_labels.value(QStringLiteral("Zeitraum"))->setWordWrap(true);
    // The small logo takes the room right of the rows, in the lower corner
    // (anordnen): at its design size where there is room, smaller where not.
    m_slogo = new LogoBild(m_statistik);
    m_slogo->setObjectName(QStringLiteral("slogo"));

    std::optional<WmfLogo> logo = WmfLogo::ausDatei(m_logoPfad);
    m_logo->setLogo(logo);
    m_slogo->setLogo(std::move(logo));
}

void Diagrammfenster::Sprache_Diagramm()
{
    m_texte = DiagrammfensterTexte::anwenden(m_nummer, m_einheit, m_prozent);
    setWindowTitle(m_texte.titel);
    m_druckAktion->setToolTip(m_texte.druckenTipp);
    m_druckAktion->setText(m_texte.druckenTipp);
    ansichtEinrichten(m_chart->chart(), m_nummer, m_texte);
    // The header's text is what the user typed; the field itself needs a name.
    m_text1->setAccessibleName(tr("Diagrammüberschrift"));
    // Its heading is the diagram's name; the summary of its data follows the language too.
    m_chart->setZugang(m_texte.titel, m_einheit);
    m_chart->update();
}

void Diagrammfenster::Sprache_Statistik()
{
    m_statistik->setTitle(m_texte.statistikRahmen);
    const std::pair<const char *, QString> texte[] = {
        {"Label3", m_texte.zeitraumLabel},    {"Label5", m_texte.anzahlLabel},
        {"Label20", m_texte.mittelLabel},     {"Label21", m_texte.perzentilLabel},
        {"Label22", m_texte.maximumLabel},    {"Label6", m_texte.symbolMittel},
        {"Label2", m_texte.symbolPerzentil},  {"Label4", m_texte.symbolMaximum},
        {"Label7", m_texte.einheit},          {"Label8", m_texte.einheit},
        {"Label9", m_texte.einheit}};
    for (const auto &[name, text] : texte)
        m_labels.value(QString::fromUtf8(name))->setText(text);
    mindestgroesseSetzen();
    anordnen();
}

void Diagrammfenster::setProzent(int prozent)
{
    if (prozent == m_prozent)
        return;
    m_prozent = prozent;
    Sprache_Diagramm();
    Sprache_Statistik();
}

void Diagrammfenster::setKopf(const QString &text)
{
    m_text1->setPlainText(text);
    m_text1->selectAll();
    m_text1->setAlignment(Qt::AlignCenter);
    m_text1->moveCursor(QTextCursor::Start);
}

void Diagrammfenster::setZeitraum(const QString &text)
{
    m_zeitraum = text;
    m_labels.value(QStringLiteral("Zeitraum"))->setText(text);
    mindestgroesseSetzen();
    anordnen();
}

void Diagrammfenster::setStatistik(const QString &anzahl, const QString &vd, const QString &vx, const QString &vmax)
{
    m_anzahl = anzahl;
    m_vd = vd;
    m_vx = vx;
    m_vmax = vmax;
    m_labels.value(QStringLiteral("AnzdFzge"))->setText(anzahl);
    m_labels.value(QStringLiteral("Vd"))->setText(vd);
    m_labels.value(QStringLiteral("V85"))->setText(vx);
    m_labels.value(QStringLiteral("Vmax"))->setText(vmax);
    mindestgroesseSetzen();
    anordnen();
}

void Diagrammfenster::setDateiname(const QString &pfad)
{
    m_dateiname = pfad;
}

void Diagrammfenster::setDiagramm(const Diagrammbeschreibung &d)
{
    diagrammEinrichten(m_chart->chart(), d, m_nummer, m_texte);
    m_chart->datenGeaendert();
}

ChartControl &Diagrammfenster::chart()
{
    return m_chart->chart();
}

const ChartControl &Diagrammfenster::chart() const
{
    return m_chart->chart();
}

void Diagrammfenster::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier)
        close();
    else
        QMainWindow::keyPressEvent(ereignis);
}

bool Diagrammfenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_flaeche && ereignis->type() == QEvent::Resize)
        anordnen();
    return QMainWindow::eventFilter(objekt, ereignis);
}

namespace {

// Where the controls stand in a central area of wf × hf pixels. The fractions
// of the design hold while there is room: the header grows with its lines and
// pushes the chart down, the statistics box keeps the height its labels need
// and moves up rather than leave the window, and the chart takes what is left
// between them, so nothing overlaps.
struct Anordnung {
    QRect logo, kopf, chart, kasten;
};

Anordnung anordnungRechnen(int wf, int hf, int kopfHoehe, int kastenHoehe)
{
    Anordnung a;
    const int links = qRound(0.05 * wf);
    const int breite = qRound(0.9 * wf);
    a.kopf = QRect(links, qRound(0.19 * hf), breite, kopfHoehe);
    // The banner is a tenth as high as wide; where that would reach the header
    // it is narrower, centred, rather than distorted.
    const int logoOben = qRound(0.05 * hf);
    const int logoBreite = std::max(0, std::min(breite, 10 * (a.kopf.top() - kLuecke - logoOben)));
    a.logo = QRect(links + (breite - logoBreite) / 2, logoOben, logoBreite, qRound(0.1 * logoBreite));
    const int kastenOben = std::min(qRound(0.77 * hf), hf - kastenHoehe - kLuecke);
    a.kasten = QRect(links, kastenOben, breite, kastenHoehe);
    const int chartOben = std::max(qRound(0.21 * hf), a.kopf.bottom() + 1 + kLuecke);
    a.chart = QRect(links, chartOben, breite, std::max(0, kastenOben - kLuecke - chartOben));
    return a;
}

}  // namespace

void Diagrammfenster::anordnen()
{
    const int wf = m_flaeche->width();
    const int hf = m_flaeche->height();
    // Lines of the header at the width it gets; at least its design height.
    QTextDocument *kopf = m_text1->document();
    kopf->setTextWidth(qRound(0.9 * wf));
    const int kopfHoehe = std::max(twipsInPixeln(m_nummer == 1 ? 345 : 660, this), qCeil(kopf->size().height()));
    const int kastenHoehe = std::max(twipsInPixeln(1935, this), m_statistik->heightForWidth(qRound(0.9 * wf)));
    const Anordnung a = anordnungRechnen(wf, hf, kopfHoehe, kastenHoehe);
    m_logo->setGeometry(a.logo);
    m_text1->setGeometry(a.kopf);
    m_chart->setGeometry(a.chart);
    if (!m_daten->isHidden()) {
        // Beside the chart where both have room, else over it.
        const int tabelle = std::max(200, a.chart.width() * 2 / 5);
        if (a.chart.width() - tabelle - kLuecke >= m_chart->minimumWidth()) {
            m_chart->setGeometry(a.chart.adjusted(0, 0, -(tabelle + kLuecke), 0));
            m_daten->setGeometry(a.chart.adjusted(a.chart.width() - tabelle, 0, 0, 0));
        } else {
            m_daten->setGeometry(a.chart);
            m_daten->raise();
        }
    }
    m_statistik->setGeometry(a.kasten);
    // Its rows now, not at the next event, for the small logo below.
    if (QLayout *l = m_statistik->layout()) {
        l->invalidate();
        l->activate();
    }

    // The small logo, 3.15 times as wide as high, right of the unit column.
    int zeilenRechts = 0;
    for (const char *name : {"Label7", "Label8", "Label9"})
        zeilenRechts = std::max(zeilenRechts, m_labels.value(QString::fromUtf8(name))->geometry().right());
    const QRect innen = m_statistik->contentsRect();
    const int logoHoehe = twipsInPixeln(600, this);
    const int zeitraumUnten = m_labels.value(QStringLiteral("Zeitraum"))->geometry().bottom();
    const int platzBreite = innen.right() - 6 - zeilenRechts;
    const int platzHoehe = innen.bottom() - 2 - zeitraumUnten;
    const int hoehe = std::max(0, std::min({logoHoehe, qFloor(platzBreite / 3.15), platzHoehe}));
    const int breite = qFloor(hoehe * 3.15);
    m_slogo->setGeometry(innen.right() - 6 - breite + 1, innen.bottom() - 4 - hoehe + 1, breite, hoehe);
    m_chart->update();
}

void Diagrammfenster::mindestgroesseSetzen()
{
    QTextDocument *kopf = m_text1->document();
    const int kopfHoehe = std::max(twipsInPixeln(m_nummer == 1 ? 345 : 660, this), qCeil(kopf->size().height()));
    const QSize chart = m_chart->minimumSize();
    // Box and chart are 0.9 of the width; the chart must keep its minimum
    // height whichever of the design's fractions or the header and box bind.
    // Beside the rows, room for the small logo at half its design size at least.
    const int kleinesLogo = 6 + qCeil(twipsInPixeln(600, this) / 2 * 3.15);
    const int breite = qCeil(std::max(m_statistik->minimumSizeHint().width() + kleinesLogo, chart.width()) / 0.9) + 2;
    const QSize kasten(qRound(0.9 * breite),
                       std::max(twipsInPixeln(1935, this), m_statistik->heightForWidth(qRound(0.9 * breite))));
    const double hoehen[] = {(chart.height() + kLuecke) / 0.56,
                             (kopfHoehe + chart.height() + 2 * kLuecke) / 0.58,
                             (kasten.height() + chart.height() + 2 * kLuecke) / 0.79,
                             (kopfHoehe + kasten.height() + chart.height() + 3 * kLuecke) / 0.81};
    const int hoehe = qCeil(*std::max_element(std::begin(hoehen), std::end(hoehen))) + 2;
    m_flaeche->setMinimumSize(breite, hoehe);
}

void Diagrammfenster::werkzeugGeklickt(QAction *aktion)
{
    if (aktion->data().toString() == QLatin1String("Print"))
        DiagrammDrucken();
}

Druckseite Diagrammfenster::druckseite() const
{
    Druckseite s;
    s.chart = &m_chart->chart();
    s.banner = m_logo->logo();
    s.kleinesLogo = m_slogo->logo();
    s.kopf = m_text1->toPlainText();
    s.zeitraum = m_zeitraum;
    s.anzahl = m_anzahl;
    s.vd = m_vd;
    s.vx = m_vx;
    s.vmax = m_vmax;
    s.dateiname = m_dateiname;
    s.texte = m_texte;
    return s;
}

void Diagrammfenster::DiagrammDrucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!letzterDrucker().isEmpty())
        drucker.setPrinterName(letzterDrucker());
    // Names the print job; without any printer the dialog offers a PDF file
    // beside the data file, named after it and the diagram.
    const Druckseite seite = druckseite();
    druckauftragBenennen(drucker, seite.dateiname, objectName(), m_ausweichordner);
    if (!m_interaktion.drucken(this, drucker))
        return;
    if (drucker.outputFormat() == QPrinter::NativeFormat)
        letzterDrucker() = drucker.printerName();
    // One landscape page, whatever the dialog chose.
    drucker.setPageOrientation(QPageLayout::Landscape);
    if (!seiteZeichnen(drucker, seite)) {
        const QString ziel = drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName();
        m_interaktion.meldung(this, m_texte.druckFehler.arg(ziel), QString(), Interaktion::Symbol::Fehler);
    } else if (!drucker.outputFileName().isEmpty()) {
        // A page that went into a file says where, as the exports do.
        statusBar()->showMessage(QCoreApplication::translate("Startfenster", "Gespeichert: %1")
                                     .arg(QDir::toNativeSeparators(drucker.outputFileName())),
                                 10000);
    }
}

}  // namespace tvd
