/*
 * Runs the bluetooth command in-process against a simulated device and checks four things: the
 * exit status, the bytes sent, the state of the device and the messages. The fixture connects
 * port, device and umgebung, and melden gathers progress lines and errors alike in fehler. Tests
 * with a table of cases mostly put a new port and device in place for each case and clear fehler
 * before the run. The sent bytes show the order of an exchange: connection, download, clearing,
 * then the settings.
 */
#include "befehle.h"
#include "bluetooth_befehl.h"
#include "bluetooth_geraet.h"
#include "speicher_schnittstelle.h"
#include "sprache.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace tvd;
using Schritt = BluetoothAblauf::Schritt;

// tvd-cli bluetooth against the scripted device on an in-memory line, in
// scaled time with a fixed clock.
class BluetoothBefehlTest : public testing::Test
{
protected:
    BluetoothBefehlTest()
        : geraet(port, speicherVon(12))
    {
        // Device and command get the same factor, so the delays of one stay in proportion to the
        // timeouts of the other.
        geraet.setZeitfaktor(0.02);
        umgebung.port = &port;
        umgebung.zeitfaktor = 0.02;
        // The fixed clock makes the sent bytes predictable: 07:05 becomes st0705 and 24 March 2026
        // becomes sd240326.
        umgebung.uhr = [] { return QDateTime(QDate(2026, 3, 24), QTime(7, 5)); };
        umgebung.melden = [this](const QString &text) { fehler += text; };
    }
    // A run with --language changes the language for the whole process. Going back to German keeps
    // later tests from finding English messages.
    ~BluetoothBefehlTest() override { spracheInstallieren(QStringLiteral("DE")); }

    // Makes 5 bytes per record, rising by 3 and wrapping at 256, so a lost or shifted byte shows
    // up. The 60 bytes of 12 records end at 177 and do not contain 0x1A, the byte that follows the
    // records in a download.
    static QByteArray speicherVon(int datensaetze)
    {
        QByteArray d(datensaetze * 5, Qt::Uninitialized);
        for (int i = 0; i < d.size(); ++i)
            d[i] = static_cast<char>(i * 3);
        return d;
    }

    // Runs share umgebung, and fehler keeps growing, so a second run in the same test needs fehler
    // cleared first.
    int lauf(const QStringList &argumente) { return bluetoothAusfuehren(argumente, umgebung); }

    QTemporaryDir dir;
    // Must stay declared before geraet, which receives it in the constructor.
    SpeicherSchnittstelle port;
    BluetoothGeraet geraet;
    BluetoothUmgebung umgebung;
    QString fehler;
};

TEST_F(BluetoothBefehlTest, LaedtDenSpeicherUndStelltDasGeraetWieGewuenscht)
{
    const QString aus = dir.filePath(QStringLiteral("download.TVD"));
    {
        QFile alt(aus);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("replaced");
    }
    // Taken before the run, because a successful download clears the device.
    const QByteArray vorher = geraet.speicher();
    ASSERT_EQ(lauf({QStringLiteral("COM1"), aus, QStringLiteral("--lower"), QStringLiteral("5"),
                    QStringLiteral("--upper"), QStringLiteral("90"), QStringLiteral("--blink"), QStringLiteral("0"),
                    QStringLiteral("--bidirectional"), QStringLiteral("1"), QStringLiteral("--brightness"),
                    QStringLiteral("100")}),
              kOk)
        << fehler.toStdString();
    QFile f(aus);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the records followed by ten 0x1A bytes: 60 + 10 = 70 for 12 records.
    EXPECT_EQ(f.readAll(), vorher + QByteArray(10, '\x1A'));
    // \x15 appears when a download is made and ll when the memory is cleared. Then come time,
    // date, lower and upper threshold in three digits (5 becomes 005), blinking, direction and
    // brightness, where 100 is sent as sh4.
    EXPECT_EQ(port.gesendet(), QByteArray("na\x15llst0705sd240326su005so090sb00sn1sh4"));
    EXPECT_TRUE(geraet.einstellungen().geloescht);
    for (const char *zeile : {"port COM1 open at 9600 bps", "records in memory: 12\n", "download 99 %\n",
                              "download complete: ", "memory cleared\n", "LED brightness set\n",
                              "exchange complete\n"})
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(zeile))) << zeile << "\n" << fehler.toStdString();
}

