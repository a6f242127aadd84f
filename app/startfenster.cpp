#include "startfenster.h"

#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "diagrammfenster.h"
#include "due.h"
#include "export_form.h"
#include "interaktion.h"
#include "raster.h"
#include "sprache.h"
#include "standortbericht.h"
#include "standortbericht_lauf.h"
#include "vergleich_dialog.h"
#include "wmf_logo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace tvd {

namespace {

QString zeitText(int minuten)
{
    return QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

// The 25 entries of the time boxes: the full hours, then 23:59.
QStringList zeitliste()
{
    QStringList l;
    for (int h = 0; h < 24; ++h)
        l << zeitText(h * 60);
    l << QStringLiteral("23:59");
    return l;
}

QLabel *label(const char *name, QWidget *eltern, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setAlignment(a);
    return l;
}

QLabel *wert(const char *name, QWidget *eltern, const QString &text)
{
    QLabel *l = label(name, eltern, Qt::AlignRight | Qt::AlignVCenter);
    l->setText(text);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100000")));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QGroupBox *rahmen(const char *name, QWidget *eltern)
{
    auto *g = new QGroupBox(eltern);
    g->setObjectName(QString::fromUtf8(name));
    return g;
}

QComboBox *auswahl(const char *name, QWidget *eltern, bool editierbar)
{
    auto *c = new QComboBox(eltern);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(editierbar);
    c->setInsertPolicy(QComboBox::NoInsert);
    // As wide as the longest entry ("23:59", "250", a weekday), not as the
    // list is long: the window must fit a small screen.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(editierbar ? 5 : 8);
    return c;
}

QPixmap logoBild(int breite, int hoehe)
{
    QPixmap p(breite, hoehe);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, breite, hoehe);
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(1, QColor(0x2e, 0x75, 0xb6));
    m.setBrush(g);
    m.setPen(Qt::NoPen);
    m.drawRoundedRect(QRectF(0, 0, breite, hoehe), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(hoehe * 5 / 10);
    m.setFont(f);
    m.setPen(Qt::white);
    m.drawText(QRectF(0, 0, breite * 0.62, hoehe), Qt::AlignCenter, QStringLiteral("TVD"));
    // A small speed display: the digits a driver sees.
    const QRectF anzeige(breite * 0.62, hoehe * 0.2, breite * 0.32, hoehe * 0.6);
    m.setBrush(QColor(0x10, 0x10, 0x10));
    m.drawRoundedRect(anzeige, 3, 3);
    f.setPixelSize(hoehe * 4 / 10);
    m.setFont(f);
    m.setPen(QColor(0x7c, 0xff, 0x5a));
    m.drawText(anzeige, Qt::AlignCenter, QStringLiteral("48"));
    return p;
}

}  // namespace

Startfenster::Startfenster(Interaktion &interaktion, QString iniPfad, Regional regional, QWidget *eltern)
    : QMainWindow(eltern),
      m_interaktion(interaktion),
      m_iniPfad(std::move(iniPfad)),
      m_auswertung(std::move(regional)),
      m_exporte(m_auswertung, interaktion, *this, m_texte, ordnerablage(), this),
      m_uebertragungen(interaktion, ordnerablage()),
      m_diagramme(m_auswertung, interaktion, *this, m_texte,
                  {[this](int n, const Diagrammeingabefehler &fehler) { return eingabeAnnehmen(n, fehler); },
                   [this](const QString &kopf, std::vector<QStringList> zeilen, const std::vector<int> &breiten) {
                       diagrammdatenZeigen(kopf, std::move(zeilen), breiten);
                   }})
{
    // A download keeps the filter controls and the recent files as they are.
    connect(&m_uebertragungen, &Uebertragungen::uebernehmen, this,
            [this](const QString &pfad) { laden(pfad, Filter::Behalten); });
    setObjectName(QStringLiteral("Startfenster"));
    setWindowIcon(QIcon(logoBild(64, 64)));
    aufbauen();
    m_auswertung.setTabellenbeobachter([this](Tabellenaenderung art) { tabelleZeigen(art); });
    startEinrichtung();
}

Startfenster::~Startfenster()
{
    // The export dialog has no parent; it goes with the main window all the same.
    delete m_exportForm.data();
    // A report still being made is stopped; its file is left as it was.
    delete m_bericht;
}

// ---------------------------------------------------------------- layout

void Startfenster::aufbauen()
{
    menuesAufbauen();

    auto *zentrum = new QWidget(this);
    auto *haupt = new QVBoxLayout(zentrum);
    haupt->setContentsMargins(6, 4, 6, 6);
    haupt->setSpacing(6);
    haupt->addWidget(obenAufbauen());

    auto *mitte = new QHBoxLayout;
    mitte->setSpacing(6);

    auto *rasterHalter = new QWidget(zentrum);
    m_rasterStapel = new QStackedLayout(rasterHalter);
    m_rasterStapel->setContentsMargins(0, 0, 0, 0);
    m_grid1 = new Raster(rasterHalter);
    m_grid1->setObjectName(QStringLiteral("Grid1"));
    // Columns without a width of their own are as wide as a speed heading.
    m_grid1->horizontalHeader()->setDefaultSectionSize(
        m_grid1->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("V1 (km/h)")) + 20);
    m_modell = new DatensatzModell(this);
    m_grid1->setModel(m_modell);
    m_grid2 = new Raster(rasterHalter);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    m_grid2->setKopierbar(true);
    m_ergebnis = new ErgebnisModell(this);
    m_grid2->setModel(m_ergebnis);
    m_rasterStapel->addWidget(m_grid1);
    m_rasterStapel->addWidget(m_grid2);
    mitte->addWidget(rasterHalter, 0);

    auto *rechts = new QGridLayout;
    rechts->setSpacing(6);
    rechts->addWidget(zeitraumAufbauen(), 0, 0);
    rechts->addWidget(statistikAufbauen(), 0, 1);
    rechts->addWidget(filterAufbauen(), 1, 0);
    rechts->addWidget(legendeAufbauen(), 1, 1);
    rechts->addWidget(textfeldAufbauen(), 2, 0, 1, 2);
    rechts->setRowStretch(1, 1);
    rechts->setColumnStretch(0, 5);
    rechts->setColumnStretch(1, 4);
    mitte->addLayout(rechts, 1);
    haupt->addLayout(mitte, 1);

    haupt->addWidget(diagrammeAufbauen());
    setCentralWidget(zentrum);
    resize(1180, 800);
}

void Startfenster::menuesAufbauen()
{
    const auto aktion = [this](const char *name, QMenu *menue) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromUtf8(name));
        menue->addAction(a);
        return a;
    };
    m_datei = menuBar()->addMenu(QString());
    m_datei->setObjectName(QStringLiteral("Datei"));
    m_oeffnenAktion = aktion("Öffnen", m_datei);
    m_oeffnenAktion->setShortcut(QKeySequence::Open);
    m_datei->addSeparator();
    m_exportAktion = aktion("Exportieren", m_datei);
    m_standortAktion = aktion("Standortbericht", m_datei);
    m_standortAktion->setEnabled(false);
    m_trenn6 = m_datei->addSeparator();
    m_trenn6->setObjectName(QStringLiteral("trenn6"));
    for (int k = 0; k < 5; ++k) {
        m_f[static_cast<size_t>(k)] = aktion(QStringLiteral("F%1").arg(k + 1).toUtf8().constData(), m_datei);
        connect(m_f[static_cast<size_t>(k)], &QAction::triggered, this, [this, k] { zuletztOeffnen(k + 1); });
    }
    m_datei->addSeparator();
    m_exit = aktion("Exit", m_datei);

    m_uebertragung = menuBar()->addMenu(QString());
    m_uebertragung->setObjectName(QStringLiteral("Datenübertragung"));
    m_rs232 = aktion("Daten_übertragen", m_uebertragung);
    m_bt = aktion("BT_DUE", m_uebertragung);
    m_extras = menuBar()->addMenu(QString());
    m_extras->setObjectName(QStringLiteral("Extras"));
    m_vergleichAktion = aktion("Vergleich", m_extras);
    m_vergleichAktion->setEnabled(false);
    m_extras->addSeparator();
    m_optionen = aktion("options", m_extras);
    m_hilfe = menuBar()->addMenu(QString());
    m_hilfe->setObjectName(QStringLiteral("Hilfe"));
    m_info = aktion("Info", m_hilfe);

    connect(m_oeffnenAktion, &QAction::triggered, this, &Startfenster::oeffnen);
    connect(m_exit, &QAction::triggered, this, &Startfenster::beenden);
    connect(m_optionen, &QAction::triggered, this, &Startfenster::optionenZeigen);
    connect(m_info, &QAction::triggered, this, &Startfenster::infoZeigen);

    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(22, 22));
    const std::pair<const char *, QStyle::StandardPixmap> knoepfe[] = {
        {"Open", QStyle::SP_DialogOpenButton},
        {"Export", QStyle::SP_DialogSaveButton},
        {"Datenübertragung", QStyle::SP_DriveHDIcon},
        {"BT_DUE", QStyle::SP_DriveNetIcon},
    };
    for (size_t i = 0; i < 4; ++i) {
        QAction *a = m_toolbar->addAction(style()->standardIcon(knoepfe[i].second), QString());
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromUtf8(knoepfe[i].first));
        a->setProperty("key", QString::fromUtf8(knoepfe[i].first));
        m_toolAktionen[i] = a;
        if (i > 0)
            m_toolbar->insertSeparator(a);
    }
    connect(m_toolAktionen[0], &QAction::triggered, this, &Startfenster::oeffnen);
    connect(m_toolAktionen[1], &QAction::triggered, this, &Startfenster::exportZeigen);
    connect(m_toolAktionen[2], &QAction::triggered, this, &Startfenster::rs232Zeigen);
    connect(m_rs232, &QAction::triggered, this, &Startfenster::rs232Zeigen);
    connect(m_toolAktionen[3], &QAction::triggered, this, &Startfenster::btZeigen);
    connect(m_bt, &QAction::triggered, this, &Startfenster::btZeigen);
    connect(m_exportAktion, &QAction::triggered, this, &Startfenster::exportZeigen);
    connect(m_standortAktion, &QAction::triggered, this, &Startfenster::standortberichtErstellen);
    connect(m_vergleichAktion, &QAction::triggered, this, &Startfenster::vergleichZeigen);
}

