/*
 * Drives the download window through whole XModem transfers, from the port and the save prompt to
 * the finished file and its hand-over to the main window. A port in memory stands in for the
 * serial line, a simulated device sends on it, and a scripted interaction answers the dialogs and
 * records them. Answers must be queued before the click that needs them, and the device can be
 * attached only after the download window has been opened, since that creates the port. When the
 * download window has closed, the main window may still be loading, so the tests wait a second
 * time before they read its labels.
 */
#include "archiv.h"
#include "archivfenster.h"
#include "due.h"
#include "einstellungen.h"
#include "kodieren.h"
#include "skript_interaktion.h"
#include "speicher_schnittstelle.h"
#include "sprache.h"
#include "startfenster.h"
#include "xmodem_empfaenger.h"
#include "xmodem_geraet.h"
#include "xmodem_uebertragung.h"
#include "zieldatei.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

using namespace tvd;
using Art = SkriptInteraktion::Art;

namespace {

// Four vehicles on a Monday morning, padded with 0x1A to whole blocks as a
// device's memory comes.
QByteArray speicher()
{
    TvdSchreiber s;
    s.start(2007, 11, 19, 8, 15);
    // The second value of each record is the speed evaluated later: the largest, 80, is what the
    // main window shows as Vmax, and four records give a count of 4.
    s.messung(5, 50, 45);
    s.messung(6, 60, 55);
    s.messung(7, 70, 65);
    s.messung(8, 80, 75);
    QByteArray d = s.bytes();
    // Fills the last block to 128 bytes. With 130 bytes, 130 % 128 is 2 and 126 bytes are added;
    // with exactly 128 the outer modulo turns 128 into 0, so no extra block appears.
    d.append((128 - d.size() % 128) % 128, '\x1A');
    return d;
}

// Five blocks of a memory, so a transfer can end in the middle.
QByteArray grosserSpeicher()
{
    TvdSchreiber s;
    s.start(2007, 11, 19, 8, 15);
    // The speeds repeat every 30 records, from 40 to 69 and from 35 to 64, and so fit into a byte.
    // Record 45, for example, gets 40 + 15 = 55 and 35 + 15 = 50.
    for (int i = 0; i < 120; ++i)
        s.messung(i, static_cast<uint8_t>(40 + i % 30), static_cast<uint8_t>(35 + i % 30));
    QByteArray d = s.bytes();
    d.append((128 - d.size() % 128) % 128, '\x1A');
    return d;
}

}  // namespace