TEST_F(BluetoothBefehlTest, DownloadUndLoeschenNachDenSchaltern)
{
    struct Fall {
        const char *name;
        QStringList optionen;
        QByteArray gesendet;
        bool geloescht;
    };
    // The settings sent when no option is given: thresholds 0 and 200, and the defaults for the
    // rest. They follow in all three cases, whether or not the memory was cleared.
    const QByteArray einstellen("st0705sd240326su000so200sb14sn0sh0");
    const Fall faelle[] = {
        // Without OUT: as after a cancelled save prompt.
        {"OhneAusgabe", {}, "na" + einstellen, false},
        {"Ueberspringen", {QStringLiteral("--skip-download"), QStringLiteral("--yes")}, "nall" + einstellen, true},
        {"UeberspringenOhneLoeschen", {QStringLiteral("--skip-download"), QStringLiteral("--keep-memory")},
         "na" + einstellen, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A new port and device per case, since gesendet() collects bytes and geloescht would stay
        // set. Both live for one pass, so umgebung.port has to be set again each time.
        SpeicherSchnittstelle p;
        BluetoothGeraet g(p, speicherVon(2));
        umgebung.port = &p;
        fehler.clear();
        EXPECT_EQ(lauf(QStringList{QStringLiteral("COM1")} + f.optionen), kOk) << fehler.toStdString();
        EXPECT_EQ(p.gesendet(), f.gesendet);
        EXPECT_EQ(g.einstellungen().geloescht, f.geloescht);
    }
}

TEST_F(BluetoothBefehlTest, FehlgeschlagenerSchrittGibtFuenfUndSeineMeldung)
{
    // The time goes out before the date, so "time set" still appears, while the run stops before
    // its closing message.
    geraet.setStummBei(Schritt::Datum);
    EXPECT_EQ(lauf({QStringLiteral("COM1")}), kUebertragungUnvollstaendig);
    EXPECT_TRUE(fehler.contains(QStringLiteral("tvd-cli: TVD Datumseinstellung: Keine Reaktion beim Einstellen des Datums!\n")))
        << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("time set\n")));
    EXPECT_FALSE(fehler.contains(QStringLiteral("exchange complete")));

    // The device stays silent at the date for this second run. Clearing fehler makes sure the
    // English text comes from it. Progress lines are English in both languages; the option changes
    // the error text.
    fehler.clear();
    EXPECT_EQ(lauf({QStringLiteral("COM1"), QStringLiteral("--language"), QStringLiteral("EN")}),
              kUebertragungUnvollstaendig);
    EXPECT_TRUE(fehler.contains(QStringLiteral("tvd-cli: TVD date settings: No reaction at setting date!\n")))
        << fehler.toStdString();
}

TEST_F(BluetoothBefehlTest, SchwelleUndPortWerdenGeprueftWieImFenster)
{
    // 201 is one above the permitted maximum. The value is well-formed, so the status is that of a
    // failed exchange and not of wrong usage.
    EXPECT_EQ(lauf({QStringLiteral("COM1"), QStringLiteral("--upper"), QStringLiteral("201"), QStringLiteral("--unit"),
                    QStringLiteral("mph")}),
              kUebertragungUnvollstaendig);
    EXPECT_TRUE(fehler.contains(QStringLiteral(
        "Schwelleneinstellung: Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 mph)")))
        << fehler.toStdString();
    // The thresholds are checked before the first byte goes out, so the device is left untouched.
    EXPECT_TRUE(port.gesendet().isEmpty());

    fehler.clear();
    EXPECT_EQ(lauf({QStringLiteral("COM9")}), kUebertragungUnvollstaendig);
    EXPECT_TRUE(fehler.contains(QStringLiteral("Öffnen der Schnittstelle: Diese Schnittstelle ist nicht verfügbar!")))
        << fehler.toStdString();
}