QWidget *Startfenster::obenAufbauen()
{
    auto *oben = new QWidget(this);
    auto *l = new QHBoxLayout(oben);
    l->setContentsMargins(0, 0, 0, 0);
    m_dateiname = label("Dateiname", oben);
    m_dateiname->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_dateiname->setMinimumWidth(200);
    auto *fortschritt = new QProgressBar(oben);
    fortschritt->setObjectName(QStringLiteral("ProgressBar1"));
    fortschritt->setRange(0, 100);
    fortschritt->setFixedWidth(230);
    QLabel *fortschrittInfo = label("ProgressInfo", oben, Qt::AlignCenter);
    fortschrittInfo->setFrameShape(QFrame::StyledPanel);
    fortschrittInfo->setMinimumWidth(300);
    m_anzeige = std::make_unique<Fortschrittsanzeige>(fortschritt, fortschrittInfo);
    auto *bild = label("Picture1", oben);
    bild->setPixmap(logoBild(120, 40));
    l->addWidget(m_dateiname, 1);
    l->addWidget(fortschritt);
    l->addWidget(fortschrittInfo);
    l->addWidget(bild);
    return oben;
}

QGroupBox *Startfenster::zeitraumAufbauen()
{
    QGroupBox *g = rahmen("Frame1", this);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    m_startdatum = new QDateEdit(g);
    m_startdatum->setObjectName(QStringLiteral("Startdatum"));
    m_enddatum = new QDateEdit(g);
    m_enddatum->setObjectName(QStringLiteral("Enddatum"));
    for (QDateEdit *d : {m_startdatum, m_enddatum}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(m_auswertung.regional().kurzesDatumsformat());
        d->setLocale(m_auswertung.regional().locale());
        d->setDate(QDate::currentDate());
    }
    m_startzeit = auswahl("Startzeit", g, true);
    m_endzeit = auswahl("Endzeit", g, true);
    l->addWidget(label("Label2", g), 0, 0);
    l->addWidget(m_startdatum, 0, 1);
    l->addWidget(label("Label3", g), 0, 2);
    l->addWidget(m_enddatum, 0, 3);
    l->addWidget(label("Label1", g), 1, 0);
    l->addWidget(m_startzeit, 1, 1);
    l->addWidget(label("Label28", g), 1, 2);
    l->addWidget(m_endzeit, 1, 3);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    return g;
}

