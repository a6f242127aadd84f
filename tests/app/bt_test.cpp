// The Bluetooth window, driven through its controls: over an in-memory line
// with the scripted device, and once over tvd-devsim's pseudo-terminal.

#include "archiv.h"
#include "archivfenster.h"
#include "bluetooth_geraet.h"
#include "bt.h"
#include "einstellungen.h"
#include "kodieren.h"
#include "skript_interaktion.h"
#include "speicher_schnittstelle.h"
#include "sprache.h"
#include "startfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tvd;
using Art = SkriptInteraktion::Art;
using Schritt = BluetoothAblauf::Schritt;

namespace {

// Long enough for an exchange in real time as well. A wait that succeeds returns at once, so only
// a failing test takes the full 20 seconds.
constexpr int kFrist = 20000;  // ms; a deadline, not a pause
// The seconds are chosen on purpose: the command carries hours and minutes only, so 10:27:59 must
// go out as st1027. Rounding up would give st1028 and fail the comparisons of the sent bytes.
const QDateTime kUhr(QDate(2026, 3, 24), QTime(10, 27, 59));
// Ten bytes follow the records in a dump. They are stored along with them, so a received file is
// compared with speicher() + kEndemarke and not with the bare memory.
const QByteArray kEndemarke(10, '\x1A');

// Two runs of a device's memory: five vehicles, seven records.
QByteArray speicher()
{
    // Start records count as records too: two starts and five measurements make 7. At five bytes
    // each that is 35 bytes, or 45 with the end mark, and the expected counts and cut positions
    // further down depend on these numbers. The highest speed, 80, is in the second run, so a
    // result of 80 shows that both runs were read.
    TvdSchreiber s;
    s.start(2026, 3, 16, 8, 15);
    s.messung(5, 50, 45);
    s.messung(6, 60, 55);
    s.messung(7, 70, 65);
    s.start(2026, 3, 17, 9, 0);
    s.messung(1, 80, 75);
    s.messung(2, 40, 38);
    return s.bytes();
}

// A file that can't be opened yields the text "<missing>", so an expected value can tell "not
// there" from "there but empty".
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The tick labels in the order in which the exchange works through its steps. sichtbareHaken()
// returns names in this order, so expected lists must be written in it too.
const char *const kHaken[] = {"memoryok", "Timeok", "dateok", "suok", "sook", "sbok", "SNok", "SHok"};

}  // namespace

class BTTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SkriptInteraktion> m_skript;
    std::unique_ptr<Startfenster> m_fenster;

    // The hand-over loads on a worker: waits until the window took it over.
    void fertigWarten() const { QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->beschaeftigt(), 30000); }
    QStringList m_portnamen{QStringLiteral("COM1"), QStringLiteral("COM4")};
    SpeicherSchnittstelle *m_port = nullptr;  // owned by the Bluetooth window
    double m_zeitfaktor = 0.02;

    // Returns a control that exists and has the type T, or ends the program: a missing name and a
    // wrong class both make findChild() return null. Callers can therefore use the result
    // unchecked. The names contain umlauts, hence fromUtf8().
    template <typename T = QWidget>
    static T *kind(QWidget *w, const char *name)
    {
        T *k = w->findChild<T *>(QString::fromUtf8(name));
        if (!k)
            qFatal("no control %s", name);
        return k;
    }
    // Reads a label of the main window, not of the Bluetooth window.
    QString hauptText(const char *name) const { return kind<QLabel>(m_fenster.get(), name)->text(); }

    // Replaces m_skript before m_fenster, so an older window must be gone when this is called: it
    // would otherwise hold a reference to a destroyed script. cleanup() sees to that, and a test
    // that calls this itself has to reset m_fenster first.
    void fensterAnlegen(const QString &sprache, const QString &einheit)
    {
        // Before the window is built, so that its texts are already created in this language.
        spracheInstallieren(sprache);
        m_skript = std::make_unique<SkriptInteraktion>();
        m_fenster = std::make_unique<Startfenster>(*m_skript, m_dir.filePath(QStringLiteral("tvd.ini")),
                                                   Regional(QLocale(QLocale::German, QLocale::Germany)));
        // The last-used folder is the temporary one, which fixes where the first save prompt
        // starts and lets tests see whether an exchange moved it.
        Einstellungen e;
        e.sprache = sprache;
        e.einheit = einheit;
        e.letzterOrdner = m_dir.path();
        m_fenster->einstellungenUebernehmen(e);
        // Runs for each Bluetooth window that is opened. The raw pointer is taken before ownership
        // passes to the window, which gives the tests access to the line's sent bytes and its open
        // state.
        m_fenster->setPortFabrik([this] {
            auto port = std::make_unique<SpeicherSchnittstelle>();
            port->setPortnamen(m_portnamen);
            m_port = port.get();
            return port;
        });
    }

    // Opens the window from the menu, its waits scaled down and its clock pinned.
    BT *oeffnen()
    {
        // Takes the same path as the user, through the menu action. The result is null if no
        // window came up.
        m_fenster->findChild<QAction *>(QStringLiteral("BT_DUE"))->trigger();
        BT *bt = m_fenster->bt();
        if (bt) {
            // Has to happen before START, or the first waits would run at full length.
            bt->uebertragung().setZeitfaktor(m_zeitfaktor);
            bt->setUhr([] { return kUhr; });
        }
        return bt;
    }

    // The scripted device on the window's line; it goes with the line.
    BluetoothGeraet *geraet()
    {
        // The line is the parent, so the device is deleted together with the line and the window.
        // A test may also delete it earlier to put another one in its place.
        auto *g = new BluetoothGeraet(*m_port, speicher(), m_port);
        g->setZeitfaktor(m_zeitfaktor);
        return g;
    }

    // START, then the end of the exchange: the stop button turns into Schließen.
    static bool austauschen(BT *bt)
    {
        // The click returns while the exchange is still going on, and qWaitFor() runs the event
        // loop until it stops. True means only that nothing is running any more: a failed exchange
        // and a START that was refused give true as well, so callers check the outcome themselves.
        kind<QPushButton>(bt, "StartButton")->click();
        return QTest::qWaitFor([bt] { return !bt->uebertragung().laeuft(); }, kFrist);
    }

    static QStringList sichtbareHaken(BT *bt)
    {
        // isVisible() is also false when the window itself is hidden, so the list says something
        // only while the window is on screen.
        QStringList s;
        for (const char *name : kHaken) {
            if (kind<QLabel>(bt, name)->isVisible())
                s << QString::fromLatin1(name);
        }
        return s;
    }

