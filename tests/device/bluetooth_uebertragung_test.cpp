/*
 * Runs the program's side of the Bluetooth exchange against a scripted device over an in-memory
 * line, and checks the bytes sent, the files left behind, the signals and the messages. The
 * fixture ties the signals of the exchange to lists; a test sets up the device's faults first,
 * starts the exchange through lauf() or starten(), and then compares the lists, the folder and the
 * device's settings. Several tests pin the same rule: the device is cleared after a complete dump
 * is stored or after an explicit yes, and a broken dump is kept beside the chosen file. The lists
 * outlast a run, so a test with several runs must empty ende in between.
 */
#include "bluetooth_geraet.h"
#include "bluetooth_uebertragung.h"
#include "speicher_schnittstelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using tvd::BluetoothAblauf;
using tvd::BluetoothGeraet;
using tvd::BluetoothTexte;
using tvd::BluetoothUebertragung;
using tvd::SpeicherSchnittstelle;
using Schritt = BluetoothAblauf::Schritt;
using Ergebnis = BluetoothAblauf::Ergebnis;

namespace {

constexpr int kFrist = 10000;  // ms; a deadline, not a pause
// The seconds stand at 59, so the commands show whether they are cut or rounded: the expected
// st1027 is the cut value, rounding would give st1028.
const QDateTime kUhr(QDate(2026, 3, 24), QTime(10, 27, 59));

// Memory of datensaetze records of five bytes. Byte i is (i * 11 + 5) mod 128, so 128 bytes in a
// row all differ and a lost, doubled or shifted byte shows up in a comparison: the data starts 5,
// 16, 27. The value 0x1A of the end mark occurs within the data too, first at byte 95 (95 * 11 + 5
// = 1050 = 8 * 128 + 26), so a single such byte does not mean that the dump is over.
QByteArray speicher(int datensaetze)
{
    // The bytes start undefined, so the loop has to write each of them.
    QByteArray d(datensaetze * 5, Qt::Uninitialized);
    for (int i = 0; i < d.size(); ++i)
        d[i] = static_cast<char>((i * 11 + 5) & 0x7F);
    return d;
}

// A file that cannot be opened gives a text of its own, so that a missing file is told apart from
// an empty one.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Replaces whatever the file held; the data is written out at the latest when f closes on return.
// ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper: the
// calling test goes on.
void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An exchange over an in-memory line with a scripted device; the save prompt
// is answered at once, from inside the request, as a modal dialog would.
class BluetoothUebertragungTest : public testing::Test
{
protected:
    // The device and the exchange are tied to the same port, one at each end. The connections stay
    // within one thread and so run inside the emitting call: the lists are filled before the
    // emitting code goes on.
    BluetoothUebertragungTest()
        : geraet(port, speicher(400))
        , u(port)
    {
        // Both ends are scaled alike, or the device's delays would no longer fit the waiting times
        // of the exchange. The 3 s of silence that end a dump shrink to 60 ms here.
        u.setZeitfaktor(0.02);
        geraet.setZeitfaktor(0.02);
        u.setUhr([] { return kUhr; });
        // ziel is read when the request comes, so a test may change it up to the start of the run.
        // An empty ziel plays the user who cancels the dialog.
        QObject::connect(&u, &BluetoothUebertragung::dateiAnfragen, &u, [this] {
            ++anfragen;
            if (ziel.isEmpty())
                u.dateiwahlAbgebrochen();
            else
                u.dateiGewaehlt(ziel);
        });
        QObject::connect(&u, &BluetoothUebertragung::meldung, &u,
                         [this](const QString &text, const QString &titel, BluetoothTexte::Symbol symbol) {
                             meldungen.append({text, titel, symbol});
                         });
        QObject::connect(&u, &BluetoothUebertragung::haken, &u, [this](Schritt s) { haken.append(s); });
        QObject::connect(&u, &BluetoothUebertragung::uebergabe, &u, [this](const QString &p) { uebergaben.append(p); });
        QObject::connect(&u, &BluetoothUebertragung::fortschritt, &u, [this](int p) { fortschritt.append(p); });
        QObject::connect(&u, &BluetoothUebertragung::beendet, &u, [this](Ergebnis e) { ende.append(e); });
        ziel = dir.filePath(QStringLiteral("Neu.TVD"));
    }