TEST_F(BluetoothBefehlTest, NichtSchreibbareAusgabeGibtEins)
{
    // The folder "missing" is not created, so the output file cannot be opened.
    const QString aus = dir.filePath(QStringLiteral("missing/download.TVD"));
    EXPECT_EQ(lauf({QStringLiteral("COM1"), aus}), kNichtLesbar);
    // Records that could not be saved must stay in the device.
    EXPECT_FALSE(geraet.einstellungen().geloescht);
    EXPECT_TRUE(fehler.contains(QStringLiteral("download.TVD"))) << fehler.toStdString();
}

TEST_F(BluetoothBefehlTest, FalscheBenutzung)
{
    // Covers a missing port, surplus or contradictory arguments, values outside the permitted set
    // and an option without its value. The last case becomes valid with --yes or --keep-memory, as
    // the download test above shows.
    const QStringList faelle[] = {
        {},
        {QStringLiteral("COM1"), QStringLiteral("a.TVD"), QStringLiteral("b.TVD")},
        {QStringLiteral("COM1"), QStringLiteral("a.TVD"), QStringLiteral("--skip-download")},
        {QStringLiteral("COM1"), QStringLiteral("--blink"), QStringLiteral("2")},
        {QStringLiteral("COM1"), QStringLiteral("--bidirectional"), QStringLiteral("yes")},
        {QStringLiteral("COM1"), QStringLiteral("--brightness"), QStringLiteral("50")},
        {QStringLiteral("COM1"), QStringLiteral("--lower")},
        {QStringLiteral("COM1"), QStringLiteral("--language"), QStringLiteral("XX")},
        {QStringLiteral("COM1"), QStringLiteral("--unit"), QStringLiteral("m/s")},
        {QStringLiteral("COM1"), QStringLiteral("--percent"), QStringLiteral("85")},
        // Clearing unsaved records needs a Yes.
        {QStringLiteral("COM1"), QStringLiteral("--skip-download")},
    };
    for (const QStringList &f : faelle) {
        SCOPED_TRACE(f.join(u' ').toStdString());
        fehler.clear();
        EXPECT_EQ(lauf(f), kFalscheBenutzung);
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("tvd-cli: "))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("Usage: tvd-cli")));
    }
    // The cases share the fixture's port, so one check after the loop covers them all: wrong usage
    // is refused before anything is sent.
    EXPECT_TRUE(port.gesendet().isEmpty());
}