QGroupBox *Startfenster::statistikAufbauen()
{
    QGroupBox *g = rahmen("Frame8", this);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->setVerticalSpacing(4);
    const auto einheit = [g](const char *name) { return label(name, g); };

    m_anzahl = wert("AnzdFzge", g, QStringLiteral("0"));
    l->addWidget(label("Label35", g), 0, 0, 1, 4);
    l->addWidget(m_anzahl, 0, 4, 1, 2);

    m_vd = wert("Vd", g, QStringLiteral("0,0"));
    l->addWidget(label("Label37", g), 1, 0);
    l->addWidget(m_vd, 1, 1);
    l->addWidget(einheit("Label7"), 1, 2);
    auto *vx = new QHBoxLayout;
    vx->setSpacing(2);
    vx->addWidget(label("Label21", g, Qt::AlignRight | Qt::AlignVCenter));
    m_vProzent = new QLineEdit(g);
    m_vProzent->setObjectName(QStringLiteral("VProzentBox"));
    m_vProzent->setFixedWidth(m_vProzent->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    m_vProzent->setText(QStringLiteral("85"));
    vx->addWidget(m_vProzent);
    l->addLayout(vx, 1, 3);
    m_v85 = wert("V85", g, QStringLiteral("0"));
    l->addWidget(m_v85, 1, 4);
    l->addWidget(einheit("Label12"), 1, 5);

    m_vred = wert("Vred", g, QStringLiteral("0,0"));
    l->addWidget(label("Label6", g), 2, 0);
    l->addWidget(m_vred, 2, 1);
    l->addWidget(einheit("Label13"), 2, 2);
    l->addWidget(label("Label22", g, Qt::AlignRight | Qt::AlignVCenter), 2, 3);
    m_vmaxLabel = wert("Vmax", g, QStringLiteral("0"));
    l->addWidget(m_vmaxLabel, 2, 4);
    l->addWidget(einheit("Label14"), 2, 5);

    m_vueber = wert("Vübertretung", g, QStringLiteral("0"));
    l->addWidget(label("Label38", g), 3, 0, 1, 4);
    l->addWidget(m_vueber, 3, 4);
    auto *prozent = label("Label39", g);
    prozent->setText(QStringLiteral("%"));
    l->addWidget(prozent, 3, 5);

    m_verlaubt = new QLineEdit(g);
    m_verlaubt->setObjectName(QStringLiteral("Verlaubt"));
    m_verlaubt->setAlignment(Qt::AlignRight);
    m_verlaubt->setText(QStringLiteral("250"));
    m_verlaubt->setFixedWidth(m_verlaubt->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    l->addWidget(label("Label16", g), 4, 0, 1, 4);
    l->addWidget(m_verlaubt, 4, 4, Qt::AlignRight);
    l->addWidget(einheit("Label15"), 4, 5);
    l->setColumnStretch(0, 0);
    l->setColumnStretch(3, 1);
    connect(m_vProzent, &QLineEdit::textChanged, this, &Startfenster::vProzentGeaendert);
    connect(m_verlaubt, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_auswertung.setVerlaubt(text);
        statistikZeigen();
    });
    return g;
}

QGroupBox *Startfenster::filterAufbauen()
{
    QGroupBox *g = rahmen("Frame2", this);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->addWidget(label("Label8", g, Qt::AlignCenter), 0, 1);
    l->addWidget(label("Label29", g, Qt::AlignCenter), 0, 2);

    m_zeitVon = auswahl("Zeit_von", g, true);
    m_zeitBis = auswahl("Zeit_bis", g, true);
    l->addWidget(label("Label9", g), 1, 0);
    l->addWidget(m_zeitVon, 1, 1);
    l->addWidget(m_zeitBis, 1, 2);

    m_starttag = auswahl("Starttag", g, false);
    m_endtag = auswahl("Endtag", g, false);
    l->addWidget(label("Label10", g), 2, 0);
    l->addWidget(m_starttag, 2, 1);
    l->addWidget(m_endtag, 2, 2);

    m_vmin = auswahl("filtervmin", g, true);
    m_vmax = auswahl("filtervmax", g, true);
    l->addWidget(label("Label11", g), 3, 0);
    l->addWidget(m_vmin, 3, 1);
    l->addWidget(m_vmax, 3, 2);

    m_richtungText = label("RichtungText", g);
    m_rAuswahl = auswahl("RAuswahl", g, true);
    m_rAuswahl->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("+-")});
    l->addWidget(m_richtungText, 4, 0);
    l->addWidget(m_rAuswahl, 4, 2);
    m_richtungText->hide();
    m_rAuswahl->hide();

    m_loeschen = new QPushButton(g);
    m_loeschen->setObjectName(QStringLiteral("Diagrammdaten_löschen"));
    m_neuLaden = new QPushButton(g);
    m_neuLaden->setObjectName(QStringLiteral("Neu_laden"));
    m_filtern = new QPushButton(g);
    m_filtern->setObjectName(QStringLiteral("Filtern"));
    l->setRowStretch(5, 1);
    // Two rows of buttons: three long captions side by side would make the
    // window too wide for a small screen.
    l->addWidget(m_loeschen, 6, 0, 1, 2);
    l->addWidget(m_filtern, 6, 2);
    l->addWidget(m_neuLaden, 7, 1, 1, 2);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(2, 1);

    connect(m_filtern, &QPushButton::clicked, this, &Startfenster::filternClick);
    connect(m_neuLaden, &QPushButton::clicked, this, &Startfenster::neuLadenClick);
    connect(m_loeschen, &QPushButton::clicked, this, &Startfenster::diagrammdatenLoeschen);
    return g;
}