private slots:
    // Runs before each test and each data row. The members are put back here and not at the end of
    // the test that changed them, because a failed check leaves a test function early.
    void init()
    {
        m_portnamen = {QStringLiteral("COM1"), QStringLiteral("COM4")};
        m_port = nullptr;
        m_zeitfaktor = 0.02;
        fensterAnlegen(QStringLiteral("DE"), QStringLiteral("km/h"));
    }
    void cleanup()
    {
        // A closed window is deleted through a posted event. Sending these events now keeps a
        // window of this test from living on into the next one, where m_skript is already another
        // object.
        m_fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        spracheInstallieren(QStringLiteral("DE"));
    }


    // Escape closes the idle window.
    void escapeSchliesstDasFenster()
    {
        QPointer<BT> bt = oeffnen();
        QVERIFY(bt && bt->isVisible());
        QTest::keyClick(bt, Qt::Key_Escape);
        QTRY_VERIFY(!bt || !bt->isVisible());
        QVERIFY(m_skript->aufrufeDerArt(Art::Frage).isEmpty());
    }
    void steuerelementeVonObenNachUnten()
    {
        BT *bt = oeffnen();
        QVERIFY(bt && bt->isVisible());
        QCOMPARE(bt->objectName(), QStringLiteral("BT"));
        QCOMPARE(bt->windowTitle(), QStringLiteral("Bluetooth Datenübertragung"));
        // Fixed border near 4815 × 8355 twips, no minimise or maximise box.
        QCOMPARE(bt->minimumSize(), bt->maximumSize());
        QVERIFY(bt->width() >= 321 && bt->width() < 400);
        QVERIFY(bt->height() >= 557 && bt->height() < 650);
        QVERIFY(!(bt->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Every control in the order the window lists them, each below or
        // level with the one before; a level pair must not overlap.
        struct Steuerelement {
            const char *name;
            const char *klasse;
        };
        const Steuerelement reihe[] = {
            {"DUE_überspringen", "QCheckBox"}, {"dut1", "QLabel"},
            {"ComNrBox", "QComboBox"},         {"dut2", "QLabel"},
            {"AnzdDatensätze", "QLabel"},      {"DUEProgressBar", "QProgressBar"},
            {"Uhrzeitlbl", "QLabel"},          {"Uhrzeit", "QLabel"},
            {"Datumlbl", "QLabel"},            {"Datum", "QLabel"},
            {"SUlbl", "QLabel"},               {"SU", "QLineEdit"},
            {"Einheit1lbl", "QLabel"},         {"SOlbl", "QLabel"},
            {"SO", "QLineEdit"},               {"Einheit2lbl", "QLabel"},
            {"blinkend", "QCheckBox"},         {"Speicher_löschen", "QCheckBox"},
            {"Bidirekt_CheckBox", "QCheckBox"}, {"LEDHelligkeitlbl", "QLabel"},
            {"SHauto", "QRadioButton"},        {"SH100", "QRadioButton"},
            {"SH75", "QRadioButton"},          {"HelligkeitHinweislbl", "QLabel"},
            {"StartButton", "QPushButton"},    {"StopButton", "QPushButton"},
        };
        QRect vorher;
        for (const Steuerelement &s : reihe) {
            QWidget *w = kind(bt, s.name);
            QVERIFY2(w->inherits(s.klasse), s.name);
            const QRect r(w->mapTo(bt, QPoint(0, 0)), w->size());
            QVERIFY2(bt->rect().contains(r), s.name);
            if (!vorher.isNull()) {
                QVERIFY2(r.top() >= vorher.top(), s.name);
                QVERIFY2(r.top() >= vorher.bottom() || r.left() >= vorher.right(), s.name);
            }
            vorher = r;
        }

        // Design state.
        QVERIFY(!kind<QCheckBox>(bt, "DUE_überspringen")->isChecked());
        QVERIFY(kind<QCheckBox>(bt, "blinkend")->isChecked());
        QVERIFY(kind<QCheckBox>(bt, "Speicher_löschen")->isChecked());
        QVERIFY(!kind<QCheckBox>(bt, "Bidirekt_CheckBox")->isChecked());
        QVERIFY(kind<QRadioButton>(bt, "SHauto")->isChecked());
        QCOMPARE(kind<QLineEdit>(bt, "SU")->text(), QStringLiteral("0"));
        QCOMPARE(kind<QLineEdit>(bt, "SO")->text(), QStringLiteral("200"));
        QCOMPARE(kind<QLabel>(bt, "Einheit1lbl")->text(), QStringLiteral("km/h"));
        QCOMPARE(kind<QLabel>(bt, "Einheit2lbl")->text(), QStringLiteral("km/h"));
        QVERIFY(!kind(bt, "AnzdDatensätze")->isVisible());
        QVERIFY(!kind(bt, "DUEProgressBar")->isVisible());
        QVERIFY(sichtbareHaken(bt).isEmpty());
        QVERIFY(kind<QPushButton>(bt, "StartButton")->isEnabled());
        QVERIFY(!kind<QPushButton>(bt, "StopButton")->isEnabled());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Abbre&chen"));
        // The last port is preselected; a path can be typed in.
        auto *com = kind<QComboBox>(bt, "ComNrBox");
        QCOMPARE(com->count(), 2);
        QCOMPARE(com->currentText(), QStringLiteral("COM4"));
        QVERIFY(com->isEditable());

        // The options are one group.
        kind<QRadioButton>(bt, "SH75")->click();
        QVERIFY(!kind<QRadioButton>(bt, "SHauto")->isChecked());
        kind<QRadioButton>(bt, "SH100")->click();
        QVERIFY(!kind<QRadioButton>(bt, "SH75")->isChecked());
    }

    // setUhr() shows the new time at once, so the date and time of kUhr are there right after
    // opening. The later change of jetzt goes through no call to the window, so only the timer can
    // bring it onto the labels. Crossing the new year checks that the date is renewed along with
    // the time.
    void uhrWirdJedeSekundeErneuert()
    {
        BT *bt = oeffnen();
        QCOMPARE(kind<QLabel>(bt, "Uhrzeit")->text(), QStringLiteral("10:27:59"));
        QCOMPARE(kind<QLabel>(bt, "Datum")->text(), QStringLiteral("24.03.2026"));
        QDateTime jetzt(QDate(2026, 12, 31), QTime(23, 59, 58));
        bt->setUhr([&jetzt] { return jetzt; });
        jetzt = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1));
        // Nothing but Timer2 reads the clock again.
        QTRY_COMPARE_WITH_TIMEOUT(kind<QLabel>(bt, "Uhrzeit")->text(), QStringLiteral("00:00:01"), 3000);
        QCOMPARE(kind<QLabel>(bt, "Datum")->text(), QStringLiteral("01.01.2027"));
        QCOMPARE(bt->findChild<QTimer *>(QStringLiteral("Timer2"))->interval(), 1000);
    }

    // A second trigger must return the window that is already open. Once that is closed and
    // deleted, the same button creates a fresh one.
    void einFensterZurZeitUndNachDemSchliessenEinNeues()
    {
        QPointer<BT> bt = oeffnen();
        // Typed but never sent with START, so the next window must show 0 again and not 40.
        kind<QLineEdit>(bt, "SU")->setText(QStringLiteral("40"));
        QAction *taste = m_fenster->findChild<QAction *>(QStringLiteral("Toolbar1_BT_DUE"));
        QVERIFY(taste && taste->isEnabled());
        taste->trigger();
        QCOMPARE(m_fenster->bt(), bt.data());
        bt->close();
        // Deletion is deferred, so the event loop has to run before the QPointer turns null.
        QTRY_VERIFY(!bt);
        taste->trigger();
        QVERIFY(m_fenster->bt());
        QCOMPARE(kind<QLineEdit>(m_fenster->bt(), "SU")->text(), QStringLiteral("0"));
    }

    // The Bluetooth window must not outlast the main window. It may be hidden or already deleted
    // right after close(), hence the two-part check, and it has to be gone shortly afterwards.
    void hauptfensterSchliesstDasBluetoothFenster()
    {
        QPointer<BT> bt = oeffnen();
        m_fenster->close();
        QVERIFY(!bt || !bt->isVisible());
        QTRY_VERIFY(!bt);
    }

    void vollstaendigerAustauschOeffnetDieDateiImHauptfenster()
    {
        QPointer<BT> bt = oeffnen();
        BluetoothGeraet *g = geraet();
        g->setDumpStueck(7);
        const QString alt = m_dir.filePath(QStringLiteral("alt.TVD"));
        QFile f(alt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
        f.close();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("strasse")));
        const QString ziel = m_dir.filePath(QStringLiteral("strasse/Neu.TVD"));
        // The existing file is not replaced (No): the prompt comes again.
        m_skript->waehleDatei(alt);
        m_skript->antworte(Interaktion::Antwort::Nein);
        m_skript->waehleDatei(ziel);
        kind<QLineEdit>(bt, "SU")->setText(QStringLiteral(" 30"));
        kind<QLineEdit>(bt, "SO")->setText(QStringLiteral("120"));
        kind<QCheckBox>(bt, "blinkend")->setChecked(false);
        kind<QCheckBox>(bt, "Bidirekt_CheckBox")->setChecked(true);
        kind<QRadioButton>(bt, "SH75")->click();

        kind<QPushButton>(bt, "StartButton")->click();
        QVERIFY(!kind<QPushButton>(bt, "StartButton")->isEnabled());
        QVERIFY(kind<QPushButton>(bt, "StopButton")->isEnabled());
        QCOMPARE(kind<QLabel>(bt, "dut1")->text(), QStringLiteral("9600 bps"));
        QTRY_VERIFY_WITH_TIMEOUT(!bt->uebertragung().laeuft(), kFrist);

        QCOMPARE(inhalt(ziel), speicher() + kEndemarke);
        QCOMPARE(inhalt(alt), QByteArray("alt"));
        QCOMPARE(m_port->gesendet(), QByteArray("na\x15llst1027sd240326su030so120sb00sn1sh3"));
        QCOMPARE(g->einstellungen().untereSchwelle, QByteArray("030"));
        QVERIFY(g->einstellungen().geloescht);

        // The prompts: in the last-used folder, then where the first choice was.
        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern.size(), 2);
        QCOMPARE(speichern[0].titel, m_dir.path());
        QCOMPARE(speichern[0].vorschlag, QStringLiteral("Neu.TVD"));
        QCOMPARE(speichern[0].text, QStringLiteral("Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*"));
        const auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        QCOMPARE(fragen[0].text, QStringLiteral("Soll die bereits existierende Datei ") + alt
                                     + QStringLiteral(" ersetzt werden?"));
        QCOMPARE(fragen[0].titel, QStringLiteral("Vardexon TVD"));
        QCOMPARE(fragen[0].symbol, Interaktion::Symbol::Warnung);
        QCOMPARE(m_fenster->basisEinstellungen().letzterOrdner, m_dir.filePath(QStringLiteral("strasse")));

        // What the window shows at the end.
        QCOMPARE(kind<QLabel>(bt, "AnzdDatensätze")->text(), QStringLiteral("7"));
        QVERIFY(kind<QLabel>(bt, "AnzdDatensätze")->isVisible());
        QVERIFY(kind(bt, "DUEProgressBar")->isVisible());
        QCOMPARE(kind<QProgressBar>(bt, "DUEProgressBar")->value(), 100);
        QCOMPARE(sichtbareHaken(bt).size(), qsizetype(std::size(kHaken)));
        QVERIFY(!kind<QPushButton>(bt, "StartButton")->isEnabled());
        QVERIFY(kind<QPushButton>(bt, "StopButton")->isEnabled());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Sc&hließen"));

        // Handed over: the main window shows the file, and no message came
        // from the exchange (the one message lists the measurement runs).
        fertigWarten();
        QCOMPARE(hauptText("Dateiname"), ziel);
        QCOMPARE(hauptText("AnzdFzge"), QStringLiteral("5"));
        QCOMPARE(hauptText("Vmax"), QStringLiteral("80"));
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].titel, m_fenster->texte().infoTitel);

        kind<QPushButton>(bt, "StopButton")->click();
        QTRY_VERIFY(!bt);
    }

    // Im Archiv ablegen waits for a complete download; pressed, it adds the
    // file to the library through the site dialog, once.
    void imArchivAblegenNachVollstaendigemDownload()
    {
        const QString archiv = m_dir.filePath(QStringLiteral("archiv_bt.sqlite"));
        m_fenster->setArchivziel(archiv);
        int dialoge = 0;
        m_fenster->setMessstellenabfrage([&dialoge](Messstellendialog &d) {
            ++dialoge;
            d.findChild<QLineEdit *>(QStringLiteral("Name"))->setText(QStringLiteral("Feldweg"));
            d.findChild<QPushButton *>(QStringLiteral("OK_button"))->click();
            return d.result();
        });
        QPointer<BT> bt = oeffnen();
        QPushButton *ablegen = kind<QPushButton>(bt, "ImArchivAblegen");
        QVERIFY(!ablegen->isVisible());
        geraet();
        const QString ziel = m_dir.filePath(QStringLiteral("feldweg.TVD"));
        m_skript->waehleDatei(ziel);
        QVERIFY(austauschen(bt));
        QCOMPARE(bt->uebertragung().ergebnis(), BluetoothAblauf::Ergebnis::Erfolg);
        QVERIFY(ablegen->isVisible() && ablegen->isEnabled());
        QCOMPARE(ablegen->text(), QStringLiteral("Im &Archiv ablegen"));
        fertigWarten();
        ablegen->click();
        QVERIFY(!ablegen->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialoge == 1 && m_fenster->archivfenster() && !m_fenster->archivfenster()->beschaeftigt(),
                                 kFrist);
        QString fehler;
        const std::unique_ptr<Archiv> a = Archiv::oeffnen(archiv, fehler);
        QVERIFY2(a, qPrintable(fehler));
        const std::vector<Einsatz> e = a->einsaetze();
        QCOMPARE(e.size(), size_t(1));
        QCOMPARE(a->einsatzBytes(e[0].id).value_or(QByteArray()), inhalt(ziel));
    }

    void abbruchDesSpeicherdialogsStelltNurEin()
    {
        BT *bt = oeffnen();
        BluetoothGeraet *g = geraet();
        m_skript->brichDateiwahlAb();
        const QString dateinameVorher = hauptText("Dateiname");
        QVERIFY(austauschen(bt));

        QCOMPARE(m_port->gesendet(), QByteArray("nast1027sd240326su000so200sb14sn0sh0"));
        QVERIFY(!g->einstellungen().geloescht);
        QCOMPARE(g->einstellungen().datum, QByteArray("24.03.26"));
        QCOMPARE(sichtbareHaken(bt),
                 QStringList({"Timeok", "dateok", "suok", "sook", "sbok", "SNok", "SHok"}));
        QVERIFY(!kind(bt, "DUEProgressBar")->isVisible());
        // Nothing came: nothing to keep in the library.
        QVERIFY(!kind(bt, "ImArchivAblegen")->isVisible());
        fertigWarten();
        QCOMPARE(hauptText("Dateiname"), dateinameVorher);
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).isEmpty());
        QCOMPARE(m_fenster->basisEinstellungen().letzterOrdner, m_dir.path());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Sc&hließen"));
        QVERIFY(!kind<QPushButton>(bt, "StartButton")->isEnabled());
    }

    // Four faults, each at another point of the exchange. The later it happens, the more is
    // already done: the rows differ in the ticks shown, in what is on disk and in whether START is
    // offered again.
    void fehlschlagEinesSchritts_data()
    {
        // Selects the fault that the test function sets on the device, 0 to 3 in the order of the
        // rows.
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<Interaktion::Symbol>("symbol");
        QTest::addColumn<QStringList>("haken");
        QTest::addColumn<QByteArray>("datei");  // what the chosen file holds afterwards
        QTest::addColumn<QByteArray>("teil");   // what is kept beside it
        QTest::addColumn<bool>("nochmal");      // START is offered again: the device was not changed
        // The row's name becomes the file name. The test function builds the same path from its
        // data tag, so tag and message text have to be changed together.
        const QString ziel = m_dir.filePath(QStringLiteral("%1.TVD"));
        QTest::newRow("Anzahl ohne Antwort")
            << 0 << "Keine Reaktion des Radargerätes!" << "Anzahl der Datensätze" << Interaktion::Symbol::Fehler
            << QStringList() << QByteArray("<missing>") << QByteArray("<missing>") << true;
        // The date comes after the download, the clearing and the time. So the file is complete,
        // memoryok and Timeok are shown, and the message must say that the memory is already
        // empty. The device was changed, so START stays off.
        QTest::newRow("Datum falsch beantwortet")
            << 1
            << "Falsche Antwort des Radargerätes beim Einstellen des Datums!\nDie Daten wurden vollständig in "
                   + ziel.arg(QStringLiteral("Datum falsch beantwortet"))
                   + " gespeichert und der Speicher des Radargerätes gelöscht."
            << "TVD Datumseinstellung" << Interaktion::Symbol::Keins << QStringList({"memoryok", "Timeok"})
            << speicher() + kEndemarke << QByteArray("<missing>") << false;
        // 12 bytes are two whole records and two bytes of a third. They go into the .part file,
        // and the chosen name doesn't come into being.
        QTest::newRow("Dump bricht ab")
            << 2
            << "Bluetooth Verbindung unterbrochen!\nDie 12 empfangenen Bytes liegen in "
                   + ziel.arg(QStringLiteral("Dump bricht ab")) + ".part; die gewählte Datei blieb unverändert."
            << "Vardexon TVD" << Interaktion::Symbol::Fehler << QStringList() << QByteArray("<missing>")
            << speicher().left(12) << true;
        // Seven records of 5 bytes and the end mark of 10 make 45, and one byte less gives 44. The
        // dump does reach its end here, so only the comparison with the number of records reveals
        // the loss. It has to come before the clearing, or the records would be gone.
        QTest::newRow("Ein Byte verloren")
            << 3
            << "Die Datenübertragung ist fehlerhaft: 45 Bytes erwartet (7 Datensätze), 44 Bytes empfangen. Der "
               "Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.\nDie 44 "
               "empfangenen Bytes liegen in "
                   + ziel.arg(QStringLiteral("Ein Byte verloren")) + ".part; die gewählte Datei blieb unverändert."
            << "Vardexon TVD" << Interaktion::Symbol::Fehler << QStringList() << QByteArray("<missing>")
            << QByteArray(speicher() + kEndemarke).remove(20, 1) << true;
    }

    void fehlschlagEinesSchritts()
    {
        QFETCH(int, fehler);
        BT *bt = oeffnen();
        BluetoothGeraet *g = geraet();
        if (fehler == 0)
            g->setStummBei(Schritt::Anzahl);
        else if (fehler == 1)
            g->setFalschBei(Schritt::Datum);
        else if (fehler == 2)
            g->setDumpStoppNach(12);
        else
            g->setDumpStoerung([](QByteArray &d) { d.remove(20, 1); });
        const QString ziel = m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".TVD"));
        m_skript->waehleDatei(ziel);
        const QString dateinameVorher = hauptText("Dateiname");
        QVERIFY(austauschen(bt));

        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QTEST(meldungen[0].text, "text");
        QTEST(meldungen[0].titel, "titel");
        QTEST(meldungen[0].symbol, "symbol");
        QTEST(sichtbareHaken(bt), "haken");
        QTEST(inhalt(ziel), "datei");
        QTEST(inhalt(ziel + QStringLiteral(".part")), "teil");
        // Not opened; repeated in this window only while the device is as it was.
        fertigWarten();
        QCOMPARE(hauptText("Dateiname"), dateinameVorher);
        QTEST(kind<QPushButton>(bt, "StartButton")->isEnabled(), "nochmal");
        QTEST(kind<QComboBox>(bt, "ComNrBox")->isEnabled(), "nochmal");
        QVERIFY(kind<QPushButton>(bt, "StopButton")->isEnabled());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Sc&hließen"));
    }

    void schwelleAusserhalbDesBereichsVorDemPort()
    {
        BT *bt = oeffnen();
        kind<QLineEdit>(bt, "SO")->setText(QStringLiteral("201"));
        kind<QPushButton>(bt, "StartButton")->click();
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text,
                 QStringLiteral("Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 km/h)"));
        QCOMPARE(meldungen[0].titel, QStringLiteral("Schwelleneinstellung"));
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Fehler);
        QVERIFY(m_port && !m_port->istOffen() && m_port->gesendet().isEmpty());
        QCOMPARE(kind<QLabel>(bt, "dut1")->text(), QStringLiteral("Serieller Bluetooth Anschluß an CO&M:"));
        // START stays; the stop button reads Schließen but stays off.
        QVERIFY(kind<QPushButton>(bt, "StartButton")->isEnabled());
        QVERIFY(!kind<QPushButton>(bt, "StopButton")->isEnabled());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Sc&hließen"));

        // Corrected, the next START runs, and the stop button cancels again.
        geraet();
        m_skript->brichDateiwahlAb();
        kind<QLineEdit>(bt, "SO")->setText(QStringLiteral("200"));
        kind<QPushButton>(bt, "StartButton")->click();
        QVERIFY(bt->uebertragung().laeuft());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Abbre&chen"));
        QTRY_VERIFY_WITH_TIMEOUT(!bt->uebertragung().laeuft(), kFrist);
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);
    }

    void schnittstelleNichtVerfuegbar_data()
    {
        QTest::addColumn<QStringList>("portnamen");
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("unbekannter Pfad") << QStringList{QStringLiteral("COM1")} << "/dev/gibtsnicht";
        QTest::newRow("keine Schnittstelle") << QStringList() << QString();
    }

    // A port that can't be opened ends the attempt at once, and the window stays usable for
    // another choice.
    void schnittstelleNichtVerfuegbar()
    {
        QFETCH(QStringList, portnamen);
        QFETCH(QString, eingabe);
        // Before oeffnen(), because the factory reads the list while the window is being created.
        m_portnamen = portnamen;
        BT *bt = oeffnen();
        auto *com = kind<QComboBox>(bt, "ComNrBox");
        QCOMPARE(com->count(), portnamen.size());
        // In the row without ports the box is left as it is, empty, and START is pressed with no
        // name at all.
        if (!eingabe.isEmpty())
            com->setCurrentText(eingabe);
        kind<QPushButton>(bt, "StartButton")->click();
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Diese Schnittstelle ist nicht verfügbar!"));
        QCOMPARE(meldungen[0].titel, QStringLiteral("Öffnen der Schnittstelle"));
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Keins);
        QVERIFY(bt->isVisible());
        QVERIFY(kind<QPushButton>(bt, "StartButton")->isEnabled());
        QVERIFY(!kind<QPushButton>(bt, "StopButton")->isEnabled());
        // The port is opened before the file prompt, so no one is asked for a file that could not
        // be filled.
        QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());
    }

    void abbrechenWaehrendEinerWartezeit_data()
    {
        QTest::addColumn<bool>("imDownload");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Verbindungsaufbau") << false << "Die Übertragung wurde abgebrochen." << "Vardexon TVD";
        QTest::newRow("Download") << true
                                  << "Die Übertragung wurde abgebrochen.\nDie 12 empfangenen Bytes liegen in "
                                         + m_dir.filePath(QStringLiteral("Download.TVD.part"))
                                         + "; die gewählte Datei blieb unverändert."
                                  << "Vardexon TVD";
    }

    void abbrechenWaehrendEinerWartezeit()
    {
        QFETCH(bool, imDownload);
        // Real time: every wait lasts seconds, so the click lands inside one.
        m_zeitfaktor = 1.0;
        QPointer<BT> bt = oeffnen();
        BluetoothGeraet *g = geraet();
        const QString ziel = m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".TVD"));
        m_skript->waehleDatei(ziel);
        if (imDownload)
            g->setDumpStoppNach(12);
        else
            g->setStummBei(Schritt::Verbindung);
        kind<QPushButton>(bt, "StartButton")->click();
        if (imDownload)
            QTRY_VERIFY_WITH_TIMEOUT(kind<QProgressBar>(bt, "DUEProgressBar")->value() > 0, kFrist);
        else
            QTRY_COMPARE_WITH_TIMEOUT(m_port->gesendet(), QByteArray("n"), kFrist);
        const QByteArray gesendet = m_port->gesendet();

        kind<QPushButton>(bt, "StopButton")->click();
        // At once: the window is gone, the port closed, the exchange over.
        QVERIFY(!bt || !bt->isVisible());
        QVERIFY(!m_port->istOffen());
        QCOMPARE(m_port->gesendet(), gesendet);
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QTEST(meldungen[0].text, "text");
        QTEST(meldungen[0].titel, "titel");
        QTRY_VERIFY(!bt);
        // What came of the dump is kept beside the file; nothing is opened.
        QCOMPARE(inhalt(ziel), QByteArray("<missing>"));
        QCOMPARE(inhalt(ziel + QStringLiteral(".part")), imDownload ? speicher().left(12) : QByteArray("<missing>"));
        fertigWarten();
        QVERIFY(m_fenster->auswertung().datei().isEmpty());
    }

    // Clearing without a download asks first; No (the default) keeps the
    // memory and still sets the device.
    void ueberspringenMitLoeschenFragtVorher_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }

    // Both answers must lead to a finished exchange. They differ only in whether the memory is
    // cleared.
    void ueberspringenMitLoeschenFragtVorher()
    {
        QFETCH(bool, ja);
        BT *bt = oeffnen();
        BluetoothGeraet *g = geraet();
        // For No nothing is queued, so that row also checks the script's default answer.
        if (ja)
            m_skript->antworte(Interaktion::Antwort::Ja);
        kind<QCheckBox>(bt, "DUE_überspringen")->setChecked(true);
        // Skipping the download leaves the tick for clearing in place, and this combination is
        // what brings up the question.
        QVERIFY(kind<QCheckBox>(bt, "Speicher_löschen")->isChecked());
        QVERIFY(austauschen(bt));

        const auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        // The 7 comes from the device, so the number of records is fetched even when the download
        // is skipped.
        QCOMPARE(fragen[0].text, QStringLiteral("Im Speicher des Radargerätes sind 7 Datensätze. Soll er ohne "
                                                "Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren."));
        QCOMPARE(fragen[0].titel, QStringLiteral("TVD Speicher löschen"));
        QCOMPARE(fragen[0].knoepfe, Interaktion::Knoepfe::JaNeinVorgabeNein);
        QCOMPARE(g->einstellungen().geloescht, ja);
        // The settings are sent after either answer: No refuses the clearing, not the exchange.
        QCOMPARE(g->einstellungen().helligkeit, QByteArray("0"));
        QCOMPARE(sichtbareHaken(bt).contains(QStringLiteral("memoryok")), ja);
        QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());
    }

    // START again after the device did not answer: nothing was changed yet.
    void nachFehlgeschlagenerVerbindungNochmal()
    {
        BT *bt = oeffnen();
        BluetoothGeraet *g = geraet();
        g->setStummBei(Schritt::Verbindung);
        m_skript->brichDateiwahlAb();
        QVERIFY(austauschen(bt));
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);
        QVERIFY(kind<QPushButton>(bt, "StartButton")->isEnabled());
        QVERIFY(kind<QPushButton>(bt, "StopButton")->isEnabled());
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Sc&hließen"));

        delete g;
        geraet();  // a device that answers now
        QVERIFY(austauschen(bt));
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);
        QCOMPARE(sichtbareHaken(bt).size(), qsizetype(7));
        QVERIFY(!kind<QPushButton>(bt, "StartButton")->isEnabled());
    }

    // The window starts from the values last sent to the port, and the main
    // window keeps what an exchange sent for the next opening.
    void startetMitDenZuletztGesendetenWerten()
    {
        // In order: port, lower and upper threshold, blinking, clearing, bidirectional,
        // brightness. All six values differ from the design state, so none can match by chance.
        const BluetoothVorgaben com1{QStringLiteral("COM1"), QStringLiteral("30"), QStringLiteral("120"), false,
                                     false, true, BluetoothAblauf::Helligkeit::Permanent75};
        BluetoothVorgaben com4 = com1;
        com4.port = QStringLiteral("COM4");
        com4.obereSchwelle = QStringLiteral("90");
        com4.helligkeit = BluetoothAblauf::Helligkeit::Permanent100;
        // COM1 is first in this list but COM4 is the last port. Without stored values COM4 would
        // be preselected, so COM1 in the box shows that the list decides.
        m_fenster->setBtVorgaben({com1, com4});
        BT *bt = oeffnen();
        // Collects the controls' state into the type that is stored, so one comparison covers
        // every value. It holds bt by reference because bt is pointed at a new window further
        // down.
        const auto gezeigt = [&bt] {
            const BluetoothAblauf::Helligkeit h =
                kind<QRadioButton>(bt, "SH100")->isChecked()  ? BluetoothAblauf::Helligkeit::Permanent100
                : kind<QRadioButton>(bt, "SH75")->isChecked() ? BluetoothAblauf::Helligkeit::Permanent75
                                                              : BluetoothAblauf::Helligkeit::Automatisch;
            return BluetoothVorgaben{kind<QComboBox>(bt, "ComNrBox")->currentText(),
                                     kind<QLineEdit>(bt, "SU")->text(),
                                     kind<QLineEdit>(bt, "SO")->text(),
                                     kind<QCheckBox>(bt, "blinkend")->isChecked(),
                                     kind<QCheckBox>(bt, "Speicher_löschen")->isChecked(),
                                     kind<QCheckBox>(bt, "Bidirekt_CheckBox")->isChecked(),
                                     h};
        };
        QVERIFY(gezeigt() == com1);
        kind<QComboBox>(bt, "ComNrBox")->setCurrentText(QStringLiteral("COM4"));
        // Choosing a port brings in the values stored for it: here the upper threshold changes
        // from 120 to 90 and the brightness from 75 to 100 %.
        QVERIFY(gezeigt() == com4);

        // Sent on COM4 with one value changed: first in the list from now on.
        BluetoothGeraet *g = geraet();
        m_skript->brichDateiwahlAb();
        // After the port has been chosen, since choosing it fills in the stored values and would
        // overwrite the 25.
        kind<QLineEdit>(bt, "SU")->setText(QStringLiteral("25"));
        QVERIFY(austauschen(bt));
        QCOMPARE(g->einstellungen().bidirektional, QByteArray("1"));
        QCOMPARE(g->einstellungen().helligkeit, QByteArray("4"));
        BluetoothVorgaben gesendet = com4;
        gesendet.untereSchwelle = QStringLiteral("25");
        // The entry for COM4 is replaced and moves to the front, so the list still holds one entry
        // per port. COM1 follows unchanged.
        QVERIFY(m_fenster->btVorgaben() == (BluetoothVorgabenListe{gesendet, com1}));
        // ... and writes it into the settings of the next start.
        QVERIFY(einstellungenLesen(einstellungenText(m_fenster->einstellungen()))->bluetooth
                == (BluetoothVorgabenListe{gesendet, com1}));

        // The old window must really be gone, or oeffnen() would return it again and the check
        // would not show where the values come from.
        QPointer<BT> alt = bt;
        bt->close();
        QTRY_VERIFY(!alt);
        bt = oeffnen();
        QVERIFY(gezeigt() == gesendet);
    }

    void englischeTexteMitDerEinheit()
    {
        m_fenster.reset();
        fensterAnlegen(QStringLiteral("EN"), QStringLiteral("mph"));
        QCOMPARE(m_fenster->findChild<QAction *>(QStringLiteral("BT_DUE"))->text(),
                 QStringLiteral("&Bluetooth data transfer"));
        BT *bt = oeffnen();
        QCOMPARE(bt->windowTitle(), QStringLiteral("Bluetooth data transfer"));
        const std::pair<const char *, const char *> texte[] = {
            {"DUE_überspringen", "Skip &file transfer"},
            {"dut1", "Serial Bluetooth &Port COM:"},
            {"dut2", "Records in memory:"},
            {"Uhrzeitlbl", "Time:"},
            {"Datumlbl", "Date:"},
            {"SUlbl", "Lower speed &threshold:"},
            {"SOlbl", "&Upper speed threshold:"},
            {"Einheit1lbl", "mph"},
            {"Einheit2lbl", "mph"},
            {"blinkend", "Activate &blinkmode (Reduces current consumption by 60%):"},
            {"Speicher_löschen", "Clear &memory"},
            {"Bidirekt_CheckBox", "Activate bidirectional &recording"},
            {"LEDHelligkeitlbl", "LED brightness:"},
            {"SHauto", "&Automatic adjustment"},
            {"SH100", "Permanent &100 %"},
            {"SH75", "Permanent &75 %"},
            {"HelligkeitHinweislbl", "(Automatic adjustment reduces the average daily current consumption by 50%!)"},
            {"StartButton", "&START"},
            {"StopButton", "&Cancel"},
        };
        for (const auto &[name, text] : texte) {
            QWidget *w = kind(bt, name);
            const QString ist = w->property("text").toString();
            QCOMPARE(ist, QString::fromUtf8(text));
        }
        // Every text fits: the window grows for a longer language if it must.
        for (QAbstractButton *k : bt->findChildren<QAbstractButton *>())
            QVERIFY2(k->width() >= k->sizeHint().width(), qPrintable(k->objectName()));

        kind<QLineEdit>(bt, "SU")->setText(QStringLiteral("zehn"));
        kind<QPushButton>(bt, "StartButton")->click();
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text,
                 QStringLiteral("The lower or upper speed threshold is out of the valid range (0 to 200 mph)"));
        QCOMPARE(meldungen[0].titel, QStringLiteral("Invalid speed threshold"));
        QCOMPARE(kind<QPushButton>(bt, "StopButton")->text(), QStringLiteral("Cl&ose"));
    }

    // The window against tvd-devsim over a pseudo-terminal: the path typed
    // into the port box, the real serial line, real time.
    void gegenDenSimulator()
    {
        const QString memory = m_dir.filePath(QStringLiteral("speicher.TVD"));
        QFile m(memory);
        QVERIFY(m.open(QIODevice::WriteOnly));
        // Without the end mark: the simulator adds it to the dump, and the received file is
        // expected to contain it.
        m.write(speicher());
        m.close();
        const QString einstellungen = m_dir.filePath(QStringLiteral("einstellungen.txt"));
        QProcess sim;
        sim.start(QStringLiteral(TVD_DEVSIM), {QStringLiteral("--memory"), memory, QStringLiteral("--settings-out"),
                                               einstellungen, QStringLiteral("--exit-after-settings")});
        // The first line the simulator prints is the path of its terminal. The wait also ends when
        // the process isn't running, so a failed start is reported at once with its error output
        // and not after 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine() || sim.state() == QProcess::NotRunning, kFrist);
        const QString pfad = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(pfad.startsWith(QLatin1Char('/')), qPrintable(sim.readAllStandardError()));

        // Before the window is opened, as the line is created then. oeffnen() is not used here: it
        // would scale the waits, while the simulator runs in real time, and would pin the clock.
        m_fenster->setPortFabrik({});  // the program's own QSerialPort line
        m_fenster->findChild<QAction *>(QStringLiteral("Toolbar1_BT_DUE"))->trigger();
        BT *bt = m_fenster->bt();
        kind<QComboBox>(bt, "ComNrBox")->setCurrentText(pfad);
        kind<QLineEdit>(bt, "SU")->setText(QStringLiteral("30"));
        kind<QRadioButton>(bt, "SH100")->click();
        const QString ziel = m_dir.filePath(QStringLiteral("vom_simulator.TVD"));
        m_skript->waehleDatei(ziel);
        kind<QPushButton>(bt, "StartButton")->click();

        // The main window shows the file before the exchange is over, because the settings still
        // have to be sent. Both are therefore waited for.
        QTRY_COMPARE_WITH_TIMEOUT(hauptText("Dateiname"), ziel, kFrist);
        QTRY_VERIFY_WITH_TIMEOUT(!bt->uebertragung().laeuft(), kFrist);
        QCOMPARE(inhalt(ziel), speicher() + kEndemarke);
        QCOMPARE(hauptText("AnzdFzge"), QStringLiteral("5"));
        QCOMPARE(kind<QLabel>(bt, "AnzdDatensätze")->text(), QStringLiteral("7"));
        QCOMPARE(sichtbareHaken(bt).size(), qsizetype(std::size(kHaken)));
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);  // the runs of the file

        // The simulator ends by itself once it has the settings. Its report is read after that,
        // when it is completely written.
        QTRY_COMPARE_WITH_TIMEOUT(sim.state(), QProcess::NotRunning, kFrist);
        QCOMPARE(sim.exitCode(), 0);
        const QByteArray erhalten = inhalt(einstellungen);
        // 30 arrives as 030, and the ticked blink mode as 14. Permanent 100 % brightness is 4, as
        // it is with the scripted device.
        for (const char *zeile : {"lower=030\n", "upper=200\n", "blink=14\n", "bidirectional=0\n", "brightness=4\n",
                                  "cleared=yes\n"})
            QVERIFY2(erhalten.contains(zeile), erhalten.constData());
        // The real clock was sent, so only the form of time and date is checked, not their values.
        QVERIFY2(QRegularExpression(QStringLiteral("time=\\d\\d:\\d\\d\ndate=\\d\\d\\.\\d\\d\\.\\d\\d\n"))
                     .match(QString::fromLatin1(erhalten))
                     .hasMatch(),
                 erhalten.constData());
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(BTTest)
#include "bt_test.moc"