    // Runs one exchange to its end.
    Ergebnis lauf(const BluetoothAblauf::Werte &werte = {}, const QString &portname = QStringLiteral("COM1"))
    {
        // The spy must exist before starten(), and the wait is skipped when the end already came
        // within starten(): wait() counts just the signals emitted after it is called and would
        // run into the deadline. A leftover entry in ende would skip the wait as well, so the list
        // must be empty before the call.
        QSignalSpy beendet(&u, &BluetoothUebertragung::beendet);
        u.starten(portname, werte);
        if (ende.isEmpty()) {
            EXPECT_TRUE(beendet.wait(kFrist));
        }
        // One start must give exactly one end, also when the exchange fails.
        EXPECT_EQ(ende.size(), 1);
        // Laeuft stands for no end within the deadline; none of the tests expects it as a result.
        return ende.isEmpty() ? Ergebnis::Laeuft : ende.front();
    }

    QTemporaryDir dir;
    // Declared before the two objects built on it, so it is constructed before them and destroyed
    // after them.
    SpeicherSchnittstelle port;
    BluetoothGeraet geraet;
    BluetoothUebertragung u;
    QString ziel;
    int anfragen = 0;
    QList<BluetoothTexte::Meldung> meldungen;
    QList<Schritt> haken;
    // Paths handed over for opening, which happens after a download in an exchange that ran to its
    // end.
    QList<QString> uebergaben;
    QList<int> fortschritt;
    QList<Ergebnis> ende;
};

// The whole path with nothing going wrong. The expected bytes fall apart into n, a, the dump
// request 0x15, ll, st1027, sd240326, su030, so120, sb14, sn0 and sh3, so they also show that the
// device is cleared after the dump and before the settings.
TEST_F(BluetoothUebertragungTest, VollstaendigerAustauschSchreibtDateiUndStelltDasGeraetEin)
{
    schreiben(ziel, "an older file");
    // 2010 bytes in pieces of 500 make five arrivals, enough for the progress to report values on
    // the way to 100.
    geraet.setDumpStueck(500);
    QSignalSpy verbunden(&u, &BluetoothUebertragung::verbunden);
    QSignalSpy anzahl(&u, &BluetoothUebertragung::datensaetze);
    QSignalSpy download(&u, &BluetoothUebertragung::downloadBeginnt);
    BluetoothAblauf::Werte w;
    // The leading blank checks that the threshold is brought to three digits: 30 goes out as
    // su030.
    w.untereSchwelle = QStringLiteral(" 30");
    w.obereSchwelle = QStringLiteral("120");
    w.helligkeit = BluetoothAblauf::Helligkeit::Permanent75;
    // Taken before the run, because the run clears the device. The file is to hold the end mark
    // too: 400 * 5 + 10 = 2010 bytes.
    const QByteArray dump = geraet.speicher() + QByteArray(10, '\x1A');

    ASSERT_EQ(lauf(w), Ergebnis::Erfolg);
    EXPECT_EQ(port.gesendet(), QByteArray("na\x15llst1027sd240326su030so120sb14sn0sh3"));
    EXPECT_EQ(lesen(ziel), dump);
    EXPECT_EQ(uebergaben, QList<QString>{ziel});
    EXPECT_TRUE(meldungen.isEmpty());
    // Eight ticks, one for each command after the dump; connection, count and download have none.
    EXPECT_EQ(haken, (QList<Schritt>{Schritt::Loeschen, Schritt::Uhrzeit, Schritt::Datum, Schritt::UntereSchwelle,
                                     Schritt::ObereSchwelle, Schritt::Blinkmodus, Schritt::Bidirektional,
                                     Schritt::Helligkeit}));
    ASSERT_EQ(verbunden.size(), 1);
    EXPECT_EQ(verbunden.front().front().toString(), QStringLiteral("9600 bps"));
    ASSERT_EQ(anzahl.size(), 1);
    EXPECT_EQ(anzahl.front().front().toLongLong(), 400);
    EXPECT_EQ(download.size(), 1);
    EXPECT_EQ(anfragen, 1);
    ASSERT_FALSE(fortschritt.isEmpty());
    // The progress may repeat a value but must not fall back.
    EXPECT_TRUE(std::is_sorted(fortschritt.begin(), fortschritt.end()));
    EXPECT_EQ(fortschritt.back(), 100);
    EXPECT_GT(fortschritt.size(), 2);

    const BluetoothGeraet::Einstellungen &e = geraet.einstellungen();
    EXPECT_TRUE(e.geloescht);
    EXPECT_EQ(e.uhrzeit, "10:27");
    EXPECT_EQ(e.datum, "24.03.26");
    EXPECT_EQ(e.untereSchwelle, "030");
    EXPECT_EQ(e.obereSchwelle, "120");
    EXPECT_EQ(e.blinkmodus, "14");
    EXPECT_EQ(e.bidirektional, "0");
    EXPECT_EQ(e.helligkeit, "3");
    // istOffen() is the state now, while portWarOffen() remembers that the port was opened for
    // this run, so after the end the two differ.
    EXPECT_FALSE(port.istOffen());
    EXPECT_TRUE(u.portWarOffen());
    EXPECT_FALSE(u.laeuft());
    // No working file beside the download.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Neu.TVD")});
}

TEST_F(BluetoothUebertragungTest, VerspaetetesErstesNUndSeinNachzueglerGehenDurch)
{
    // The device wakes up 1.7 s after the first "n", after the second was
    // sent, and answers both.
    u.setZeitfaktor(0.05);
    // Both ends need the same factor here. Unscaled, the second n follows after 1.5 s and the
    // device wakes at 1.7 s. At 0.05 that is 75 and 85 ms, a margin of 10 ms; at the fixture's
    // 0.02 it would be 4 ms.
    geraet.setZeitfaktor(0.05);
    geraet.setWachNach(1700);
    const QByteArray vorher = geraet.speicher();
    ASSERT_EQ(lauf(), Ergebnis::Erfolg);
    EXPECT_EQ(geraet.nAnfragen(), 2);
    // The device answers twice although one answer is enough to go on. If the second were read as
    // part of the count or of the dump, the file below would not match.
    EXPECT_TRUE(port.gesendet().startsWith("nna\x15"));
    EXPECT_EQ(lesen(ziel), vorher + QByteArray(10, '\x1A'));
}

// The device stops after 700 of 2010 bytes, sent as 300, 300 and 100. What arrived is kept under a
// name that is still free: Neu.TVD.part is taken, so it becomes Neu.TVD.2.part.
TEST_F(BluetoothUebertragungTest, AbgerissenerDumpBleibtNebenDerDatei)
{
    schreiben(ziel, "an older file");
    schreiben(ziel + QStringLiteral(".part"), "an older part");
    geraet.setDumpStueck(300);
    geraet.setDumpStoppNach(700);
    const QByteArray vorher = geraet.speicher();
    EXPECT_EQ(lauf(), Ergebnis::Unterbrochen);
    // Neither the chosen file nor an earlier part is replaced.
    const QString teil = ziel + QStringLiteral(".2.part");
    EXPECT_EQ(lesen(ziel), QByteArray("an older file"));
    EXPECT_EQ(lesen(ziel + QStringLiteral(".part")), QByteArray("an older part"));
    EXPECT_EQ(lesen(teil), vorher.left(700));
    EXPECT_EQ(u.aufbewahrteDatei(), teil);
    EXPECT_TRUE(uebergaben.isEmpty());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.front().text, QStringLiteral("Bluetooth Verbindung unterbrochen!\nDie 700 empfangenen Bytes "
                                                     "liegen in %1; die gewählte Datei blieb unverändert.")
                                          .arg(QDir::toNativeSeparators(teil)));
    EXPECT_EQ(meldungen.front().titel, QStringLiteral("Vardexon TVD"));
    EXPECT_EQ(meldungen.front().symbol, BluetoothTexte::Symbol::Fehler);
    // Neither cleared nor set.
    EXPECT_FALSE(geraet.einstellungen().geloescht);
    EXPECT_TRUE(geraet.einstellungen().uhrzeit.isEmpty());
    // Nothing follows the dump request, so the device still holds its records and the download can
    // be repeated.
    EXPECT_EQ(port.gesendet(), QByteArray("na\x15"));
    EXPECT_FALSE(port.istOffen());
}