QGroupBox *Startfenster::legendeAufbauen()
{
    QGroupBox *g = rahmen("LegFrame", this);
    auto *l = new QVBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->setSpacing(0);
    const char *namen[] = {"LegV1", "LegV1b", "LegV2", "LegV2b", "LegVd", "LegV85", "LegV85b", "LegVmax", "LegVred", "LegVredb"};
    for (const char *name : namen) {
        QLabel *z = label(name, g);
        // The legend gives way on a narrow screen rather than widen the window.
        z->setWordWrap(true);
        z->setMinimumWidth(1);
        // Continuation lines are indented under the text of their first line.
        if (QByteArray(name).endsWith('b'))
            z->setIndent(z->fontMetrics().horizontalAdvance(QStringLiteral("V1 ..... ")));
        l->addWidget(z);
        if (QByteArray(name).endsWith('b') || QByteArray(name) == "LegVd" || QByteArray(name) == "LegVmax")
            l->addSpacing(4);
    }
    l->addStretch(1);
    return g;
}

QGroupBox *Startfenster::textfeldAufbauen()
{
    QGroupBox *g = rahmen("Frame9", this);
    auto *l = new QHBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    m_text1 = new QLineEdit(g);
    m_text1->setObjectName(QStringLiteral("Text1"));
    QFont f = m_text1->font();
    f.setPointSize(12);
    m_text1->setFont(f);
    connect(m_text1, &QLineEdit::textChanged, this, [this](const QString &t) { m_auswertung.setDiagrammkopf(t); });
    l->addWidget(m_text1);
    return g;
}

QWidget *Startfenster::diagrammeAufbauen()
{
    auto *reihe = new QWidget(this);
    auto *l = new QHBoxLayout(reihe);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    const struct {
        const char *rahmen, *titel, *intervallLabel, *schritte, *einheit, *dreiD, *knopf;
    } panele[] = {
        {"Frame4", "D1Titel", "Label4", "d1schritte", "Label18", "D13D", "D1Button"},
        {"Frame5", "Label17", "Label25", "d2schritte", "Label24", "D23D", "D2Button"},
        {"Frame3", "Label19", "Label26", "d3schritte", "Label36", "D33D", "D3Button"},
        {"Frame6", "Label23", "Label27", "d4schritte", "Label45", "D43D", "D4Button"},
        {"Frame7", "D5Titel", nullptr, nullptr, nullptr, "D53D", "D5Button"},
        {"Frame10", "D6Titel", nullptr, nullptr, nullptr, nullptr, "D6Button"},
    };
    for (size_t i = 0; i < 6; ++i) {
        const auto &p = panele[i];
        QGroupBox *g = rahmen(p.rahmen, reihe);
        auto *v = new QGridLayout(g);
        QLabel *titel = label(p.titel, g, Qt::AlignLeft | Qt::AlignTop);
        QFont f = titel->font();
        f.setBold(true);
        titel->setFont(f);
        titel->setWordWrap(true);
        titel->setMinimumHeight(titel->fontMetrics().lineSpacing() * 3);
        v->addWidget(titel, 0, 0, 1, 3);
        if (p.schritte) {
            v->addWidget(label(p.intervallLabel, g), 1, 0);
            auto *s = new QLineEdit(g);
            s->setObjectName(QString::fromUtf8(p.schritte));
            s->setAlignment(Qt::AlignRight);
            s->setFixedWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("000:00")) + 16);
            m_schritte[i] = s;
            connect(s, &QLineEdit::textChanged, this,
                    [this, i](const QString &t) { m_auswertung.setIntervall(static_cast<int>(i) + 1, t); });
            v->addWidget(s, 1, 1);
            v->addWidget(label(p.einheit, g), 1, 2);
        }
        if (p.dreiD) {
            auto *c = new QCheckBox(QStringLiteral("3D:"), g);
            c->setObjectName(QString::fromUtf8(p.dreiD));
            c->setLayoutDirection(Qt::RightToLeft);
            m_d3d[i] = c;
            connect(c, &QCheckBox::toggled, this,
                    [this, i](bool an) { m_auswertung.setDreiD(static_cast<int>(i) + 1, an); });
            v->addWidget(c, 2, 0, 1, 2, Qt::AlignLeft);
        }
        auto *k = new QPushButton(g);
        k->setObjectName(QString::fromUtf8(p.knopf));
        m_dButton[i] = k;
        v->setRowStretch(3, 1);
        v->addWidget(k, 4, 0, 1, 3);
        l->addWidget(g, 1);
    }
    for (int i = 0; i < 6; ++i)
        connect(m_dButton[i], &QPushButton::clicked, this, [this, i] { diagrammClick(i + 1); });
    m_schritte[0]->setText(QStringLiteral("01:00"));
    m_schritte[1]->setText(QStringLiteral("5"));
    m_schritte[2]->setText(QStringLiteral("01:00"));
    m_schritte[3]->setText(QStringLiteral("01:00"));
    return reihe;
}

// ---------------------------------------------------------------- texts