class DUeTest : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of the run, so files from earlier tests are still there. A test
    // that needs an old file, or none, has to arrange that or use a name of its own.
    QTemporaryDir m_dir;
    // The window is given a reference to this object, so it must outlive the window. Declared
    // first, it is destroyed last.
    std::unique_ptr<SkriptInteraktion> m_skript;
    std::unique_ptr<Startfenster> m_fenster;

    // The hand-over loads on a worker: waits until the window took it over.
    void fertigWarten() const { QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->beschaeftigt(), 30000); }
    SpeicherSchnittstelle *m_port = nullptr;  // owned by the download window

    // Finds a child by type and object name. A wrong name or a different type gives null, which
    // the callers don't check.
    template <typename T>
    T *kind(DUe *d, const char *name) const
    {
        return d->findChild<T *>(QString::fromUtf8(name));
    }
    QString text(const char *name) const
    {
        return m_fenster->findChild<QLabel *>(QString::fromUtf8(name))->text();
    }
    // The action is triggered as the menu would do it. The window exists when trigger returns, so
    // it can be handed back without waiting.
    DUe *oeffnen()
    {
        m_fenster->findChild<QAction *>(QStringLiteral("Daten_übertragen"))->trigger();
        return m_fenster->due();
    }
    // Opening for writing empties an existing file, and the destructor of QFile closes it. A
    // failing QVERIFY leaves only this helper; the calling test continues with the failure
    // recorded.
    static void anlegen(const QString &pfad, const QByteArray &d)
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    // A file that can't be opened gives a marker text in place of empty bytes, so a missing file
    // and an empty one don't look alike in a comparison.
    static QByteArray inhalt(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void init()
    {
        // The language is installed before the window is built, since the window takes its texts
        // from it.
        spracheInstallieren(QStringLiteral("DE"));
        m_skript = std::make_unique<SkriptInteraktion>();
        m_fenster = std::make_unique<Startfenster>(*m_skript, m_dir.filePath(QStringLiteral("tvd.ini")),
                                                   Regional(QLocale(QLocale::German, QLocale::Germany)));
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        // The temporary folder is set as the last one used, so that the save prompt doesn't start
        // in a folder of the user.
        e.letzterOrdner = m_dir.path();
        m_fenster->einstellungenUebernehmen(e);
        // The factory keeps a plain pointer before it gives the port away. Through it a test can
        // attach a device, read what was sent or break the connection.
        m_fenster->setPortFabrik([this] {
            auto port = std::make_unique<SpeicherSchnittstelle>();
            m_port = port.get();
            return port;
        });
    }
    void cleanup()
    {
        // The main window goes first, while the script it refers to still exists. Windows waiting
        // for deferred deletion are then removed, so that none reaches into the next test.
        m_fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The save prompt reads the folder through the getter each time it opens
    // and hands every chosen file's folder to the setter; after No it opens
    // again where the setter put it.
    void zieldateiUeberDieOrdnerablage()
    {
        QString ordner;
        QStringList gesetzt;
        // Both functions work on the same local variable, so a folder stored by the setter is what
        // the getter returns at the next prompt.
        const Ordnerablage ablage{[&] { return ordner; }, [&](const QString &o) {
                                      ordner = o;
                                      gesetzt << o;
                                  }};
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("a")));
        const QString vorhanden = m_dir.filePath(QStringLiteral("a/alt.TVD"));
        anlegen(vorhanden, "alt");
        const QString neu = m_dir.filePath(QStringLiteral("neu.TVD"));
        // The answers are queued in the order they are used: an existing file, No to replacing it,
        // then a name that is still free and needs no question.
        m_skript->waehleDatei(vorhanden);
        m_skript->antworte(Interaktion::Antwort::Nein);
        m_skript->waehleDatei(neu);

        QCOMPARE(zieldateiWaehlen(*m_skript, nullptr, ablage, {QStringLiteral("Neu.TVD"), QString(), QString(), QString()}),
                 std::optional<QString>(neu));
        // The setter is called for the refused file as well, since the folder is stored before the
        // question about replacing is settled.
        QCOMPARE(gesetzt, (QStringList{m_dir.filePath(QStringLiteral("a")), m_dir.path()}));
        const auto prompts = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(prompts.size(), 2);
        // For a save prompt the script records the starting folder as titel. No folder had been
        // stored at the first prompt, so it starts in the home folder.
        QCOMPARE(prompts[0].titel, QDir::homePath());
        QCOMPARE(prompts[1].titel, m_dir.filePath(QStringLiteral("a")));
        // The second prompt proposes the name just chosen and no longer the default from the call.
        QCOMPARE(prompts[1].vorschlag, QStringLiteral("alt.TVD"));
    }

    void fensterMitSeinenTexten()
    {
        DUe *d = oeffnen();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->objectName(), QStringLiteral("DÜ"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Datenübertragung XModem"));
        QCOMPARE(kind<QComboBox>(d, "ComNrBox")->currentText(), QStringLiteral("COM1"));
        // An editable list lets the user type a device path that is not among the entries, as the
        // next test does.
        QVERIFY(kind<QComboBox>(d, "ComNrBox")->isEditable());
        QCOMPARE(kind<QLabel>(d, "Label3")->text(), QStringLiteral("9600 bps, 8N1"));
        QVERIFY(kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(!kind<QPushButton>(d, "StopButton")->isEnabled());
        // One window at a time: the toolbar key brings the open one.
        m_fenster->findChild<QAction *>(QStringLiteral("Toolbar1_Datenübertragung"))->trigger();
        QCOMPARE(m_fenster->due(), d);
    }

    void schnittstelleNichtVerfuegbar()
    {
        DUe *d = oeffnen();
        // The port is opened before the save prompt. A port that fails therefore ends the attempt
        // without a file having been chosen.
        kind<QComboBox>(d, "ComNrBox")->setCurrentText(QStringLiteral("/dev/gibtsnicht"));
        kind<QPushButton>(d, "StartButton")->click();
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, QStringLiteral("Diese Schnittstelle ist nicht verfügbar!"));
        QCOMPARE(m[0].titel, QStringLiteral("Öffnen der Schnittstelle"));
        // The window stays for another try, and no file was asked for.
        QVERIFY(d->isVisible());
        QVERIFY(kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());
    }

    void abgebrochenerDateidialogSchliesstOhneUebertragung()
    {
        QPointer<DUe> d = oeffnen();
        // The prompt runs inside the click, so the cancellation has to be queued beforehand.
        m_skript->brichDateiwahlAb();
        kind<QPushButton>(d, "StartButton")->click();
        QCOMPARE(m_skript->aufrufeDerArt(Art::Speichern)[0].vorschlag, QStringLiteral("Neu.TVD"));
        QTRY_VERIFY(!d);
        QVERIFY(m_port == nullptr || m_port->gesendet().isEmpty());
    }

    // The proposed name is the language's own, as in the Bluetooth window.
    void vorgeschlagenerNameJeSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("name");
        QTest::newRow("DE") << "DE" << "Neu.TVD";
        QTest::newRow("EN") << "EN" << "New.TVD";
        QTest::newRow("FR") << "FR" << "Nouveau.TVD";
    }
    void vorgeschlagenerNameJeSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, name);
        // The language is changed before the window opens, and its texts are then set again, so
        // that the proposed name must come from the newly installed language.
        spracheInstallieren(sprache);
        QPointer<DUe> d = oeffnen();
        d->Sprache_DUE();
        m_skript->brichDateiwahlAb();
        kind<QPushButton>(d, "StartButton")->click();
        QCOMPARE(m_skript->aufrufeDerArt(Art::Speichern)[0].vorschlag, name);
        QTRY_VERIFY(!d);
        spracheInstallieren(QStringLiteral("DE"));
    }

    // Escape closes the window at once while it waits, and asks first while
    // a transfer runs: No leaves it running.
    void escapeSchliesstNachRueckfrage()
    {
        QPointer<DUe> d = oeffnen();
        // The offset from the corner of the free screen area gives a place the window wouldn't
        // take by itself, while the size stays as it was.
        const QRect platz(d->screen()->availableGeometry().topLeft() + QPoint(25, 35), d->size());
        d->setGeometry(platz);
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!d || !d->isVisible());
        // Waits for the deletion too, because a window that was merely hidden could be brought
        // back and would not have to read its saved place.
        QTRY_VERIFY(!d);

        // Opened again, the window stands where it was closed.
        d = oeffnen();
        QCOMPARE(d->geometry(), platz);
        m_skript->waehleDatei(m_dir.filePath(QStringLiteral("esc.TVD")));
        // No device is attached, so nothing is received and the transfer keeps running while the
        // questions are tested.
        kind<QPushButton>(d, "StartButton")->click();
        // Forgets the save prompt and what came before it, so that exactly one question is counted
        // after Escape.
        m_skript->vergessen();
        m_skript->antworte(Interaktion::Antwort::Nein);
        QTest::keyClick(d, Qt::Key_Escape);
        const auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        QCOMPARE(fragen[0].text,
                 QStringLiteral("Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?"));
        // After No, the window and the enabled stop button show that the transfer was not touched.
        QVERIFY(d->isVisible());
        QVERIFY(kind<QPushButton>(d, "StopButton")->isEnabled());
        m_skript->antworte(Interaktion::Antwort::Ja);
        QTest::keyClick(d, Qt::Key_Escape);
        // Yes first ends the transfer and then closes the window, which takes some turns of the
        // event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        fertigWarten();
    }

    // While a transfer runs the window shows the busy pointer, and Abbruch
    // takes its click.
    void waehrendDerUebertragungDerBeschaeftigtZeiger()
    {
        QPointer<DUe> d = oeffnen();
        m_skript->waehleDatei(m_dir.filePath(QStringLiteral("zeiger.TVD")));
        kind<QPushButton>(d, "StartButton")->click();
        // The attribute is checked first because a widget without a cursor of its own reports an
        // inherited one, and the shape alone wouldn't show who set it.
        QVERIFY(d->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(d->cursor().shape(), Qt::BusyCursor);
        kind<QPushButton>(d, "StopButton")->click();
        // The null test stands first, since the window may already be deleted when the condition
        // is evaluated again.
        QTRY_VERIFY_WITH_TIMEOUT(!d || !d->testAttribute(Qt::WA_SetCursor), 10000);
        fertigWarten();
    }

    void downloadLandetInDerDateiUndImHauptfenster()
    {
        QPointer<DUe> d = oeffnen();
        // The device answers on the port of the window just opened and must stay alive for the
        // transfer, which is why it is a local of the test.
        XModemGeraet geraet(*m_port, speicher());
        const QString ziel = m_dir.filePath(QStringLiteral("strasse.TVD"));
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Ja);  // replace the old file
        kind<QPushButton>(d, "StartButton")->click();
        // The buttons change within the click itself, before the event loop runs, so a second
        // start can't slip in.
        QVERIFY(!kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(kind<QPushButton>(d, "StopButton")->isEnabled());

        // Two waits follow each other: here for the end of the transfer and the window, below for
        // the worker that loads the file. Only then do the labels show the new values.
        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        // The file holds the received bytes unchanged, including the padding at the end of the
        // last block.
        QCOMPARE(inhalt(ziel), speicher());
        fertigWarten();
        QCOMPARE(text("Dateiname"), ziel);
        QCOMPARE(text("AnzdFzge"), QStringLiteral("4"));
        QCOMPARE(text("Vmax"), QStringLiteral("80"));
        QCOMPARE(m_fenster->basisEinstellungen().letzterOrdner, m_dir.path());
    }

    // A complete transfer offers the site library; Yes adds the file there
    // through the site dialog, once the main window has loaded it.
    void vollstaendigeUebertragungKommtAufWunschInsArchiv()
    {
        const QString archiv = m_dir.filePath(QStringLiteral("archiv_due.sqlite"));
        m_fenster->setArchivziel(archiv);
        int dialoge = 0;
        // This function takes the place of showing the dialog to a user: it fills in the name,
        // presses OK and returns the result. The counter proves that the dialog was asked for.
        m_fenster->setMessstellenabfrage([&dialoge](Messstellendialog &d) {
            ++dialoge;
            d.findChild<QLineEdit *>(QStringLiteral("Name"))->setText(QStringLiteral("Dorfstraße 1"));
            d.findChild<QPushButton *>(QStringLiteral("OK_button"))->click();
            return d.result();
        });
        QPointer<DUe> d = oeffnen();
        XModemGeraet geraet(*m_port, speicher());
        const QString ziel = m_dir.filePath(QStringLiteral("archivieren.TVD"));
        m_skript->waehleDatei(ziel);
        // The file doesn't exist yet, so no question about replacing comes up and this Yes answers
        // the one about the library.
        m_skript->antworte(Interaktion::Antwort::Ja);
        kind<QPushButton>(d, "StartButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        const auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        QCOMPARE(fragen[0].text, QStringLiteral("Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?")
                                     .arg(QDir::toNativeSeparators(ziel)));
        fertigWarten();
        // Both conditions are needed: the dialog has been answered, and the library window has
        // finished storing. The second is looked at only when the first holds.
        QTRY_VERIFY_WITH_TIMEOUT(dialoge == 1 && !m_fenster->archivfenster()->beschaeftigt(), 30000);
        QString fehler;
        // The library is opened a second time from its file, so the checks see what was stored and
        // not what a window holds in memory.
        const std::unique_ptr<Archiv> a = Archiv::oeffnen(archiv, fehler);
        QVERIFY2(a, qPrintable(fehler));
        const std::vector<Einsatz> e = a->einsaetze();
        QCOMPARE(e.size(), size_t(1));
        QCOMPARE(a->einsatzBytes(e[0].id).value_or(QByteArray()), inhalt(ziel));
        QCOMPARE(a->messstelle(e[0].messstelle)->name, QStringLiteral("Dorfstraße 1"));
    }

    // The hand-over loads as opening a file does, but keeps the filter
    // controls and the recent files; opening the same file resets them.
    void uebernahmeBehaeltFilterUndZuletzt()
    {
        auto *vmin = m_fenster->findChild<QComboBox *>(QStringLiteral("filtervmin"));
        const QString standard = vmin->currentText();
        // The value set below must differ from the default, otherwise keeping and resetting the
        // filter would look the same.
        QVERIFY(standard != QStringLiteral("40"));
        vmin->setCurrentText(QStringLiteral("40"));
        // The list is read anew on each call, so the same function serves before and after the
        // file is opened by hand.
        const auto zuletzt = [this](const QString &pfad) {
            const auto &l = m_fenster->einstellungen().zuletzt;
            return std::any_of(l.begin(), l.end(), [&](const auto &e) { return e.pfad == pfad; });
        };
        QPointer<DUe> d = oeffnen();
        XModemGeraet geraet(*m_port, speicher());
        const QString ziel = m_dir.filePath(QStringLiteral("neu.TVD"));
        m_skript->waehleDatei(ziel);
        kind<QPushButton>(d, "StartButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        fertigWarten();
        QCOMPARE(text("Dateiname"), ziel);
        QCOMPARE(text("AnzdFzge"), QStringLiteral("4"));
        QCOMPARE(vmin->currentText(), QStringLiteral("40"));
        QVERIFY(!zuletzt(ziel));

        // The same file is now opened the usual way. This is the counterpart that resets the
        // filter and enters the file in the recent list.
        m_skript->waehleDatei(ziel);
        m_fenster->oeffnen();
        fertigWarten();
        QCOMPARE(vmin->currentText(), standard);
        QVERIFY(zuletzt(ziel));
    }

    // How a transfer ended decides what the chosen file holds, what the
    // message says and whether the main window opens the file.
    void ausgaenge_data()
    {
        QTest::addColumn<int>("geraetBloecke");   // -1: no sender on the line
        QTest::addColumn<int>("abbruchNach");     // blocks before Abbruch; -1: no Abbruch
        QTest::addColumn<bool>("portVerloren");   // the port goes away in place of Abbruch
        QTest::addColumn<QString>("meldung");     // %1: the chosen file
        QTest::addColumn<int>("bloeckeImZiel");   // -1: the old file stays
        QTest::addRow("keinSender") << -1 << -1 << false << QStringLiteral("Es wurde kein Block empfangen; %1 wurde nicht verändert.") << -1;
        QTest::addRow("abbruchVorDemErstenBlock")
            << -1 << 0 << false << QStringLiteral("Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.")
            << -1;
        // The device falls silent after two blocks and the stop comes at the same count, so the
        // result is fixed at 2 * 128 = 256 bytes, however fast the test runs.
        QTest::addRow("abbruchNachZweiBloecken")
            << 2 << 2 << false
            << QStringLiteral("Die Übertragung wurde abgebrochen: nur 2 Blöcke (256 Bytes) wurden empfangen. Sie stehen in "
                              "%1; die Datei enthält nur einen Teil des Gerätespeichers.")
            << 2;
        QTest::addRow("portVerlorenNachZweiBloecken")
            << 2 << 2 << true
            << QStringLiteral("Die Verbindung zur Schnittstelle ging verloren: nur 2 Blöcke (256 Bytes) wurden empfangen. "
                              "Sie stehen in %1; die Datei enthält nur einen Teil des Gerätespeichers.")
            << 2;
        QTest::addRow("portVerlorenVorDemErstenBlock")
            << -1 << 0 << true
            << QStringLiteral("Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde "
                              "nicht verändert.")
            << -1;
        // Nobody stops this transfer: after three blocks, 3 * 128 = 384 bytes, the device is
        // silent and the receiver gives up by itself.
        QTest::addRow("verstummtNachDreiBloecken")
            << 3 << -1 << false
            << QStringLiteral("Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur 3 Blöcke "
                              "(384 Bytes) empfangen. Sie stehen in %1; die Datei enthält nur einen Teil des Gerätespeichers.")
            << 3;
    }

    void ausgaenge()
    {
        QFETCH(int, geraetBloecke);
        QFETCH(int, abbruchNach);
        QFETCH(bool, portVerloren);
        QFETCH(QString, meldung);
        QFETCH(int, bloeckeImZiel);
        const QByteArray daten = grosserSpeicher();
        QPointer<DUe> d = oeffnen();
        // Shortens the waiting times of the transfer to a thousandth, so ten failed attempts in a
        // row fit into the time limit of this test.
        d->uebertragung().setZeitfaktor(0.001);
        QByteArray gesendet;  // the port goes with the window
        // The bytes are collected as they are written, because the port can't be asked once the
        // window has been deleted. The connection is made before the start so that none is missed.
        connect(m_port, &SpeicherSchnittstelle::geschrieben, this, [&gesendet](const QByteArray &b) { gesendet += b; });
        // A device is created only for rows with zero or more blocks. With -1 the pointer stays
        // empty and the line is silent from the beginning.
        std::unique_ptr<XModemGeraet> geraet;
        if (geraetBloecke >= 0) {
            geraet = std::make_unique<XModemGeraet>(*m_port, daten);
            geraet->setStummNach(geraetBloecke);
        }
        const QString ziel = m_dir.filePath(QStringLiteral("strasse.TVD"));
        anlegen(ziel, "alt");
        const QString dateinameVorher = text("Dateiname");
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Ja);
        kind<QPushButton>(d, "StartButton")->click();
        if (abbruchNach >= 0) {
            // The comparison is repeated until the count is reached. With 0 it holds at once,
            // which places the stop before the first block.
            QTRY_COMPARE(d->uebertragung().empfaenger().bloecke(), abbruchNach);
            if (portVerloren)
                m_port->verlieren();
            else
                kind<QPushButton>(d, "StopButton")->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);

        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        // Only the first message is compared, the one about the transfer, since the main window
        // may add one of its own when it loads the partial file.
        QVERIFY(!m.isEmpty());
        QCOMPARE(m[0].text, meldung.arg(ziel));
        if (bloeckeImZiel < 0) {
            QCOMPARE(inhalt(ziel), QByteArray("alt"));
            fertigWarten();
            // When no block arrived there is nothing to hand over, so the main window keeps
            // showing the file it had before.
            QCOMPARE(text("Dateiname"), dateinameVorher);
        } else {
            // The partial file must be the exact beginning of the memory in whole blocks, for
            // example the first 256 bytes after two blocks.
            QCOMPARE(inhalt(ziel), daten.left(bloeckeImZiel * 128));
            fertigWarten();
            QCOMPARE(text("Dateiname"), ziel);
        }
        // No working file is left beside the target.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("strasse.TVD*")}, QDir::Files),
                 QStringList{QStringLiteral("strasse.TVD")});
        // Abbruch cancels the sender; a line that is gone gets nothing more.
        if (abbruchNach >= 0)
            QCOMPARE(gesendet.endsWith(QByteArray(2, XModemEmpfaenger::kCan)), !portVerloren);
    }

    // A write that fails in the middle (a file size limit here, as a full
    // disk does): the sender is cancelled, the old file stays, the blocks
    // written so far are kept beside it and the message says where.
    void schreibfehlerBehaeltDenTeilNebenDemZiel()
    {
        const QByteArray daten = grosserSpeicher();
        QPointer<DUe> d = oeffnen();
        QByteArray gesendet;
        connect(m_port, &SpeicherSchnittstelle::geschrieben, this, [&gesendet](const QByteArray &b) { gesendet += b; });
        XModemGeraet geraet(*m_port, daten);
        const QString ziel = m_dir.filePath(QStringLiteral("grenze.TVD"));
        anlegen(ziel, "alt");
        const QString dateinameVorher = text("Dateiname");
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Ja);
        // The limit applies to the whole process. The destructor restores it even when a check
        // inside the block fails and returns early.
        struct Grenze {
            rlimit alt{};
            Grenze()
            {
                // By default this signal ends the process when the limit is exceeded. Ignored, it
                // lets the write fail with EFBIG, which the window can report.
                std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &alt);
                rlimit neu = alt;
                // Two blocks take 256 bytes, so the third gets only 44 of its 128 bytes onto the
                // disk. Only the soft limit is lowered, as it can be raised again without special
                // rights.
                neu.rlim_cur = 300;  // two blocks and a part of the third
                setrlimit(RLIMIT_FSIZE, &neu);
            }
            ~Grenze() { setrlimit(RLIMIT_FSIZE, &alt); }
        };
        {
            // The inner block ends the limit as soon as the window has closed, before the main
            // window is waited for.
            const Grenze grenze;
            kind<QPushButton>(d, "StartButton")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        }
        // The dot after the target's name keeps the target itself out of the list, so only the
        // file kept beside it is found.
        const QStringList teile = QDir(m_dir.path()).entryList({QStringLiteral("grenze.TVD.*")}, QDir::Files);
        QCOMPARE(teile.size(), 1);
        const QString teil = m_dir.filePath(teile[0]);
        // The 44 bytes of the broken third block must be gone: what is kept ends at the last whole
        // block, 2 * 128 = 256.
        QCOMPARE(inhalt(teil), daten.left(256));
        QCOMPARE(inhalt(ziel), QByteArray("alt"));
        fertigWarten();
        QCOMPARE(text("Dateiname"), dateinameVorher);
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(m.size(), 1);
        const QString anfang = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden:\n").arg(ziel);
        // Both paths are passed in one call of arg, so a percent sign with a digit in the first
        // can't be taken for the place of the second.
        const QString ende = QStringLiteral("\nDie Übertragung wurde beendet und der Sender abgebrochen.\nDie empfangenen 2 "
                                            "Blöcke (256 Bytes) stehen in %1; %2 wurde nicht verändert.")
                                 .arg(teil, ziel);
        QVERIFY2(m[0].text.startsWith(anfang) && m[0].text.endsWith(ende), qPrintable(m[0].text));
        // The system's reason, not "Unknown error" from the short write before it.
        QCOMPARE(m[0].text.mid(anfang.size(), m[0].text.size() - anfang.size() - ende.size()),
                 QString::fromLocal8Bit(std::strerror(EFBIG)));
        // The third block is not acknowledged, because its bytes never reached the disk. The
        // device gets two confirmations and then the cancellation.
        QCOMPARE(gesendet.count(XModemEmpfaenger::kAck), 2);
        QVERIFY(gesendet.endsWith(QByteArray(2, XModemEmpfaenger::kCan)));
    }

    // A target that cannot be written is refused before anything is sent.
    void zielAbgelehnt_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("grund");
        // The paths are relative to the temporary folder. This one names a folder that is never
        // created, the other the folder made at the start of the test.
        QTest::addRow("ordnerFehlt") << QStringLiteral("fehlt/aus.TVD") << QStringLiteral("Der Ordner existiert nicht.");
        QTest::addRow("zielIstOrdner") << QStringLiteral("ordner") << QStringLiteral("Das Ziel ist ein Ordner.");
    }

    void zielAbgelehnt()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, grund);
        // Runs for both rows. The second time the folder is already there, and the result of mkdir
        // is not needed.
        QDir(m_dir.path()).mkdir(QStringLiteral("ordner"));
        const QString pfad = m_dir.filePath(ziel);
        DUe *d = oeffnen();
        m_skript->waehleDatei(pfad);
        m_skript->antworte(Interaktion::Antwort::Ja);
        kind<QPushButton>(d, "StartButton")->click();
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(m.size(), 1);
        // The message uses the separators of the platform, so the expected path is converted in
        // the same way.
        QCOMPARE(m[0].text, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden:\n%2")
                                .arg(QDir::toNativeSeparators(pfad), grund));
        QVERIFY(m_port->gesendet().isEmpty());
        // The port is opened before the file is chosen, so a refused target has to close it again,
        // or the next try would find it in use.
        QVERIFY(!m_port->istOffen());
        // The window stays for another choice.
        QVERIFY(d->isVisible());
        QVERIFY(kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(!d->uebertragung().laeuft());
    }
};

// Supplies main with the application object that the windows need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(DUeTest)
#include "due_test.moc"