// With no byte of the dump received there is nothing to keep, so the folder must hold the old file
// and no part beside it.
TEST_F(BluetoothUebertragungTest, OhneDumpBleibtDieAlteDatei)
{
    schreiben(ziel, "an older file");
    geraet.setStummBei(Schritt::Download);
    EXPECT_EQ(lauf(), Ergebnis::Unterbrochen);
    EXPECT_EQ(lesen(ziel), QByteArray("an older file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Neu.TVD")});
}

TEST_F(BluetoothUebertragungTest, NichtSchreibbareDateiWirdGemeldetUndDerSpeicherBleibt)
{
    ziel = dir.filePath(QStringLiteral("no such folder/Neu.TVD"));
    EXPECT_EQ(lauf(), Ergebnis::Schreibfehler);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().text.contains(QDir::toNativeSeparators(ziel))) << meldungen.front().text.toStdString();
    EXPECT_FALSE(geraet.einstellungen().geloescht);
    // The exchange stops before the dump request 0x15: no dump is started when there is nowhere to
    // put it.
    EXPECT_EQ(port.gesendet(), QByteArray("na"));
}

// Without a file there is no dump, and without a dump the device is not cleared: 0x15 and ll are
// both absent, while the settings still go out. With empty Werte these are the defaults, among
// them the thresholds 000 and 200 and brightness 0.
TEST_F(BluetoothUebertragungTest, AbbruchDerDateiwahlStelltDasGeraetTrotzdemEin)
{
    ziel.clear();
    ASSERT_EQ(lauf(), Ergebnis::Erfolg);
    EXPECT_EQ(port.gesendet(), QByteArray("nast1027sd240326su000so200sb14sn0sh0"));
    EXPECT_FALSE(geraet.einstellungen().geloescht);
    EXPECT_TRUE(uebergaben.isEmpty());
    // The eight ticks of a full run less the one for clearing.
    EXPECT_EQ(haken.size(), 7);
}