void Startfenster::Sprache_Startfenster()
{
    m_texte = StartfensterTexte::anwenden(m_einst.einheit);
    const QString &einheit = m_einst.einheit;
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
    setze("Exit", tr("&Beenden"));
    setze("Datenübertragung", tr("Daten&übertragung"));
    setze("Daten_übertragen", tr("Über &RS232 Daten empfangen..."));
    setze("BT_DUE", tr("&Bluetooth Datenübertragung"));
    setze("Extras", tr("E&xtras"));
    setze("Vergleich", tr("&Vergleich..."));
    setze("options", tr("&Optionen..."));
    setze("Hilfe", tr("&?"));
    setze("Info", tr("Inf&o"));
    m_toolAktionen[0]->setToolTip(tr("Öffnen"));
    m_toolAktionen[1]->setToolTip(tr("Exportieren"));
    m_toolAktionen[2]->setToolTip(tr("Datenübertragung"));
    m_toolAktionen[3]->setToolTip(tr("Bluetooth Datenübertragung"));
    for (QAction *a : m_toolAktionen)
        a->setText(a->toolTip());
    dateinameZeigen();

    setze("Frame1", tr("Zeitraum"));
    setze("Label2", tr("Startdatum:"));
    setze("Label3", tr("Enddatum:"));
    setze("Label1", tr("Startzeit:"));
    setze("Label28", tr("Endzeit:"));
    setze("Frame2", tr("Filterfunktionen"));
    setze("Label8", tr("Von:"));
    setze("Label29", tr("Bis:"));
    setze("Label9", tr("Uhrzeit:"));
    setze("Label10", tr("Wochentag:"));
    setze("Label11", tr("Geschwindigkeit:"));
    setze("RichtungText", tr("Richtung:"));
    setze("Filtern", tr("Filtern"));
    setze("Neu_laden", tr("Alle Daten neu laden"));
    setze("Diagrammdaten_löschen", tr("Diagrammdaten löschen"));

    setze("Frame8", tr("Statistik"));
    setze("Label35", tr("Anzahl der Messwerte:"));
    setze("Label37", tr("Vd"));
    setze("Label21", tr("V"));
    setze("Label22", tr("Vmax"));
    setze("Label6", tr("Vred"));
    setze("Label16", tr("Erlaubte Geschwindigkeit:"));
    setze("Label38", tr("Geschwindigkeitsübertretung:"));
    for (const char *name : {"Label7", "Label12", "Label13", "Label14", "Label15", "Label24"})
        setze(name, einheit);
    const char *rahmen[] = {"Frame4", "Frame5", "Frame3", "Frame6", "Frame7", "Frame10"};
    for (int i = 0; i < 6; ++i) {
        setze(rahmen[i], tr("Diagramm %1").arg(i + 1));
        m_dButton[static_cast<size_t>(i)]->setText(tr("Erstellen"));
    }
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
    setze("Frame9", tr("Textfeld im Diagramm"));
    m_text1->setText(m_texte.diagrammtextVorlage);

    setze("LegFrame", tr("Legende"));
    setze("LegV1", tr("V1 ..... Geschwindigkeit bei der Einfahrt in  den"));
    setze("LegV1b", tr("Erfassungsbereich (%1)").arg(einheit));
    setze("LegV2", tr("V2 ..... Geschwindigkeit bei der Ausfahrt aus"));
    setze("LegV2b", tr("dem Erfassungsbereich (%1)").arg(einheit));
    setze("LegVd", tr("Vd ..... Durchschnittsgeschwindigkeit"));
    const QString x = QString::number(m_auswertung.x());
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
    rasterbreiteSetzen();
}

void Startfenster::rasterbreiteSetzen()
{
    // As wide as the wider of the two record layouts, whatever is loaded:
    // the panels beside the grid never shift when another file comes.
    const QFontMetrics zellen = m_grid1->fontMetrics();
    const QFontMetrics koepfe = m_grid1->horizontalHeader()->fontMetrics();
    const double dpi = m_grid1->logicalDpiX() > 0 ? m_grid1->logicalDpiX() : 96.0;
    const QString muster[] = {QStringLiteral("0000-00-00"), QStringLiteral("00:00"), QStringLiteral("000"),
                              QStringLiteral("000"), QStringLiteral("+")};
    int breiteste = 0;
    for (const bool bidirektional : {false, true}) {
        const Spaltenkopf kopf = m_texte.spaltenkopf(bidirektional);
        const QStringList zellenKoepfe = kopf.zellen();
        int breite = 0;
        for (qsizetype c = 0; c < zellenKoepfe.size(); ++c) {
            const int twips = c < static_cast<qsizetype>(kopf.breiten.size()) ? kopf.breiten[static_cast<size_t>(c)] : -1;
            const int wunsch = twips < 0 ? m_grid1->horizontalHeader()->defaultSectionSize()
                                         : static_cast<int>(twips * dpi / 1440.0 + 0.5);
            breite += std::max({wunsch, koepfe.horizontalAdvance(zellenKoepfe[c]) + 16,
                                zellen.horizontalAdvance(muster[std::min<qsizetype>(c, 4)]) + 12});
        }
        breiteste = std::max(breiteste, breite);
    }
    breiteste += m_grid1->verticalScrollBar()->sizeHint().width() + 2 * m_grid1->frameWidth() + 2;
    m_grid1->parentWidget()->setFixedWidth(breiteste);
}

// ---------------------------------------------------------------- start

void Startfenster::startEinrichtung()
{
    Sprache_Startfenster();
    const QStringList zeiten = zeitliste();
    for (QComboBox *c : {m_startzeit, m_endzeit, m_zeitVon, m_zeitBis})
        c->addItems(zeiten);
    m_startzeit->setCurrentIndex(0);
    m_zeitVon->setCurrentIndex(0);
    m_endzeit->setCurrentIndex(24);
    m_zeitBis->setCurrentIndex(24);
    const QStringList tage = m_auswertung.regional().wochentage();
    m_starttag->addItems(tage);
    m_endtag->addItems(tage);
    QStringList geschwindigkeiten;
    for (int v = 10; v <= 250; v += 10)
        geschwindigkeiten << QString::number(v);
    m_vmin->addItems(geschwindigkeiten);
    m_vmax->addItems(geschwindigkeiten);
    m_modell->zeigen(&tabelle(), m_texte.spaltenkopf(false));
    m_grid1->setBreiten({880, 570});
    filterStandardSetzen();
    filterwerteUebernehmen();
    // From here on the evaluation follows every filter control.
    for (QDateEdit *d : {m_startdatum, m_enddatum})
        connect(d, &QDateEdit::dateChanged, this, &Startfenster::filterwerteUebernehmen);
    for (QComboBox *c : {m_startzeit, m_endzeit, m_zeitVon, m_zeitBis, m_starttag, m_endtag, m_vmin, m_vmax, m_rAuswahl})
        connect(c, &QComboBox::currentTextChanged, this, &Startfenster::filterwerteUebernehmen);
}

void Startfenster::filterStandardSetzen()
{
    const FilterWerte w = Einstellungen_Init();
    m_rAuswahl->setCurrentText(w.richtung);
    m_zeitVon->setCurrentIndex(0);
    m_zeitVon->setCurrentText(w.zeitVon);
    m_zeitBis->setCurrentIndex(24);
    m_zeitBis->setCurrentText(w.zeitBis);
    m_starttag->setCurrentIndex(w.starttag - 1);
    m_endtag->setCurrentIndex(w.endtag - 1);
    m_vmin->setCurrentText(w.vmin);
    m_vmax->setCurrentText(w.vmax);
}