// What a run leaves behind, said in its last line: a damaged dump keeps the
// memory and the old file, an empty memory writes nothing, a failure after
// clearing names the saved download.
TEST_F(BluetoothBefehlTest, DieLetzteZeileSagtWoDieDatenSind)
{
    const QString aus = dir.filePath(QStringLiteral("download.TVD"));
    struct Fall {
        const char *name;
        int datensaetze;
        // May be empty, as in the case "Leer". Calling an empty std::function throws, hence the
        // test in the loop.
        std::function<void(BluetoothGeraet &)> stoeren;
        int status;
        bool geloescht;
        QByteArray datei;  // OUT afterwards; empty: the download
        // These may stand anywhere in the output, whereas letzte has to be its very end.
        QStringList zeilen;
        QString letzte;
    };
    // Removing one byte from the dump leaves 69 of 12 * 5 + 10 = 70, so nothing is cleared and the
    // old file survives. An empty device has a status of its own but still gets its settings.
    // Silence at the time step comes after clearing, so the run fails although the download is
    // complete.
    const Fall faelle[] = {
        {"EinByteVerloren", 12,
         [](BluetoothGeraet &g) { g.setDumpStoerung([](QByteArray &d) { d.remove(20, 1); }); },
         kUebertragungUnvollstaendig, false, "a good old file",
         {QStringLiteral("70 Bytes erwartet (12 Datensätze), 69 Bytes empfangen"),
          QStringLiteral("download incomplete: expected 70 bytes, received 69\n"),
          QStringLiteral("received bytes kept in %1.part; %1 left as it was\n").arg(aus)},
         QStringLiteral("device memory not cleared\n")},
        {"Leer", 0, {}, kGeraetLeer, false, "a good old file", {QStringLiteral("LED brightness set\n")},
         QStringLiteral("device memory is empty: nothing written to %1; settings sent\n").arg(aus)},
        {"FehlerNachDemLoeschen", 12, [](BluetoothGeraet &g) { g.setStummBei(Schritt::Uhrzeit); },
         kUebertragungUnvollstaendig, true, {}, {QStringLiteral("Keine Reaktion beim Einstellen der Uhrzeit!")},
         QStringLiteral("download saved in %1; device memory cleared\n").arg(aus)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The first case leaves a .part file behind; removing it gives the next case a clean
        // start.
        QFile::remove(aus + QStringLiteral(".part"));
        {
            QFile alt(aus);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("a good old file");
        }
        SpeicherSchnittstelle p;
        BluetoothGeraet g(p, speicherVon(f.datensaetze));
        g.setZeitfaktor(0.02);
        if (f.stoeren)
            f.stoeren(g);
        umgebung.port = &p;
        fehler.clear();
        EXPECT_EQ(lauf({QStringLiteral("COM1"), aus}), f.status);
        EXPECT_EQ(g.einstellungen().geloescht, f.geloescht);
        QFile datei(aus);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The expected download is rebuilt from the pattern, because the device may have been
        // cleared by now.
        EXPECT_EQ(datei.readAll(), f.datei.isEmpty() ? speicherVon(f.datensaetze) + QByteArray(10, '\x1A') : f.datei);
        for (const QString &zeile : f.zeilen)
            EXPECT_TRUE(fehler.contains(zeile)) << zeile.toStdString() << "\n" << fehler.toStdString();
        EXPECT_TRUE(fehler.endsWith(f.letzte)) << fehler.toStdString();
    }
}

TEST_F(BluetoothBefehlTest, StrgCBeendetWieAbbrechen)
{
    // Silence at the first step keeps the command waiting after its first "n", the moment the
    // signal is meant to hit.
    geraet.setStummBei(Schritt::Verbindung);
    umgebung.zeitfaktor = 0.2;  // waits of 300 ms: the signal comes well within
    // std::raise() runs the handler before it returns, so the interrupt arrives while the byte is
    // being written. The command must have its own SIGINT handler in place by then; the default
    // action would end the whole test program.
    QObject::connect(&port, &SpeicherSchnittstelle::geschrieben, &port, [](const QByteArray &bytes) {
        if (bytes == "n")
            std::raise(SIGINT);
    });
    EXPECT_EQ(lauf({QStringLiteral("COM1")}), kUebertragungUnvollstaendig);
    EXPECT_TRUE(fehler.contains(QStringLiteral("Vardexon TVD: Die Übertragung wurde abgebrochen.\n")))
        << fehler.toStdString();
    // A cancelled wait must not be reported as a device that failed to answer.
    EXPECT_FALSE(fehler.contains(QStringLiteral("Keine Reaktion")));
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("cancelled\ndevice memory not cleared\n"))) << fehler.toStdString();
    // Cut short in the first try: a second "n" never went out.
    EXPECT_EQ(port.gesendet(), QByteArray("n"));
    // Cancelling has to release the port just as a normal end does.
    EXPECT_FALSE(port.istOffen());
}

}  // namespace