// The wrong reply comes at the seventh of the eight ticked steps. By then the device is cleared
// and the file holds the data, so the message must lead the user to that file.
TEST_F(BluetoothUebertragungTest, FehlerEinesSchrittsZeigtSeineMeldung)
{
    geraet.setFalschBei(Schritt::Bidirektional);
    EXPECT_EQ(lauf(), Ergebnis::FalscheAntwort);
    EXPECT_EQ(u.fehlschritt(), Schritt::Bidirektional);
    ASSERT_EQ(meldungen.size(), 1);
    // After clearing, the message says where the data went.
    EXPECT_EQ(meldungen.front().text,
              QStringLiteral("Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!\n"
                             "Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes "
                             "gelöscht.")
                  .arg(QDir::toNativeSeparators(ziel)));
    EXPECT_EQ(meldungen.front().titel, QStringLiteral("TVD Einstellung"));
    EXPECT_EQ(meldungen.front().symbol, BluetoothTexte::Symbol::Keins);
    // The complete download is saved, but not opened: the exchange did not finish.
    EXPECT_EQ(lesen(ziel).size(), 400 * 5 + 10);
    EXPECT_TRUE(uebergaben.isEmpty());
    // The failed step gets no tick, and the one after it is not reached.
    EXPECT_EQ(haken.size(), 6);
}