void Startfenster::einstellungenUebernehmen(const Einstellungen &e)
{
    m_einst = e;
    m_uebertragungen.setBtVorgaben(e.bluetooth);
    const ZuletztListe liste(e.zuletzt);
    for (int k = 1; k <= ZuletztListe::anzahl; ++k) {
        QAction *f = m_f[static_cast<size_t>(k - 1)];
        f->setText(liste.menuetext(k));
        f->setVisible(liste.anzeigbar(k));
    }
    m_trenn6->setVisible(liste.anzeigbar(1));
    m_auswertung.setX(e.x);
    // Filling the box runs its change handling, which renames the captions.
    if (m_vProzent->text() == QString::number(e.x))
        vProzentGeaendert(m_vProzent->text());
    else
        m_vProzent->setText(QString::number(e.x));
    Sprache_Startfenster();
    if (!e.diagrammtext.isEmpty())
        m_text1->setText(e.diagrammtext);
    m_schritte[0]->setText(e.d1schritte);
    m_schritte[1]->setText(e.d2schritte);
    m_schritte[2]->setText(e.d3schritte);
    m_schritte[3]->setText(e.d4schritte);
    m_d3d[0]->setChecked(e.d13d);
    m_d3d[1]->setChecked(e.d23d);
    m_d3d[2]->setChecked(e.d33d);
    m_d3d[3]->setChecked(e.d43d);
}

Einstellungen Startfenster::einstellungen() const
{
    Einstellungen e = m_einst;
    e.bluetooth = m_uebertragungen.btVorgaben();
    e.x = m_auswertung.x();
    const Diagrammvorgaben &v = m_auswertung.diagrammvorgaben();
    e.diagrammtext = v.kopf;
    e.d1schritte = v.intervalle[0];
    e.d2schritte = v.intervalle[1];
    e.d3schritte = v.intervalle[2];
    e.d4schritte = v.intervalle[3];
    e.d13d = v.dreiD[0];
    e.d23d = v.dreiD[1];
    e.d33d = v.dreiD[2];
    e.d43d = v.dreiD[3];
    return e;
}

void Startfenster::setSpracheUndEinheit(const QString &sprache, const QString &einheit)
{
    m_einst.sprache = sprache;
    m_einst.einheit = einheit;
}

void Startfenster::zuletztVerbergen()
{
    for (QAction *f : m_f)
        f->setVisible(false);
    m_trenn6->setVisible(false);
}

bool Startfenster::INIspeichern()
{
    QString grund;
    if (tvd::INIspeichern(einstellungen(), m_iniPfad, &grund))
        return true;
    m_interaktion.meldung(this, m_texte.schreibfehler.arg(QDir::toNativeSeparators(m_iniPfad), grund), QString(),
                          Interaktion::Symbol::Fehler);
    return false;
}

// ---------------------------------------------------------------- files

Ordnerablage Startfenster::ordnerablage()
{
    return {[this] { return m_einst.letzterOrdner; }, [this](const QString &ordner) { m_einst.letzterOrdner = ordner; }};
}

void Startfenster::oeffnen()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    const auto wahl = m_interaktion.dateiOeffnen(
        this, m_einst.letzterOrdner,
        QCoreApplication::translate("Startfenster", "Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*"));
    if (!wahl)
        return;
    const qsizetype trenner = std::max(wahl->pfad.lastIndexOf(QLatin1Char('/')), wahl->pfad.lastIndexOf(QLatin1Char('\\')));
    if (trenner >= 0)
        m_einst.letzterOrdner = wahl->pfad.left(trenner);
    ZuletztListe liste(m_einst.zuletzt);
    const int bis = liste.eintragen(wahl->titel, wahl->pfad);
    m_einst.zuletzt = liste.eintraege();
    if (bis > 0)
        zuletztAnzeigen(bis, true);
    laden(wahl->pfad, Filter::Zuruecksetzen);
}

void Startfenster::zuletztAnzeigen(int bis, bool sichtbarMachen)
{
    const ZuletztListe liste(m_einst.zuletzt);
    for (int k = 1; k <= bis; ++k)
        m_f[static_cast<size_t>(k - 1)]->setText(liste.menuetext(k));
    if (!sichtbarMachen)
        return;
    // Items are only ever made visible here.
    for (int k = 1; k <= ZuletztListe::anzahl; ++k) {
        if (liste.anzeigbar(k))
            m_f[static_cast<size_t>(k - 1)]->setVisible(true);
    }
    if (m_f[0]->isVisible())
        m_trenn6->setVisible(true);
}

void Startfenster::zuletztOeffnen(int k)
{
    ZuletztListe liste(m_einst.zuletzt);
    const QString pfad = liste.eintrag(k).pfad;
    const int bis = liste.nachVorn(k);
    if (bis == 0)
        return;
    m_einst.zuletzt = liste.eintraege();
    zuletztAnzeigen(bis, false);
    laden(pfad, Filter::Zuruecksetzen);
}

void Startfenster::dateiLaden(const QString &pfad)
{
    laden(pfad, Filter::Zuruecksetzen);
}

void Startfenster::laden(const QString &pfad, Filter filter)
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    if (filter == Filter::Zuruecksetzen)
        filterStandardSetzen();
    m_richtungText->hide();
    m_rAuswahl->hide();
    entpackenSchritt(pfad);
    rtfToGridSchritt();
    statistikSchritt();
}

void Startfenster::langeArbeitBeginnen(const QString &text)
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_anzeige->beginnen(this, text);
}

void Startfenster::langeArbeitBeenden()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_anzeige->beenden(this);
}

void Startfenster::fortschritt(int prozent)
{
    m_anzeige->setzen(this, prozent);
}

void Startfenster::beepen(int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        m_interaktion.beep();
}

void Startfenster::entpackenSchritt(const QString &pfad)
{
    langeArbeitBeginnen(m_texte.fortschrittEntpacken);
    const Entpackbericht e = m_auswertung.dateiEntpacken(pfad, [this](int p) { fortschritt(p); });
    dateinameZeigen();
    langeArbeitBeenden();
    if (e.status != Entpackbericht::Status::Gelesen) {
        // A pipe, a device or a huge file is named as such; anything else is
        // the invalid-file message, as for a recent entry that points nowhere.
        m_interaktion.meldung(this, e.abgelehnt ? e.grund : m_texte.ungueltigText, m_texte.ungueltigTitel,
                              Interaktion::Symbol::Warnung);
        return;
    }
    if (m_auswertung.tabelle().istBidirektional()) {
        m_richtungText->show();
        m_rAuswahl->show();
    }
    m_interaktion.meldung(this, dateiinformation(e.laeufe, m_auswertung.regional(), m_texte), m_texte.infoTitel,
                          Interaktion::Symbol::Keins);
}