TEST_F(BluetoothUebertragungTest, AbbrechenBeendetEineWartezeitSofort)
{
    geraet.setStummBei(Schritt::Verbindung);
    u.setZeitfaktor(0.2);  // two tries of 300 ms: long enough to cut short
    QSignalSpy gesendet(&port, &SpeicherSchnittstelle::geschrieben);
    u.starten(QStringLiteral("COM1"), {});
    ASSERT_TRUE(gesendet.wait(kFrist));
    ASSERT_EQ(gesendet.front().front().toByteArray(), QByteArray("n"));
    // The exchange must still be waiting here, so that the end seen below comes from abbrechen().
    ASSERT_TRUE(ende.isEmpty());
    u.abbrechen();
    // Ended within the call, not at the next tick.
    ASSERT_EQ(ende, QList<Ergebnis>{Ergebnis::Abgebrochen});
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.front().text, QStringLiteral("Die Übertragung wurde abgebrochen."));
    EXPECT_EQ(meldungen.front().titel, QStringLiteral("Vardexon TVD"));
    EXPECT_FALSE(port.istOffen());
    EXPECT_FALSE(u.laeuft());
    // A second call after the end must not report another end.
    u.abbrechen();
    EXPECT_EQ(ende.size(), 1);
}

TEST_F(BluetoothUebertragungTest, AbbrechenImDownloadBehaeltDenTeil)
{
    geraet.setDumpStueck(300);
    geraet.setDumpStoppNach(900);
    u.setZeitfaktor(0.2);  // 600 ms of silence before the link counts as lost
    // The loop below waits for the third piece. By its formula 300 bytes give 14.9, 600 give 29.7
    // and 900 give 44.6, so 44 is first reached with the full 900 bytes in, and the device sends
    // no more after them.
    QSignalSpy fortschrittSpy(&u, &BluetoothUebertragung::fortschritt);
    u.starten(QStringLiteral("COM1"), {});
    // 900 bytes of 400 records: (900 / 5) / 402 * 99.5 = 44.6.
    while (fortschritt.isEmpty() || fortschritt.back() < 44)
        ASSERT_TRUE(fortschrittSpy.wait(kFrist));
    u.abbrechen();
    ASSERT_EQ(ende, QList<Ergebnis>{Ergebnis::Abgebrochen});
    // The chosen file did not exist before and must not appear half filled.
    EXPECT_EQ(lesen(ziel), QByteArray("(missing)"));
    EXPECT_EQ(lesen(u.aufbewahrteDatei()), geraet.speicher().left(900));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().text.startsWith(QStringLiteral("Die Übertragung wurde abgebrochen.\nDie 900 ")))
        << meldungen.front().text.toStdString();
    EXPECT_TRUE(uebergaben.isEmpty());
}

// A dump that is not what the record count implies, and one with no record,
// leave a good earlier download where it is and the device uncleared.
TEST_F(BluetoothUebertragungTest, FalscheLaengeUndLeererSpeicherLassenDieDateiStehen)
{
    // One row holds the disturbance applied to the dump on its way, the device's memory and what
    // must come of it. The row Leer has no disturbance.
    struct Fall {
        const char *name;
        std::function<void(QByteArray &)> stoerung;
        QByteArray speicher;
        Ergebnis ergebnis;
        QString text;
        qint64 aufbewahrt;  // bytes kept beside the file; -1 none
    };
    const QString nativ = QDir::toNativeSeparators(ziel);
    // The count reported by the device gives the expected length, 400 * 5 + 10 = 2010 bytes. The
    // first two rows miss it by one byte on either side.
    const Fall faelle[] = {
        {"EinByteVerloren", [](QByteArray &d) { d.remove(1234, 1); }, speicher(400), Ergebnis::FalscheLaenge,
         QStringLiteral("Die Datenübertragung ist fehlerhaft: 2010 Bytes erwartet (400 Datensätze), 2009 Bytes "
                        "empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden "
                        "nicht übertragen.\nDie 2009 empfangenen Bytes liegen in %1; die gewählte Datei blieb "
                        "unverändert.")
             .arg(nativ + QStringLiteral(".part")),
         2009},
        {"EinByteDoppelt", [](QByteArray &d) { d.insert(5, d[5]); }, speicher(400), Ergebnis::FalscheLaenge,
         QStringLiteral("Die Datenübertragung ist fehlerhaft: 2010 Bytes erwartet (400 Datensätze), 2011 Bytes "
                        "empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden "
                        "nicht übertragen.\nDie 2011 empfangenen Bytes liegen in %1; die gewählte Datei blieb "
                        "unverändert.")
             .arg(nativ + QStringLiteral(".part")),
         2011},
        {"Leer", {}, QByteArray(), Ergebnis::Leer,
         QStringLiteral("Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.").arg(nativ), -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row starts with an empty folder at the same path, which the expected texts already
        // contain. A .part left by the row before would push the next one to .2.part.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        schreiben(ziel, "a good earlier download");
        // The fixture's device gets its memory at construction, so each row builds its own line,
        // device and exchange. The line comes first because the other two are built on it.
        SpeicherSchnittstelle leitung;
        BluetoothGeraet g(leitung, f.speicher);
        g.setZeitfaktor(0.02);
        g.setDumpStueck(500);
        g.setDumpStoerung(f.stoerung);
        BluetoothUebertragung x(leitung);
        x.setZeitfaktor(0.02);
        QObject::connect(&x, &BluetoothUebertragung::dateiAnfragen, &x, [&] { x.dateiGewaehlt(ziel); });
        QList<QString> texte;
        QObject::connect(&x, &BluetoothUebertragung::meldung, &x,
                         [&](const QString &text, const QString &, BluetoothTexte::Symbol) { texte.append(text); });
        QSignalSpy beendet(&x, &BluetoothUebertragung::beendet);
        x.starten(QStringLiteral("COM1"), {});
        // Unlike lauf(), this counts on the end coming after starten() has returned.
        ASSERT_TRUE(beendet.wait(kFrist));
        EXPECT_EQ(x.ergebnis(), f.ergebnis);
        EXPECT_EQ(texte, QList<QString>{f.text});
        EXPECT_EQ(lesen(ziel), QByteArray("a good earlier download"));
        EXPECT_FALSE(g.einstellungen().geloescht);
        // Only an empty memory lets the settings go out.
        EXPECT_EQ(g.einstellungen().helligkeit.isEmpty(), f.ergebnis != Ergebnis::Leer);
        if (f.aufbewahrt >= 0)
            EXPECT_EQ(lesen(x.aufbewahrteDatei()).size(), f.aufbewahrt);
        else
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Neu.TVD")});
    }
}

// The result Verloren instead of Unterbrochen tells that the loss of the line ended the exchange
// and not the timeout on silence. The bytes received so far are kept, as after a cancel.
TEST_F(BluetoothUebertragungTest, VerloreneLeitungEndetSofortMitEigenerMeldung)
{
    geraet.setDumpStueck(300);
    geraet.setDumpStoppNach(900);
    u.setZeitfaktor(0.2);  // 600 ms of silence
    QSignalSpy fortschrittSpy(&u, &BluetoothUebertragung::fortschritt);
    u.starten(QStringLiteral("COM1"), {});
    while (fortschritt.isEmpty() || fortschritt.back() < 44)
        ASSERT_TRUE(fortschrittSpy.wait(kFrist));
    QSignalSpy beendet(&u, &BluetoothUebertragung::beendet);
    // The end is reported after verlieren() has returned, so the wait below still catches it.
    port.verlieren();
    // Long before the silence of the dump would count.
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(ende, QList<Ergebnis>{Ergebnis::Verloren});
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().text.startsWith(QStringLiteral("Verbindung zur Schnittstelle verloren!\nDie 900 ")))
        << meldungen.front().text.toStdString();
    EXPECT_EQ(lesen(u.aufbewahrteDatei()), geraet.speicher().left(900));
    EXPECT_EQ(lesen(ziel), QByteArray("(missing)"));
}