void Startfenster::dateinameZeigen()
{
    m_dateiname->setText(m_auswertung.hatDatei() ? m_auswertung.datei() : m_texte.dateinameUnbenannt);
    m_standortAktion->setEnabled(m_auswertung.hatDatei() && !m_bericht);
    m_vergleichAktion->setEnabled(m_auswertung.hatDatei());
}

void Startfenster::tabelleZeigen(Tabellenaenderung art)
{
    const Spaltenkopf kopf = m_texte.spaltenkopf(tabelle().istBidirektional());
    m_modell->zeigen(&tabelle(), kopf);
    // New rows start at the top with their own layout; a new order keeps the
    // widths the user may have set.
    if (art == Tabellenaenderung::Zeilen) {
        m_grid1->setBreiten(kopf.breiten);
        m_grid1->clearSelection();
        m_grid1->scrollToTop();
    }
}

void Startfenster::zeitraumSetzen(const Zeitraum &z)
{
    if (z.startdatum)
        m_startdatum->setDate(*z.startdatum);
    m_startzeit->setCurrentText(z.startzeit);
    if (z.enddatum)
        m_enddatum->setDate(*z.enddatum);
    m_endzeit->setCurrentText(z.endzeit);
}

void Startfenster::rtfToGridSchritt()
{
    langeArbeitBeginnen(m_texte.fortschrittEntpacken);
    const Zeitraum z = m_auswertung.tabelleLaden();
    zeitraumSetzen(z);
    langeArbeitBeenden();
}

void Startfenster::statistikSchritt()
{
    const bool gross = tabelle().anzahl() >= kFrageAbAnzahl;
    // A large table is asked about first, with the normal pointer; the work
    // shows only once it is wanted.
    const auto frage = [this] {
        const bool ja = m_interaktion.frage(this, m_texte.frageText(), m_texte.frageTitel, Interaktion::Symbol::Frage,
                                            Interaktion::Knoepfe::JaNein)
                        == Interaktion::Antwort::Ja;
        if (ja)
            langeArbeitBeginnen(m_texte.fortschrittStatistik);
        return ja;
    };
    if (!tabelle().istLeer() && !gross)
        langeArbeitBeginnen(m_texte.fortschrittStatistik);
    const StatistikErgebnis s = m_auswertung.statistikBerechnen(frage, [this](int p) { fortschritt(p); });
    statistikZeigen();
    beepen(s.beeps);
    langeArbeitBeenden();
}

void Startfenster::statistikZeigen()
{
    const Statistikanzeige &s = m_auswertung.statistik();
    m_anzahl->setText(s.anzahl);
    m_vd->setText(s.vd);
    m_v85->setText(s.vx);
    m_vmaxLabel->setText(s.vmax);
    m_vred->setText(s.vred);
    m_vueber->setText(s.uebertretung);
}

FilterWerte Startfenster::filterwerteLesen() const
{
    FilterWerte w;
    w.startdatum = m_startdatum->date();
    w.startzeit = m_startzeit->currentText();
    w.enddatum = m_enddatum->date();
    w.endzeit = m_endzeit->currentText();
    w.zeitVon = m_zeitVon->currentText();
    w.zeitBis = m_zeitBis->currentText();
    w.starttag = m_starttag->currentIndex() + 1;
    w.endtag = m_endtag->currentIndex() + 1;
    w.vmin = m_vmin->currentText();
    w.vmax = m_vmax->currentText();
    w.richtung = m_rAuswahl->currentText();
    return w;
}

void Startfenster::filterwerteUebernehmen()
{
    m_auswertung.setFilterwerte(filterwerteLesen());
}

void Startfenster::filternClick()
{
    if (!tabelle().istLeer()) {
        const FilterWerte w = filterwerteLesen();
        langeArbeitBeginnen(m_texte.fortschrittFiltern);
        m_rasterStapel->setCurrentWidget(m_grid1);
        const FilterErgebnis f = m_auswertung.filtern(w, [this](int p) { fortschritt(p); });
        langeArbeitBeenden();
        if (f.ungueltig)
            m_interaktion.meldung(this, m_texte.filterUngueltig, QString(), Interaktion::Symbol::Keins);
        beepen(f.beeps);
    }
    statistikSchritt();
}

void Startfenster::neuLadenClick()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    const auto z = m_auswertung.neuLaden();
    if (!z)
        return;
    zeitraumSetzen(*z);
    statistikSchritt();
}

void Startfenster::diagrammdatenLoeschen()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
}

void Startfenster::diagrammdatenZeigen(const QString &kopf, std::vector<QStringList> zeilen,
                                       const std::vector<int> &breiten)
{
    m_ergebnis->zeigen(kopf, std::move(zeilen));
    m_grid2->resizeColumnsToContents();
    if (!breiten.empty())
        m_grid2->setBreiten(breiten);
    m_rasterStapel->setCurrentWidget(m_grid2);
}

// ---------------------------------------------------------------- diagrams

bool Startfenster::eingabeAnnehmen(int n, const Diagrammeingabefehler &fehler)
{
    if (!fehler.ungueltig())
        return true;
    m_interaktion.meldung(this, fehler.meldung(m_texte), QString(), Interaktion::Symbol::Warnung);
    if (n >= 1 && n <= static_cast<int>(m_schritte.size())) {
        m_schritte[static_cast<size_t>(n - 1)]->setFocus();
        m_schritte[static_cast<size_t>(n - 1)]->selectAll();
    }
    return false;
}

void Startfenster::diagrammClick(int n)
{
    m_diagramme.erstellen(n, m_einst.einheit);
}