TEST_F(BluetoothUebertragungTest, DieStilleWirdGenauGemessen)
{
    // A coarse timer may fire 5 % early and cut a dump pausing 2.9 s.
    const auto *timer = u.findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST_F(BluetoothUebertragungTest, LoeschenOhneDownloadFragtVorher)
{
    // No must come first: it leaves the 400 records in place, so the second question names 400
    // again. After a yes they would be gone.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        // lauf() expects exactly one result, so the one from the round before has to go.
        ende.clear();
        meldungen.clear();
        QList<qint64> fragen;
        const auto verbindung = QObject::connect(&u, &BluetoothUebertragung::loeschenFragen, &u, [&](qint64 n) {
            fragen.append(n);
            u.loeschenBeantwortet(ja);
        });
        BluetoothAblauf::Werte w;
        w.downloadUeberspringen = true;
        ASSERT_EQ(lauf(w), Ergebnis::Erfolg);
        // The lambda refers to fragen and ja of this round. Left connected, it would write to a
        // dead list and answer the next question a second time.
        QObject::disconnect(verbindung);
        EXPECT_EQ(fragen, QList<qint64>{400});
        EXPECT_EQ(geraet.einstellungen().geloescht, ja);
        EXPECT_EQ(geraet.einstellungen().helligkeit, "0");
    }
}

// 201 lies just above the limit of 200. The thresholds are checked before the port is touched, so
// nothing is opened or sent.
TEST_F(BluetoothUebertragungTest, UngueltigeSchwelleOeffnetDenPortNicht)
{
    u.setTexte(BluetoothTexte::anwenden(QStringLiteral("mph")));
    QSignalSpy verbunden(&u, &BluetoothUebertragung::verbunden);
    BluetoothAblauf::Werte w;
    w.obereSchwelle = QStringLiteral("201");
    u.starten(QStringLiteral("COM1"), w);
    // At once: nothing to wait for.
    ASSERT_EQ(ende, QList<Ergebnis>{Ergebnis::UngueltigeSchwelle});
    EXPECT_TRUE(verbunden.isEmpty());
    EXPECT_FALSE(u.portWarOffen());
    EXPECT_TRUE(port.gesendet().isEmpty());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.front().text,
              QStringLiteral("Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 mph)"));
    EXPECT_EQ(meldungen.front().titel, QStringLiteral("Schwelleneinstellung"));
}

TEST_F(BluetoothUebertragungTest, PortNichtVerfuegbar)
{
    struct Fall {
        const char *name;
        QStringList portnamen;
        bool verweigert;
    };
    // Two ways to fail: COM1 is not in the list, or it is there but refuses its settings. Either
    // way the port must end up closed and must not count as having been open. Both runs use the
    // same u, so a failed start must leave it ready for another.
    for (const Fall &f : {Fall{"KeinPortInDerListe", {}, false}, Fall{"EinstellungVerweigert", {"COM1"}, true}}) {
        SCOPED_TRACE(f.name);
        ende.clear();
        meldungen.clear();
        port.setPortnamen(f.portnamen);
        port.setEinstellungVerweigert(f.verweigert);
        u.starten(QStringLiteral("COM1"), {});
        ASSERT_EQ(ende, QList<Ergebnis>{Ergebnis::PortNichtVerfuegbar});
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen.front().text, QStringLiteral("Diese Schnittstelle ist nicht verfügbar!"));
        EXPECT_EQ(meldungen.front().titel, QStringLiteral("Öffnen der Schnittstelle"));
        EXPECT_EQ(meldungen.front().symbol, BluetoothTexte::Symbol::Keins);
        EXPECT_FALSE(port.istOffen());
        EXPECT_FALSE(u.portWarOffen());
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // The timers and QSignalSpy::wait() need an application object that lives as long as the tests
    // run.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