void Startfenster::vProzentGeaendert(const QString &text)
{
    const ProzentAenderung a = VProzentBox_Change(text, m_auswertung.x(), m_auswertung.regional(), m_texte);
    m_auswertung.setX(a.x);
    statistikZeigen();
    if (a.bereichsmeldung)
        m_interaktion.meldung(this, m_texte.prozentBereichText, m_texte.prozentBereichTitel, Interaktion::Symbol::Keins);
    findChild<QLabel *>(QStringLiteral("D1Titel"))->setText(a.d1Titel);
    findChild<QLabel *>(QStringLiteral("D6Titel"))->setText(a.d6Titel);
    findChild<QLabel *>(QStringLiteral("LegV85"))->setText(a.legV85);
}

// ---------------------------------------------------------------- site report

std::optional<int64_t> Startfenster::erlaubtLesen()
{
    const std::optional<int64_t> erlaubt = m_auswertung.erlaubt();
    if (!erlaubt) {
        m_interaktion.meldung(this, m_texte.erlaubtUngueltig, QString(), Interaktion::Symbol::Warnung);
        m_verlaubt->setFocus();
        m_verlaubt->selectAll();
    }
    return erlaubt;
}

void Startfenster::standortberichtErstellen()
{
    if (!m_auswertung.hatDatei() || m_bericht)
        return;
    if (tabelle().istLeer()) {
        m_interaktion.meldung(this, m_texte.standortberichtLeer, QString(), Interaktion::Symbol::Information);
        return;
    }
    const std::optional<int64_t> erlaubt = erlaubtLesen();
    if (!erlaubt)
        return;
    const std::optional<QString> pfad =
        m_exporte.dateiWaehlen(standortberichtVorschlag(m_auswertung.datei()), m_texte.standortberichtFilter);
    if (!pfad)
        return;

    // What the report is made of is taken now; the window may change while
    // the worker draws it.
    StandortberichtEingabe e;
    e.tabelle = m_auswertung.tabelle();
    e.laeufe = m_auswertung.laeufe();
    e.erlaubt = *erlaubt;
    e.prozent = m_auswertung.x();
    e.kopf = m_auswertung.diagrammvorgaben().kopf;
    const FilterWerte &w = m_auswertung.filterwerte();
    e.zeitraum = diagrammZeitraum(m_auswertung.regional(), w.startdatum, w.startzeit, w.enddatum, w.endzeit);
    e.startdatum = w.startdatum;
    e.enddatum = w.enddatum;
    e.statistik = m_auswertung.statistik();
    e.dateiname = m_auswertung.datei();
    e.einheit = m_einst.einheit;
    e.regional = m_auswertung.regional();
    if (std::optional<WmfLogo> logo = WmfLogo::ausDatei(standardLogoPfad()))
        e.logo = std::make_shared<const WmfLogo>(std::move(*logo));
    e.texte = StandortberichtTexte::anwenden();
    e.vergleich = m_letzterVergleich;

    m_bericht = new StandortberichtLauf(std::move(e), *pfad, this);
    connect(m_bericht, &StandortberichtLauf::fertig, this, &Startfenster::standortberichtFertig);
    const StandortberichtLauf *lauf = m_bericht;
    connect(m_bericht, &StandortberichtLauf::fortschrittGeaendert, this,
            [this, lauf](int prozent) { m_anzeige->setzen(lauf, prozent); });
    m_standortAktion->setEnabled(false);
    m_anzeige->beginnen(lauf, m_texte.standortberichtFortschritt);
    m_bericht->starten();
}

void Startfenster::standortberichtFertig(bool ok, const QString &grund)
{
    const QString pfad = m_bericht->pfad();
    m_anzeige->beenden(m_bericht);
    m_bericht->deleteLater();
    m_bericht = nullptr;
    m_standortAktion->setEnabled(m_auswertung.hatDatei());
    if (ok)
        geschrieben(pfad);
    else
        m_interaktion.meldung(this, m_texte.schreibfehler.arg(QDir::toNativeSeparators(pfad), grund), QString(),
                              Interaktion::Symbol::Fehler);
}

// ---------------------------------------------------------------- comparison

void Startfenster::vergleichZeigen()
{
    if (!m_auswertung.hatDatei())
        return;
    if (m_vergleich) {
        m_vergleich->raise();
        m_vergleich->activateWindow();
        return;
    }
    const std::optional<int64_t> erlaubt = erlaubtLesen();
    if (!erlaubt)
        return;
    m_vergleich = new VergleichDialog(m_interaktion, m_auswertung, *erlaubt, m_einst.einheit,
                                     m_auswertung.diagrammvorgaben().kopf, this);
    m_vergleich->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_vergleich, &VergleichDialog::verglichen, this,
            [this](std::shared_ptr<const Vergleichsseite> seite) { m_letzterVergleich = std::move(seite); });
    m_vergleich->show();
}

// ---------------------------------------------------------------- exports

void Startfenster::exportZeigen()
{
    if (!m_exportForm) {
        // Its own window, made anew for every showing so its fields start from
        // their defaults.
        m_exportForm = new Export_Form(m_exporte, m_texte, m_interaktion);
        m_exportForm->setAttribute(Qt::WA_DeleteOnClose);
        m_exportForm->Sprache_Export(m_einst.einheit);
    }
    m_exportForm->show();
    m_exportForm->raise();
    m_exportForm->activateWindow();
}

void Startfenster::datensaetzeZeigen()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    m_grid1->setCurrentIndex(m_modell->index(0, 0));
}

void Startfenster::geschrieben(const QString &pfad)
{
    statusBar()->showMessage(m_texte.geschriebenMeldung.arg(QDir::toNativeSeparators(pfad)), 10000);
}

// ---------------------------------------------------------------- transfers

void Startfenster::rs232Zeigen()
{
    m_uebertragungen.rs232Zeigen();
}

void Startfenster::btZeigen()
{
    m_uebertragungen.btZeigen(m_einst.einheit, m_auswertung.regional());
}

// ---------------------------------------------------------------- windows

void Startfenster::optionenZeigen()
{
    setEnabled(false);
    emit optionenGewuenscht();
}

void Startfenster::infoZeigen()
{
    emit infoGewuenscht();
}

void Startfenster::beenden()
{
    close();
}

void Startfenster::closeEvent(QCloseEvent *ereignis)
{
    // The one write of the settings at the end of the run.
    INIspeichern();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible())
            w->close();
    }
    ereignis->accept();
}

}  // namespace tvd
