/*
 * Drives the BluetoothAblauf state machine through complete exchanges with a simulated radar
 * display, without real ports, files or waiting. The machine returns lists of actions; the Lauf
 * class carries them out, passes sent bytes to the device model, and feeds replies, timer ticks
 * and user answers back as events in virtual time. Because the clock jumps from event to event,
 * tests can check to the millisecond when a command went out. Tests first set up a Geraet and the
 * public switches of Lauf, then call starten(), then inspect what was recorded. Two parameterised
 * tables cover step failures and damaged dumps.
 */
#include "bluetooth_ablauf.h"
#include "bluetooth_texte.h"
#include "radargeraet.h"

#include <QCoreApplication>
#include <QHash>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>

using tvd::BluetoothAblauf;
using tvd::BluetoothTexte;
using Schritt = BluetoothAblauf::Schritt;
using Fehler = BluetoothAblauf::Fehler;
using Ergebnis = BluetoothAblauf::Ergebnis;
using Aktion = BluetoothAblauf::Aktion;
using Art = Aktion::Art;

namespace {

// The seconds are 59 on purpose of no rounding: the commands expected below carry 10 and 27, so
// the time is cut to the minute.
const QDateTime kUhr(QDate(2026, 3, 24), QTime(10, 27, 59));

// The memory of a device with n records; the bytes depend on their place.
QByteArray speicher(int datensaetze)
{
    // Five bytes make one record. Neighbouring bytes differ by 7 modulo 128, so 0x1A turns up
    // singly (first at index 113: 113 * 7 + 3 = 794, and 794 & 0x7F = 26) and the data cannot
    // imitate a run of ten end marks.
    QByteArray d(datensaetze * 5, Qt::Uninitialized);
    for (int i = 0; i < d.size(); ++i)
        d[i] = static_cast<char>((i * 7 + 3) & 0x7F);
    return d;
}

// How the device answers the command of one step.
enum class Verhalten { Richtig, Stumm, ZuLang, Falsch };

// How the radar display model is set up for one run: it answers 20 ms after
// each command and sends its dump in pieces 10 ms apart. Each fault is set
// per step.
struct Geraet {
    // The leading :: is needed because the member has the same name as the function and hides it
    // here. Three records are the default, which gives a dump of 3 * 5 + 10 = 25 bytes.
    QByteArray speicher = ::speicher(3);
    // Steps without an entry are answered correctly.
    QHash<Schritt, Verhalten> verhalten;
    QHash<Schritt, QByteArray> ersatz;  // a reply of the device's own choosing
    int verzoegerungMs = 20;
    int wachNachMs = 0;           // the first "n" is answered this late; what came meanwhile right behind it,
    bool wachAufEinmal = false;   // 10 ms apart or all in one piece
    int nVerpassen = 0;           // the first "n" that never reach it
    qsizetype dumpStueck = 4096;  // the dump arrives in pieces this size
    // The default -1 lets the whole dump through.
    qsizetype dumpStopp = -1;     // the dump stops after this many bytes
    int dumpAbstandMs = 10;       // between two pieces of the dump
    std::function<void(QByteArray &)> dumpStoerung;  // the line's damage to the dump
};

// Translates the test's settings, keyed by the machine's Schritt, into the fault description of
// the device model, which has its own step type.
tvd::Fehlverhalten fehlverhalten(const Geraet &g)
{
    tvd::Fehlverhalten f;
    f.antwortNachMs = g.verzoegerungMs;
    f.ersteVerbindungSpaetMs = g.wachNachMs;
    // With a gap of 0 the late replies get the same arrival time, and starten() then joins them
    // into one piece.
    f.nachzueglerAbstandMs = g.wachAufEinmal ? 0 : 10;
    f.verpassteVerbindungen = g.nVerpassen;
    for (auto it = g.verhalten.begin(); it != g.verhalten.end(); ++it) {
        // The result is dereferenced without a check, so verhalten and ersatz may hold just those
        // steps that have a counterpart in the device model.
        const tvd::Geraeteschritt s = *tvd::geraeteschrittVon(it.key());
        // Richtig falls through all branches: a step without a fault needs no entry.
        if (it.value() == Verhalten::Stumm)
            f.stumm.insert(s);
        else if (it.value() == Verhalten::ZuLang)
            f.zuLang.insert(s);
        else if (it.value() == Verhalten::Falsch)
            f.falsch.insert(s);
    }
    for (auto it = g.ersatz.begin(); it != g.ersatz.end(); ++it)
        f.ersatz[*tvd::geraeteschrittVon(it.key())] = it.value();
    f.abzugStueck = g.dumpStueck;
    f.abzugAbbrechenNach = g.dumpStopp;
    f.abzugPauseMs = g.dumpAbstandMs;
    f.abzugStoerung = g.dumpStoerung;
    return f;
}

// Runs the machine against the display model in virtual time, carrying out its actions
// as the driver does, and records what it did.
class Lauf
{
public:
    // Members are initialised in the order of their declaration, so g is filled before m_geraet is
    // built from it. The initialisers of m_geraet read the member g, not the parameter, which has
    // been moved from by then. Keep g declared ahead of m_geraet.
    explicit Lauf(Geraet geraet = {}, std::function<QDateTime()> uhr = [] { return kUhr; })
        : g(std::move(geraet))
        , ablauf(std::move(uhr))
        , m_geraet(g.speicher, fehlverhalten(g))
    {
    }

    // A copy of the setup. Changing it after construction has no effect on the running model until
    // geraetTauschen() builds a new one.
    Geraet g;
    BluetoothAblauf ablauf;
    bool portOk = true;
    // An empty optional stands for a cancelled save prompt.
    std::optional<QString> speicherAntwort = QStringLiteral("neu.TVD");
    qint64 speicherBedenkzeitMs = 0;  // the user takes this long in the save prompt
    bool dateiOeffnenOk = true;
    bool dateiSchreibenOk = true;
    bool loeschenJa = false;  // the answer to the question before clearing without a download
    // Keyed by virtual milliseconds. Several entries may share a time; they run one by one in the
    // order they were added. Entries have to be in place before starten() reaches their time.
    std::multimap<qint64, std::function<void()>> steuerung;  // e.g. Abbrechen at a time

    // Virtual time in milliseconds. It is not reset by a second starten(), so a later run on the
    // same object continues on the same clock.
    qint64 jetzt = 0;
    // One entry for each Senden action with its time, so a command sent in parts shows up as
    // several entries.
    QList<std::pair<qint64, QByteArray>> gesendet;
    QList<Aktion> aktionen;
    // The working copy of the download. It counts as saved when DateiAbschliessen copies it to
    // geschrieben, or as an incomplete download when DateiAufbewahren copies it to aufbewahrt.
    QByteArray datei;
    std::optional<QByteArray> geschrieben;  // the file as committed
    std::optional<QByteArray> aufbewahrt;   // an incomplete download, kept beside the file
    bool verworfen = false;

    // Joins what was sent and drops the times, for tests that care about the bytes and their order
    // alone.
    QByteArray alleGesendet() const
    {
        QByteArray b;
        for (const auto &[t, bytes] : gesendet)
            b += bytes;
        return b;
    }
    QList<Aktion> aktionenDerArt(Art art) const
    {
        QList<Aktion> l;
        for (const Aktion &a : aktionen)
            if (a.art == art)
                l.append(a);
        return l;
    }
    // The steps that got a check mark, in the order in which the marks were set.
    QList<Schritt> haken() const
    {
        QList<Schritt> l;
        for (const Aktion &a : aktionenDerArt(Art::Haken))
            l.append(a.schritt);
        return l;
    }
    // A display set up anew from g.
    void geraetTauschen() { m_geraet = tvd::Radargeraet(g.speicher, fehlverhalten(g)); }
    bool hatUebergabe() const { return !aktionenDerArt(Art::Uebergabe).isEmpty(); }
    // The message shown, if one.
    std::optional<std::pair<Schritt, Fehler>> meldung() const
    {
        // Takes the first message. Tests that run the same object twice clear aktionen in between,
        // otherwise the old message would be found again.
        const auto m = aktionenDerArt(Art::Meldung);
        if (m.isEmpty())
            return std::nullopt;
        return std::make_pair(m.front().schritt, m.front().fehler);
    }
    Ergebnis ende() const
    {
        // Laeuft means that no Ende action was recorded; with several, the latest counts.
        const auto e = aktionenDerArt(Art::Ende);
        return e.isEmpty() ? Ergebnis::Laeuft : e.back().ergebnis;
    }

    // Feeds one event to the machine and carries out the resulting actions. Some actions cause a
    // new event themselves, such as the result of opening the port. Those are queued, so the
    // actions still left from the current event run first and the machine is not re-entered
    // halfway through a list.
    void einspeisen(const std::function<BluetoothAblauf::Aktionen()> &ereignis)
    {
        m_warteschlange.push_back(ereignis);
        // A nested call, made from ausfuehren(), leaves its event in the queue for the outer loop
        // below.
        if (m_inArbeit)
            return;
        m_inArbeit = true;
        while (!m_warteschlange.empty()) {
            // Copied before it is removed, since pop_front() destroys the stored function while it
            // is still to be called.
            const auto e = m_warteschlange.front();
            m_warteschlange.pop_front();
            for (const Aktion &a : e())
                ausfuehren(a);
        }
        m_inArbeit = false;
    }

    // Until the exchange ends, or nothing is left to happen.
    Ergebnis starten(const BluetoothAblauf::Werte &werte = {})
    {
        // Capturing werte by reference is fine, because this outermost call empties the queue
        // before it returns.
        einspeisen([&] { return ablauf.starten(werte); });
        while (ablauf.laeuft()) {
            // The next moment at which something happens: the earliest of the next arrival, the
            // next scripted step and the timer.
            std::optional<qint64> naechstes;
            const auto frueher = [&](qint64 t) {
                if (!naechstes || t < *naechstes)
                    naechstes = t;
            };
            if (!m_ankunft.empty())
                frueher(m_ankunft.begin()->first);
            if (!steuerung.empty())
                frueher(steuerung.begin()->first);
            if (m_timerBis)
                frueher(*m_timerBis);
            // The machine still runs but nothing is pending, so it would wait forever. Leaving the
            // loop lets the test fail on the result instead of hanging.
            if (!naechstes)
                break;
            // The clock jumps straight to the event; no real time passes.
            jetzt = *naechstes;
            // At equal times an arrival goes before a scripted step, and that before the timer. A
            // reply landing in the very millisecond in which a wait runs out is therefore
            // delivered first.
            if (!m_ankunft.empty() && m_ankunft.begin()->first == jetzt) {
                // Everything arriving at once is one piece on the line.
                QByteArray stueck;
                // A gap of 0 between two pieces ends up here: both have the same key, and the
                // machine sees a single block, for example two six-byte replies as twelve bytes.
                while (!m_ankunft.empty() && m_ankunft.begin()->first == jetzt) {
                    stueck += m_ankunft.begin()->second;
                    m_ankunft.erase(m_ankunft.begin());
                }
                einspeisen([&, stueck] { return ablauf.empfangen(stueck); });
            } else if (!steuerung.empty() && steuerung.begin()->first == jetzt) {
                // Taken out and erased before the call, so the step may add new entries to
                // steuerung and is not destroyed while it runs.
                const auto f = steuerung.begin()->second;
                steuerung.erase(steuerung.begin());
                f();
            } else {
                // Cleared before tick(), because tick() may start the next timer; clearing
                // afterwards would delete that one and stall the run.
                m_timerBis.reset();
                einspeisen([&] { return ablauf.tick(); });
            }
        }
        return ablauf.ergebnis();
    }

private:
    void ausfuehren(const Aktion &a)
    {
        // Recorded before it is carried out, so aktionen keeps the order in which the machine
        // asked for things.
        aktionen.append(a);
        switch (a.art) {
        case Art::PortOeffnen:
            // An empty optional reports that the port could not be opened. The number passed on
            // success comes back in the Verbunden action.
            einspeisen([&] { return ablauf.portGeoeffnet(portOk ? std::optional<int>(9600) : std::nullopt); });
            break;
        case Art::Senden:
            gesendet.append({jetzt, a.bytes});
            // The model's replies are just filed with their arrival times here; they reach the
            // machine later, through the loop in starten().
            geraetHoert(a.bytes);
            break;
        case Art::TimerStarten:
            // There is a single timer: starting it again replaces the running wait.
            m_timerBis = jetzt + a.zahl;
            break;
        case Art::TimerStoppen:
            m_timerBis.reset();
            break;
        case Art::DateiAnfragen:
            // A slow user is played through steuerung, so that device bytes or other events can
            // come in while the prompt is open. Without a delay the answer is queued as the next
            // event.
            if (speicherBedenkzeitMs > 0)
                steuerung.emplace(jetzt + speicherBedenkzeitMs,
                                  [&] { einspeisen([&] { return ablauf.speicherort(speicherAntwort); }); });
            else
                einspeisen([&] { return ablauf.speicherort(speicherAntwort); });
            break;
        case Art::DateiBeginnen:
            // Starts from an empty file, so a second run does not append to the bytes of the
            // first.
            datei.clear();
            einspeisen([&] { return ablauf.dateiErgebnis(dateiOeffnenOk); });
            break;
        case Art::DateiAnhaengen:
            datei += a.bytes;
            break;
        case Art::DateiAbschliessen:
            // A failed commit leaves geschrieben empty and reports false, so a test can tell a
            // finished download from a saved one.
            if (dateiSchreibenOk)
                geschrieben = datei;
            einspeisen([&] { return ablauf.dateiErgebnis(dateiSchreibenOk); });
            break;
        case Art::DateiAufbewahren:
            // Unlike the commit, keeping the incomplete download sends no result back to the
            // machine.
            aufbewahrt = datei;
            break;
        case Art::DateiVerwerfen:
            verworfen = true;
            break;
        case Art::LoeschenFragen:
            einspeisen([&] { return ablauf.loeschenBeantwortet(loeschenJa); });
            break;
        // The remaining kinds, such as progress, check marks and messages, need no reaction; tests
        // read them from aktionen.
        default:
            break;
        }
    }

    // The display sends one thing after the other, each after its pause.
    void geraetHoert(const QByteArray &bytes)
    {
        for (const tvd::Sendung &s : m_geraet.empfangen(bytes, jetzt)) {
            // A piece starts after the previous one has left the line, or now if the line is idle.
            // With a pause of 20 ms, a command sent at 1500 is answered at 1520; pieces with 10 ms
            // between them then follow at 1530 and 1540.
            m_leitungFrei = std::max(m_leitungFrei, jetzt) + s.vorherMs;
            // A Sendung without bytes takes up its time on the line but delivers nothing.
            if (!s.bytes.isEmpty())
                m_ankunft.emplace(m_leitungFrei, s.bytes);
        }
    }

    // Keyed by arrival time. A multimap keeps pieces with equal times in the order they were sent,
    // which the joining in starten() relies on.
    std::multimap<qint64, QByteArray> m_ankunft;
    // When the running wait ends; empty while no timer is set.
    std::optional<qint64> m_timerBis;
    std::deque<std::function<BluetoothAblauf::Aktionen()>> m_warteschlange;
    bool m_inArbeit = false;
    tvd::Radargeraet m_geraet;
    // The time at which the last planned piece is through. It is kept across commands, so replies
    // do not overtake each other.
    qint64 m_leitungFrei = 0;
};

// What a full exchange with the window's defaults sends, at 10:27 on 24.03.26.
const QByteArray kAlleBefehle = QByteArray("n") + "a" + '\x15' + "l" + "l" + "st10" + "27" + "sd24" + "03" + "26"
                                + "su000" + "so200" + "sb14" + "sn0" + "sh0";

// In the order of the exchange. Connection, count and download are absent because they set no
// check mark.
const QList<Schritt> kAlleHaken = {Schritt::Loeschen,       Schritt::Uhrzeit,       Schritt::Datum,
                                   Schritt::UntereSchwelle, Schritt::ObereSchwelle, Schritt::Blinkmodus,
                                   Schritt::Bidirektional,  Schritt::Helligkeit};

TEST(BluetoothAblauf, VollstaendigerAustauschSendetJedenBefehlZurRechtenZeit)
{
    Geraet g;
    // 300 records give 1500 bytes and ten end marks. In pieces of 600 the dump arrives as 600, 600
    // and 310 bytes, at 1560, 1570 and 1580 ms.
    g.speicher = speicher(300);
    g.dumpStueck = 600;
    Lauf l(g);
    BluetoothAblauf::Werte w;
    w.untereSchwelle = QStringLiteral("30");
    w.obereSchwelle = QStringLiteral("120");
    ASSERT_EQ(l.starten(w), Ergebnis::Erfolg);

    // Replies come 20 ms after their command; the dump in three pieces 10 ms
    // apart; every pause between two parts of a command is 200 ms.
    const QList<std::pair<qint64, QByteArray>> erwartet = {
        {1500, "n"},  {1520, "a"},  {1540, "\x15"}, {1580, "l"},  {1780, "l"},  {1800, "st"}, {1800, "10"},
        {2000, "27"}, {2020, "sd"}, {2020, "24"},   {2220, "03"}, {2420, "26"}, {2440, "su"}, {2440, "030"},
        {2460, "so"}, {2460, "120"}, {2480, "sb"},  {2480, "14"}, {2500, "sn"}, {2500, "0"},  {2520, "sh"},
        {2520, "0"},
    };
    EXPECT_EQ(l.gesendet, erwartet);
    // The last command goes out at 2520, its reply comes at 2540, and a closing pause of 1000 ms
    // follows before the exchange ends.
    EXPECT_EQ(l.jetzt, 2540 + 1000);

    EXPECT_EQ(l.ablauf.datensaetze(), 300);
    EXPECT_EQ(l.aktionenDerArt(Art::Anzahl).size(), 1);
    EXPECT_EQ(l.aktionenDerArt(Art::Verbunden).front().zahl, 9600);
    // The ten 0x1A bytes that end the dump are part of the saved file.
    EXPECT_EQ(l.geschrieben, g.speicher + QByteArray(10, '\x1A'));
    EXPECT_EQ(l.haken(), kAlleHaken);
    EXPECT_FALSE(l.meldung());
    const auto uebergabe = l.aktionenDerArt(Art::Uebergabe);
    ASSERT_EQ(uebergabe.size(), 1);
    EXPECT_EQ(uebergabe.front().pfad, QStringLiteral("neu.TVD"));
    // The hand-over comes last, after the pause, just before the end.
    EXPECT_EQ(l.aktionen.at(l.aktionen.size() - 2).art, Art::Uebergabe);

    // Progress after each piece: (length / 5) / (N + 2) * 99.5, whole percent.
    QList<qint64> fortschritt;
    // With N = 300: 600 bytes are 120 records, 120 / 302 * 99.5 = 39.5, shown as 39; 1200 bytes
    // give 79.07, shown as 79; all 1510 bytes give 99.5, shown as 99. The 100 is a separate last
    // report.
    for (const Aktion &a : l.aktionenDerArt(Art::Fortschritt))
        fortschritt.append(a.zahl);
    // A complete download ends at 100.
    EXPECT_EQ(fortschritt, (QList<qint64>{39, 79, 99, 100}));
}

TEST(BluetoothAblauf, DieBytesEinesAustauschsMitDenVorgaben)
{
    // Nothing is set here, so this pins the defaults of Werte: thresholds 0 and 200, blinking on,
    // one direction, automatic brightness, download and clearing included.
    Lauf l;
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    EXPECT_EQ(l.alleGesendet(), kAlleBefehle);
}

TEST(BluetoothAblauf, DieUhrWirdEinmalGelesenUndGibtUhrzeitUndDatum)
{
    // Read twice around midnight, the date would belong to another day than the time.
    int aufrufe = 0;
    // The first call returns the last second of the year, later ones the new year. A second
    // reading for the date would send 010126 instead of 311225.
    Lauf l(Geraet{}, [&aufrufe] {
        return aufrufe++ == 0 ? QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))
                              : QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1));
    });
    BluetoothAblauf::Werte w;
    // Without download and clearing the run goes from the count straight to the time and date, the
    // part tested here.
    w.downloadUeberspringen = true;
    w.speicherLoeschen = false;
    ASSERT_EQ(l.starten(w), Ergebnis::Erfolg);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_TRUE(l.alleGesendet().contains("st2359sd311225"));
}

// Every row of the failure table: the device fails one step in one of three
// ways. The exchange shows that step's message, stops at once (nothing of a
// later step is sent), and the check marks of the steps before stay.
struct Fehlerfall {
    Schritt schritt;
    Verhalten verhalten;
    Fehler fehler;
    // Title and text hold umlauts and are compared as UTF-8, so this source has to be saved in
    // that encoding.
    const char *titel;
    const char *text;
    BluetoothTexte::Symbol symbol;
};

void PrintTo(const Fehlerfall &f, std::ostream *os)
{
    *os << f.text;
}

// Runs the test below once for each row of the table further down.
class Fehlertabelle : public testing::TestWithParam<Fehlerfall> {};

TEST_P(Fehlertabelle, MeldetDenSchrittUndHoertAuf)
{
    const Fehlerfall &f = GetParam();
    Geraet g;
    // A single faulty step; the others are answered correctly, so the exchange reaches the faulty
    // one.
    g.verhalten[f.schritt] = f.verhalten;
    Lauf l(g);
    // The kind of failure alone decides the result: silence, a reply of the wrong length, or one
    // of the right length with wrong content. The step itself is reported separately by
    // fehlschritt().
    const Ergebnis erwartet = f.fehler == Fehler::KeineAntwort    ? Ergebnis::KeineAntwort
                              : f.fehler == Fehler::FalscheAnzahl ? Ergebnis::FalscheAnzahl
                                                                  : Ergebnis::FalscheAntwort;
    EXPECT_EQ(l.starten(), erwartet);
    EXPECT_EQ(l.ablauf.fehlschritt(), f.schritt);
    ASSERT_TRUE(l.meldung());
    EXPECT_EQ(l.meldung()->first, f.schritt);
    EXPECT_EQ(l.meldung()->second, f.fehler);
    EXPECT_FALSE(l.hatUebergabe());

    // Up to the failing command, and not a byte more.
    const QList<Schritt> reihe = {Schritt::Verbindung,     Schritt::Anzahl,        Schritt::Download,
                                  Schritt::Loeschen,       Schritt::Uhrzeit,       Schritt::Datum,
                                  Schritt::UntereSchwelle, Schritt::ObereSchwelle, Schritt::Blinkmodus,
                                  Schritt::Bidirektional,  Schritt::Helligkeit};
    // Parallel to reihe: entry i holds what step i sends, so both lists must grow together. For a
    // failure at Datum, index 5, the expected bytes are n, a, 0x15, ll, st1027 and sd240326.
    const QList<QByteArray> befehle = {"n", "a", "\x15", "ll", "st1027", "sd240326", "su000", "so200", "sb14",
                                       "sn0", "sh0"};
    QByteArray bisDahin;
    // The upper bound is included, because the command of the failing step itself still goes out.
    for (qsizetype i = 0; i <= reihe.indexOf(f.schritt); ++i)
        bisDahin += befehle[i];
    // Just silence leads to a second "n". A wrong or overlong reply shows that something is there,
    // and the step fails at the first try.
    if (f.schritt == Schritt::Verbindung && f.verhalten == Verhalten::Stumm)
        bisDahin += "n";  // the second try
    EXPECT_EQ(l.alleGesendet(), bisDahin);
    QList<Schritt> haken;
    // The comparison relies on the enumerators of Schritt being declared in the order of the
    // exchange. For a failure at Verbindung, Anzahl or Loeschen the list stays empty.
    for (Schritt s : kAlleHaken)
        if (s < f.schritt)
            haken.append(s);
    EXPECT_EQ(l.haken(), haken);

    // A timeout takes the wait's whole period; the second try of "n" another.
    const qint64 periode = f.schritt == Schritt::Verbindung ? 1500 : 2000;
    if (f.fehler == Fehler::KeineAntwort) {
        // The wait runs from the last part sent, not from the start of the command. If clearing
        // stays unanswered, the second "l" goes out at 1760 and the run ends at 3760. A silent
        // connection is tried at 1500 and 3000 and given up at 4500.
        const qint64 gesendetBei = l.gesendet.back().first;
        EXPECT_EQ(l.jetzt, gesendetBei + periode);
    }

    // The texts come from another class than the sequence, so this ties each step and failure to
    // the wording the user sees.
    const BluetoothTexte::Meldung m = BluetoothTexte::anwenden(QStringLiteral("km/h")).meldung(f.schritt, f.fehler);
    EXPECT_EQ(m.titel, QString::fromUtf8(f.titel));
    EXPECT_EQ(m.text, QString::fromUtf8(f.text));
    EXPECT_EQ(m.symbol, f.symbol);
}

constexpr auto kFehlerSymbol = BluetoothTexte::Symbol::Fehler;
// In the table the connection and the record count use the error symbol, the steps after them
// none.
constexpr auto kKeinSymbol = BluetoothTexte::Symbol::Keins;

// Ten steps with three failures each. The download has no row, because its failures have results
// of their own, checked by Dumpfehler and the tests around it.
INSTANTIATE_TEST_SUITE_P(
    JederSchritt, Fehlertabelle,
    testing::Values(
        Fehlerfall{Schritt::Verbindung, Verhalten::Stumm, Fehler::KeineAntwort, "Verbindungsaufbau",
                   "Keine Reaktion des Radargerätes!", kFehlerSymbol},
        Fehlerfall{Schritt::Verbindung, Verhalten::ZuLang, Fehler::FalscheAnzahl, "Verbindungsaufbau",
                   "Fehler bei der Abfrage!", kFehlerSymbol},
        Fehlerfall{Schritt::Verbindung, Verhalten::Falsch, Fehler::FalscheAntwort, "Verbindungsaufbau",
                   "Falsche Antwort des Radargerätes!", kFehlerSymbol},
        Fehlerfall{Schritt::Anzahl, Verhalten::Stumm, Fehler::KeineAntwort, "Anzahl der Datensätze",
                   "Keine Reaktion des Radargerätes!", kFehlerSymbol},
        Fehlerfall{Schritt::Anzahl, Verhalten::ZuLang, Fehler::FalscheAnzahl, "Anzahl der Datensätze",
                   "Fehler bei der Abfrage!", kFehlerSymbol},
        Fehlerfall{Schritt::Anzahl, Verhalten::Falsch, Fehler::FalscheAntwort, "Anzahl der Datensätze",
                   "Falsche Antwort des Radargerätes!", kFehlerSymbol},
        Fehlerfall{Schritt::Loeschen, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Speicher löschen",
                   "Keine Reaktion beim Löschen des Speichers!", kKeinSymbol},
        Fehlerfall{Schritt::Loeschen, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Speicher löschen",
                   "Fehler beim Löschen des Speichers!", kKeinSymbol},
        Fehlerfall{Schritt::Loeschen, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Speicher löschen",
                   "Falsche Antwort des Radargerätes beim Löschen des Speichers!", kKeinSymbol},
        Fehlerfall{Schritt::Uhrzeit, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Uhrzeiteinstellung",
                   "Keine Reaktion beim Einstellen der Uhrzeit!", kKeinSymbol},
        Fehlerfall{Schritt::Uhrzeit, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Uhrzeiteinstellung",
                   "Fehler beim Einstellen der Uhrzeit!", kKeinSymbol},
        Fehlerfall{Schritt::Uhrzeit, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Uhrzeiteinstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!", kKeinSymbol},
        Fehlerfall{Schritt::Datum, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Datumseinstellung",
                   "Keine Reaktion beim Einstellen des Datums!", kKeinSymbol},
        Fehlerfall{Schritt::Datum, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Datumseinstellung",
                   "Fehler beim Einstellen des Datums!", kKeinSymbol},
        Fehlerfall{Schritt::Datum, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Datumseinstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen des Datums!", kKeinSymbol},
        Fehlerfall{Schritt::UntereSchwelle, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Einstellung",
                   "Keine Reaktion beim Einstellen der unteren Schwelle!", kKeinSymbol},
        Fehlerfall{Schritt::UntereSchwelle, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Einstellung",
                   "Fehler beim Einstellen der unteren Schwelle!", kKeinSymbol},
        Fehlerfall{Schritt::UntereSchwelle, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Einstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!", kKeinSymbol},
        Fehlerfall{Schritt::ObereSchwelle, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Einstellung",
                   "Keine Reaktion beim Einstellen der oberen Schwelle!", kKeinSymbol},
        Fehlerfall{Schritt::ObereSchwelle, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Einstellung",
                   "Fehler beim Einstellen der oberen Schwelle!", kKeinSymbol},
        Fehlerfall{Schritt::ObereSchwelle, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Einstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!", kKeinSymbol},
        Fehlerfall{Schritt::Blinkmodus, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Einstellung",
                   "Keine Reaktion beim Einstellen des Blinkmodus!", kKeinSymbol},
        Fehlerfall{Schritt::Blinkmodus, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Einstellung",
                   "Fehler beim Einstellen des Blinkmodus!", kKeinSymbol},
        Fehlerfall{Schritt::Blinkmodus, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Einstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!", kKeinSymbol},
        Fehlerfall{Schritt::Bidirektional, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Einstellung",
                   "Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!", kKeinSymbol},
        Fehlerfall{Schritt::Bidirektional, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Einstellung",
                   "Fehler beim Einstellen der bidirektionalen Datenerfassung!", kKeinSymbol},
        Fehlerfall{Schritt::Bidirektional, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Einstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!",
                   kKeinSymbol},
        Fehlerfall{Schritt::Helligkeit, Verhalten::Stumm, Fehler::KeineAntwort, "TVD Einstellung",
                   "Keine Reaktion beim Einstellen der LED-Helligkeit!", kKeinSymbol},
        Fehlerfall{Schritt::Helligkeit, Verhalten::ZuLang, Fehler::FalscheAnzahl, "TVD Einstellung",
                   "Fehler beim Einstellen der LED-Helligkeit!", kKeinSymbol},
        Fehlerfall{Schritt::Helligkeit, Verhalten::Falsch, Fehler::FalscheAntwort, "TVD Einstellung",
                   "Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!", kKeinSymbol}));

TEST(BluetoothAblauf, VerspaetetesErstesNBestehtUndStoertDieAnzahlNicht)
{
    // The device wakes 1.6 s after the first "n" and then answers both, one
    // after the other: the second try passes with the first reply, and the
    // reply to the other "n" must not spoil the record count.
    Geraet g;
    // Counted from the first "n" at 1500, so the device wakes at 3100, after the second "n" at
    // 3000. The replies arrive at 3100 and 3110.
    g.wachNachMs = 1600;
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    // One "n" more than in a normal exchange; everything after it is unchanged.
    EXPECT_EQ(l.alleGesendet(), QByteArray("n") + kAlleBefehle);
    EXPECT_EQ(l.ablauf.datensaetze(), 3);
    EXPECT_EQ(l.gesendet.at(1), std::make_pair(qint64(3000), QByteArray("n")));
    // "a" goes out once the late reply is in, not before.
    EXPECT_EQ(l.gesendet.at(2), std::make_pair(qint64(3110), QByteArray("a")));
}

TEST(BluetoothAblauf, NurDasZweiteNBeantwortetBestehtNachEinerKurzenWartezeit)
{
    // The first "n" is lost on the way: no late reply comes, and the count
    // is asked once the time for one has passed.
    Geraet g;
    // The model does not see the first "n" at all, unlike the late waking above, where both are
    // answered in the end.
    g.nVerpassen = 1;
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    EXPECT_EQ(l.gesendet.at(1), std::make_pair(qint64(3000), QByteArray("n")));
    // The second "n" is answered at 3020. The machine cannot know that the first was lost, so it
    // allows another 1500 ms for a late reply and asks for the count at 4520.
    EXPECT_EQ(l.gesendet.at(2), std::make_pair(qint64(3020 + 1500), QByteArray("a")));
}

TEST(BluetoothAblauf, BeideAntwortenAufEinmalSindEinFehlerBeiDerAbfrage)
{
    // Both "n" answered after the second was sent, arriving as twelve bytes.
    Geraet g;
    g.wachNachMs = 1600;
    // The same timing as in the late waking above, but without the gap of 10 ms. The doubled
    // length alone turns the success into a failure.
    g.wachAufEinmal = true;
    Lauf l(g);
    EXPECT_EQ(l.starten(), Ergebnis::FalscheAnzahl);
    EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Verbindung, Fehler::FalscheAnzahl));
    EXPECT_EQ(l.alleGesendet(), QByteArray("nn"));
    // The failure is reported on arrival at 3100; no further wait and no third try follow.
    EXPECT_EQ(l.jetzt, 3100);
}

TEST(BluetoothAblauf, AltesAufDerLeitungVerdirbtKeinenBefehl)
{
    {
        // Noise in the first pause is not taken for the reply to "n".
        Lauf l;
        // At 1000 the "n" has not been sent yet. If these three bytes were kept, the real reply
        // would be appended to them and have the wrong length.
        l.steuerung.emplace(1000, [&] { l.einspeisen([&] { return l.ablauf.empfangen("N O"); }); });
        EXPECT_EQ(l.starten(), Ergebnis::Erfolg);
        EXPECT_EQ(l.alleGesendet(), kAlleBefehle);
    }
    {
        // What comes while the save prompt is open is not part of the dump.
        Lauf l;
        // The prompt opens with the count reply at 1540, so the answer comes at 5540.
        l.speicherBedenkzeitMs = 4000;
        // Arrives while the prompt is open. These eleven bytes would otherwise stand in front of
        // the first record in the file.
        l.steuerung.emplace(2000, [&] { l.einspeisen([&] { return l.ablauf.empfangen("HEX000003\r\n"); }); });
        EXPECT_EQ(l.starten(), Ergebnis::Erfolg);
        EXPECT_EQ(l.geschrieben, l.g.speicher + QByteArray(10, '\x1A'));
        // The dump is requested when the user has chosen a file, not before; the third send is
        // therefore at 5540.
        EXPECT_EQ(l.gesendet.at(2), std::make_pair(qint64(1540 + 4000), QByteArray("\x15")));
    }
}

TEST(BluetoothAblauf, DieAnzahlIstEineSechsstelligeHexzahl)
{
    struct Fall {
        QByteArray antwort;
        // Empty for a reply that must be refused.
        std::optional<qint64> anzahl;
    };
    // 0x3E8 is 1000, and both cases of the hex digits count. A letter beyond F, a space in place
    // of a digit, a wrong prefix and a swapped line end are refused, although the length is right
    // in each case.
    const Fall faelle[] = {
        {"HEX0003E8\r\n", 1000}, {"HEX0003e8\r\n", 1000}, {"HEX000000\r\n", 0},
        {"HEXFFFFFF\r\n", 0xFFFFFF}, {"HEX0003G8\r\n", std::nullopt}, {"HEX 003E8\r\n", std::nullopt},
        {"HEY0003E8\r\n", std::nullopt}, {"HEX0003E8\n\r", std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.antwort.toStdString());
        Geraet g;
        // The count is made up and does not match the three records in the model.
        g.ersatz[Schritt::Anzahl] = f.antwort;
        Lauf l(g);
        BluetoothAblauf::Werte w;
        // Skipping the download keeps the made-up count from being compared with a dump. The
        // question about clearing is answered with no by default.
        w.downloadUeberspringen = true;
        const Ergebnis e = l.starten(w);
        if (f.anzahl) {
            EXPECT_EQ(e, Ergebnis::Erfolg);
            EXPECT_EQ(l.ablauf.datensaetze(), *f.anzahl);
            ASSERT_EQ(l.aktionenDerArt(Art::Anzahl).size(), 1);
            EXPECT_EQ(l.aktionenDerArt(Art::Anzahl).front().zahl, *f.anzahl);
        } else {
            EXPECT_EQ(e, Ergebnis::FalscheAntwort);
            // A refused reply must not show up as a count.
            EXPECT_TRUE(l.aktionenDerArt(Art::Anzahl).isEmpty());
        }
    }
}

TEST(BluetoothAblauf, DumpEndetSofortMitZehnEndemarken)
{
    Geraet g;
    g.speicher = speicher(1000);
    // 5000 data bytes and ten end marks are 5010, exactly five pieces of 1002.
    g.dumpStueck = 1002;
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    // The last of five pieces comes 20 + 4 * 10 ms after 0x15; "l" follows
    // at once, not after 3 s of silence.
    const qint64 dumpBei = l.gesendet.at(2).first;
    // The end is recognised by the marks and the expected length together, so clearing starts in
    // the same millisecond as the last piece.
    EXPECT_EQ(l.gesendet.at(3), std::make_pair(dumpBei + 60, QByteArray("l")));
    EXPECT_EQ(l.geschrieben, g.speicher + QByteArray(10, '\x1A'));
    EXPECT_TRUE(l.hatUebergabe());
    EXPECT_EQ(l.aktionenDerArt(Art::Anzahl).front().zahl, 1000);
}

TEST(BluetoothAblauf, EndemarkenUeberZweiStueckeZaehlenAuch)
{
    Geraet g;
    // 20 data bytes and ten end marks, 30 bytes in all.
    g.speicher = speicher(4);
    g.dumpStueck = 23;  // three end marks in the first piece, seven in the second
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    EXPECT_EQ(l.geschrieben, g.speicher + QByteArray(10, '\x1A'));
}

TEST(BluetoothAblauf, AbgerissenerDumpBleibtInDerDateiUndStelltNichtsEin)
{
    Geraet g;
    g.speicher = speicher(100);
    g.dumpStueck = 100;
    // Of 510 bytes 250 arrive, as pieces of 100, 100 and 50, without an end mark.
    g.dumpStopp = 250;
    Lauf l(g);
    EXPECT_EQ(l.starten(), Ergebnis::Unterbrochen);
    EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Download, Fehler::KeineAntwort));
    // The received part is kept exactly as it came, with no end marks added.
    EXPECT_EQ(l.aufbewahrt, g.speicher.left(250));
    EXPECT_FALSE(l.geschrieben);
    EXPECT_FALSE(l.hatUebergabe());
    // No "l" follows, so the records are still in the device and the download can be repeated.
    EXPECT_EQ(l.alleGesendet(), QByteArray("na\x15"));
    // Three seconds after the last piece.
    const qint64 dumpBei = l.gesendet.at(2).first;
    // Each piece restarts the silence wait. The last one comes at 1540 + 40 = 1580, so the
    // exchange ends at 4580.
    EXPECT_EQ(l.jetzt, dumpBei + 20 + 2 * 10 + 3000);
    EXPECT_EQ(BluetoothTexte::anwenden(QStringLiteral("km/h")).meldung(Schritt::Download, Fehler::KeineAntwort).text,
              QStringLiteral("Bluetooth Verbindung unterbrochen!"));
}

TEST(BluetoothAblauf, OhneErstesByteBleibtDieGewaehlteDateiUnberuehrt)
{
    Geraet g;
    // The device accepts 0x15 but sends nothing back.
    g.verhalten[Schritt::Download] = Verhalten::Stumm;
    Lauf l(g);
    EXPECT_EQ(l.starten(), Ergebnis::Unterbrochen);
    // With no data there is nothing worth keeping, so the started file is dropped instead of being
    // kept as incomplete.
    EXPECT_TRUE(l.verworfen);
    EXPECT_FALSE(l.geschrieben);
    // The first byte of the dump is given 5000 ms, longer than the 3000 ms allowed between later
    // pieces.
    EXPECT_EQ(l.jetzt, l.gesendet.back().first + 5000);
    EXPECT_EQ(l.alleGesendet(), QByteArray("na\x15"));
}

// The dump against the record count: only a dump of exactly N × 5 bytes and
// the end mark replaces the chosen file and lets the memory be cleared.
struct Dumpfall {
    // Also serves as the suffix of the GoogleTest name, so it must be unique and consist of
    // letters and digits.
    const char *name;
    int datensaetze;
    // Changes the device setup before the run; left empty for a device without a fault.
    std::function<void(Geraet &)> stoeren;
    Ergebnis ergebnis;
    qint64 empfangen;        // bytes of the dump received
    bool geschrieben;        // replaces the chosen file
    bool aufbewahrt;         // kept beside it
    bool geloescht;          // "l" "l" went out
    bool eingestellt;        // the settings went out
    std::optional<Fehler> meldung;
};

void PrintTo(const Dumpfall &f, std::ostream *os)
{
    *os << f.name;
}

// The rows follow after the test; each one runs with a device of its own.
class Dumpfehler : public testing::TestWithParam<Dumpfall> {};

TEST_P(Dumpfehler, NurEinVollstaendigerDumpErsetztDieDateiUndLoeschtDenSpeicher)
{
    const Dumpfall &f = GetParam();
    Geraet g;
    g.speicher = speicher(f.datensaetze);
    // Seven does not divide into five-byte records, and it spreads the ten end marks over several
    // pieces. Rows that need a certain split overwrite it in stoeren.
    g.dumpStueck = 7;
    // An empty std::function throws when it is called, hence the check.
    if (f.stoeren)
        f.stoeren(g);
    Lauf l(g);
    EXPECT_EQ(l.starten(), f.ergebnis);
    // The expected length follows from the reported count, not from what arrives: 40 records give
    // 210 bytes, an empty memory just the ten end marks.
    EXPECT_EQ(l.ablauf.erwarteteBytes(), f.datensaetze * 5 + 10);
    EXPECT_EQ(l.ablauf.empfangeneBytes(), f.empfangen);
    EXPECT_EQ(l.geschrieben.has_value(), f.geschrieben);
    EXPECT_EQ(l.aufbewahrt.has_value(), f.aufbewahrt);
    // What is kept beside the file is the raw dump, including the end marks that came.
    if (l.aufbewahrt)
        EXPECT_EQ(l.aufbewahrt->size(), f.empfangen);
    EXPECT_EQ(l.alleGesendet().contains("ll"), f.geloescht);
    EXPECT_EQ(l.ablauf.speicherGeloescht(), f.geloescht);
    // The brightness command is the last of the settings, so ending with it shows that the whole
    // series went out.
    EXPECT_EQ(l.alleGesendet().endsWith("sh0"), f.eingestellt);
    EXPECT_EQ(l.hatUebergabe(), f.ergebnis == Ergebnis::Erfolg);
    if (f.meldung)
        EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Download, *f.meldung));
    else
        EXPECT_FALSE(l.meldung());
    // The bar reaches 100 only with a whole dump.
    const auto fortschritt = l.aktionenDerArt(Art::Fortschritt);
    // Looks at the last report alone. An empty memory counts as a whole dump too, although no file
    // is written.
    const bool hundert = !fortschritt.isEmpty() && fortschritt.back().zahl == 100;
    EXPECT_EQ(hundert, f.geschrieben || f.ergebnis == Ergebnis::Leer);
}

// A lost data byte and a lost end mark both leave 209 bytes, yet they end differently. With ten
// marks present the end is seen and the length is wrong; with nine the machine waits for the rest
// and reports an interruption. A doubled byte gives 211 with the end marks intact, again a wrong
// length.
INSTANTIATE_TEST_SUITE_P(
    GegenDieAnzahl, Dumpfehler,
    testing::Values(
        Dumpfall{"vollstaendig", 40, {}, Ergebnis::Erfolg, 210, true, false, true, true, {}},
        Dumpfall{"EinByteVerloren", 40, [](Geraet &g) { g.dumpStoerung = [](QByteArray &d) { d.remove(77, 1); }; },
                 Ergebnis::FalscheLaenge, 209, false, true, false, false, Fehler::Laenge},
        Dumpfall{"EinByteDoppelt", 40, [](Geraet &g) { g.dumpStoerung = [](QByteArray &d) { d.insert(77, d[77]); }; },
                 Ergebnis::FalscheLaenge, 211, false, true, false, false, Fehler::Laenge},
        Dumpfall{"EndemarkeVerloren", 40, [](Geraet &g) { g.dumpStoerung = [](QByteArray &d) { d.chop(1); }; },
                 Ergebnis::Unterbrochen, 209, false, true, false, false, Fehler::KeineAntwort},
        // The last record's own 0x1A bytes and the first end bytes make ten
        // before the dump is whole: the rest is awaited, not taken for a gap.
        Dumpfall{"LetzterDatensatzEndetMit1A", 4,
                 [](Geraet &g) {
                     // Bytes 17 to 19 are the last three of the 20 data bytes. The first piece of
                     // 27 then ends in 3 + 7 = 10 bytes of 0x1A, although three end marks are
                     // still to come.
                     g.speicher[17] = g.speicher[18] = g.speicher[19] = '\x1A';
                     g.dumpStueck = 27;
                 },
                 Ergebnis::Erfolg, 30, true, false, true, true, {}},
        Dumpfall{"PausenKnappUnterDerStille", 40,
                 [](Geraet &g) {
                     // Three pieces of 70 bytes with gaps one millisecond below the 3000 ms of
                     // silence that would end the download.
                     g.dumpStueck = 70;
                     g.dumpAbstandMs = 2999;
                 },
                 Ergebnis::Erfolg, 210, true, false, true, true, {}},
        // No record: nothing is written or cleared, the settings still go out.
        Dumpfall{"LeererSpeicher", 0, {}, Ergebnis::Leer, 10, false, false, false, true, Fehler::Leer}),
    [](const testing::TestParamInfo<Dumpfall> &i) { return std::string(i.param.name); });

TEST(BluetoothAblauf, NachDemLoeschenIstEinZweiterLaufLeerUndLaesstDieDateiStehen)
{
    Geraet g;
    // The same object is used for both runs, so the model keeps the memory that the first run
    // cleared.
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    ASSERT_TRUE(l.geschrieben);
    // The records of the first run are removed, otherwise the checks below would find its file,
    // actions and bytes.
    l.geschrieben.reset();
    l.aktionen.clear();
    l.gesendet.clear();
    EXPECT_EQ(l.starten(), Ergebnis::Leer);
    EXPECT_FALSE(l.geschrieben);
    // The file opened for the second download is dropped, so the one saved before stays as it was.
    EXPECT_TRUE(l.verworfen);
    // The count and the dump are still requested, but no "l" follows: there is nothing to clear
    // after an empty download.
    EXPECT_EQ(l.alleGesendet(), QByteArray("na\x15") + "st1027sd240326su000so200sb14sn0sh0");
    EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Download, Fehler::Leer));
    EXPECT_FALSE(l.hatUebergabe());
    // All seven settings arrived.
    EXPECT_EQ(l.haken().size(), 7);
}

// A line that goes away ends the exchange at once with its own message,
// wherever it happens; a download keeps what came.
TEST(BluetoothAblauf, VerloreneLeitungEndetSofort)
{
    struct Fall {
        // Virtual time at which the line is lost.
        qint64 bei;
        Schritt schritt;
        bool aufbewahrt;
        bool geloescht;
    };
    // The dump of 210 bytes comes in pieces of 70 at 1560, 1570 and 1580. At 1545 it has been
    // requested but not begun; at 1575 two pieces, 140 bytes, are in and will be kept.
    const Fall faelle[] = {
        {700, Schritt::Verbindung, false, false},
        {1545, Schritt::Download, false, false},  // before the first byte
        {1575, Schritt::Download, true, false},   // inside the dump
        {1900, Schritt::Uhrzeit, false, true},    // after clearing, between "st10" and "27"
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.bei);
        Geraet g;
        g.speicher = speicher(40);
        g.dumpStueck = 70;
        Lauf l(g);
        // Goes through einspeisen(), as every event must, so that the returned actions are carried
        // out.
        l.steuerung.emplace(f.bei, [&] { l.einspeisen([&] { return l.ablauf.verbindungVerloren(); }); });
        EXPECT_EQ(l.starten(), Ergebnis::Verloren);
        // The exchange stops in the same millisecond; no running wait is sat out.
        EXPECT_EQ(l.jetzt, f.bei);
        EXPECT_EQ(l.meldung(), std::make_pair(f.schritt, Fehler::Verloren));
        EXPECT_EQ(l.aufbewahrt.has_value(), f.aufbewahrt);
        EXPECT_EQ(l.ablauf.speicherGeloescht(), f.geloescht);
        EXPECT_EQ(l.aktionen.back().art, Art::Ende);
        // Once the exchange has ended, a further report of the loss yields no action, so no second
        // message appears.
        EXPECT_TRUE(l.ablauf.verbindungVerloren().isEmpty());
    }
}

TEST(BluetoothAblauf, EinFehlerNachDemLoeschenWeissVomGeloeschtenSpeicher)
{
    Geraet g;
    // Setting the time is the first step after clearing, so the failure falls right behind the
    // point where the records are gone from the device.
    g.verhalten[Schritt::Uhrzeit] = Verhalten::Stumm;
    Lauf l(g);
    EXPECT_EQ(l.starten(), Ergebnis::KeineAntwort);
    EXPECT_TRUE(l.ablauf.speicherGeloescht());
    EXPECT_TRUE(l.ablauf.geraetVeraendert());
    // The file was committed before the "l" went out. This order keeps the records from being lost
    // when a later step fails.
    EXPECT_EQ(l.geschrieben, g.speicher + QByteArray(10, '\x1A'));

    // A connection check that fails changes nothing: START may try again.
    Geraet stumm;
    stumm.verhalten[Schritt::Verbindung] = Verhalten::Stumm;
    Lauf nochmal(stumm);
    EXPECT_EQ(nochmal.starten(), Ergebnis::KeineAntwort);
    // Just "n" was sent, and that changes nothing in the device.
    EXPECT_FALSE(nochmal.ablauf.geraetVeraendert());
}

TEST(BluetoothAblauf, FortschrittUeber100LaesstDenBalkenStehen)
{
    // A device reporting 1 record and dumping 50: only the first piece of
    // 10 bytes fits the bar, (10 / 5) / 3 * 99.5 = 66.3. Such a dump is
    // not what the count implies, so it replaces nothing.
    Geraet g;
    g.speicher = speicher(50);
    // With N = 1 the bar divides by 3, and 1 * 5 + 10 = 15 bytes are expected, while 260 arrive.
    g.ersatz[Schritt::Anzahl] = "HEX000001\r\n";
    g.dumpStueck = 10;
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::FalscheLaenge);
    QList<qint64> werte;
    for (const Aktion &a : l.aktionenDerArt(Art::Fortschritt))
        werte.append(a.zahl);
    // The second piece would give (20 / 5) / 3 * 99.5 = 132.7. Values above 100 are not reported,
    // so 66 stays the only one.
    EXPECT_EQ(werte, QList<qint64>{66});
    // The surplus bytes are kept as well, all 260 of them.
    EXPECT_EQ(l.aufbewahrt, g.speicher + QByteArray(10, '\x1A'));
    EXPECT_FALSE(l.geschrieben);
}

TEST(BluetoothAblauf, AbbruchDerDateiwahlUeberspringtDownloadUndLoeschen)
{
    Lauf l;
    // The user closes the save prompt without choosing a file.
    l.speicherAntwort = std::nullopt;
    // Cancelling the prompt is a choice, not a failure: the settings still go out and the run
    // succeeds.
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    EXPECT_EQ(l.alleGesendet(), QByteArray("na") + "st1027sd240326su000so200sb14sn0sh0");
    EXPECT_FALSE(l.hatUebergabe());
    EXPECT_TRUE(l.aktionenDerArt(Art::DownloadBeginnt).isEmpty());
    QList<Schritt> haken = kAlleHaken;
    // Clearing is switched on by default, but without a saved download it is left out.
    haken.removeAll(Schritt::Loeschen);
    EXPECT_EQ(l.haken(), haken);
}

TEST(BluetoothAblauf, UeberspringenMitLoeschenLoeschtOhneDownloadNurNachJa)
{
    Lauf l;
    l.loeschenJa = true;
    BluetoothAblauf::Werte w;
    // speicherLoeschen keeps its default of true; this combination would destroy records that were
    // not saved, hence the question.
    w.downloadUeberspringen = true;
    ASSERT_EQ(l.starten(w), Ergebnis::Erfolg);
    const auto fragen = l.aktionenDerArt(Art::LoeschenFragen);
    ASSERT_EQ(fragen.size(), 1);
    // The question carries the number of records that would be lost, here the three of the default
    // device.
    EXPECT_EQ(fragen.front().zahl, 3);
    EXPECT_TRUE(l.ablauf.speicherGeloescht());
    // The letters are "n", "a" and twice "l"; 0x15 is missing because nothing is downloaded.
    EXPECT_EQ(l.alleGesendet(), QByteArray("nall") + "st1027sd240326su000so200sb14sn0sh0");
    EXPECT_TRUE(l.aktionenDerArt(Art::DateiAnfragen).isEmpty());
    EXPECT_FALSE(l.hatUebergabe());
    EXPECT_EQ(l.haken(), kAlleHaken);

    // No (the default): the memory stays and the settings still go out.
    Lauf nein;
    ASSERT_EQ(nein.starten(w), Ergebnis::Erfolg);
    EXPECT_EQ(nein.aktionenDerArt(Art::LoeschenFragen).size(), 1);
    EXPECT_EQ(nein.alleGesendet(), QByteArray("na") + "st1027sd240326su000so200sb14sn0sh0");
    EXPECT_FALSE(nein.ablauf.speicherGeloescht());
    EXPECT_FALSE(nein.haken().contains(Schritt::Loeschen));

    // An empty memory loses nothing: no question.
    Geraet leer;
    leer.speicher.clear();
    Lauf ohneDaten(leer);
    ASSERT_EQ(ohneDaten.starten(w), Ergebnis::Erfolg);
    EXPECT_TRUE(ohneDaten.aktionenDerArt(Art::LoeschenFragen).isEmpty());
    // Clearing still goes out without having been confirmed, since loeschenJa is false in this
    // run.
    EXPECT_EQ(ohneDaten.alleGesendet(), QByteArray("nall") + "st1027sd240326su000so200sb14sn0sh0");

    Lauf ohneLoeschen;
    // Changes the w used by the runs above, so this case has to stay last or set the value back.
    w.speicherLoeschen = false;
    ASSERT_EQ(ohneLoeschen.starten(w), Ergebnis::Erfolg);
    EXPECT_TRUE(ohneLoeschen.aktionenDerArt(Art::LoeschenFragen).isEmpty());
    EXPECT_EQ(ohneLoeschen.alleGesendet(), QByteArray("na") + "st1027sd240326su000so200sb14sn0sh0");
}

TEST(BluetoothAblauf, SchwellenGehenAlsDreiZiffernHinaus)
{
    struct Fall {
        const char *text;
        const char *ziffern;  // nullptr: refused
    };
    // Blanks around the number and leading zeros are accepted, and the result has exactly three
    // digits. Signs, decimals, exponents and blanks inside are refused, as is anything above 200.
    // The twenty-digit number must be refused too and not wrap round to a small value.
    const Fall faelle[] = {
        {"5", "005"},     {"200", "200"},  {"30", "030"},  {"0", "000"},   {" 62 ", "062"}, {"007", "007"},
        {"0200", "200"},  {"201", nullptr}, {"-1", nullptr}, {"62.5", nullptr}, {"62,5", nullptr},
        {"5 5", nullptr}, {"", nullptr},   {"  ", nullptr}, {"abc", nullptr}, {"+5", nullptr},
        {"1e2", nullptr}, {"99999999999999999999", nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        const auto z = BluetoothAblauf::schwellenziffern(QString::fromLatin1(f.text));
        if (f.ziffern)
            EXPECT_EQ(z, QByteArray(f.ziffern));
        else
            EXPECT_FALSE(z);
    }

    Lauf l;
    BluetoothAblauf::Werte w;
    w.untereSchwelle = QStringLiteral("5");
    w.obereSchwelle = QStringLiteral("200");
    ASSERT_EQ(l.starten(w), Ergebnis::Erfolg);
    // Prefix and digits are sent separately but form one unbroken sequence, lower threshold first.
    EXPECT_TRUE(l.alleGesendet().contains("su005so200"));
}

TEST(BluetoothAblauf, UngueltigeSchwelleEndetVorDemPort)
{
    // One pair has just the upper value out of range, one a negative lower value, one a lower
    // value that is no number. A single bad value is enough to refuse both.
    for (const auto &[unten, oben] : {std::pair{"0", "201"}, std::pair{"-5", "100"}, std::pair{"x", "100"}}) {
        SCOPED_TRACE(oben);
        Lauf l;
        BluetoothAblauf::Werte w;
        w.untereSchwelle = QString::fromLatin1(unten);
        w.obereSchwelle = QString::fromLatin1(oben);
        EXPECT_EQ(l.starten(w), Ergebnis::UngueltigeSchwelle);
        // The values are checked before the port is opened, so a typing error leaves the device
        // untouched.
        EXPECT_TRUE(l.aktionenDerArt(Art::PortOeffnen).isEmpty());
        EXPECT_TRUE(l.gesendet.isEmpty());
        EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Schwellen, Fehler::Ungueltig));
    }
    // The unit given to anwenden() appears in the permitted range of the text.
    const auto m = BluetoothTexte::anwenden(QStringLiteral("mph")).meldung(Schritt::Schwellen, Fehler::Ungueltig);
    EXPECT_EQ(m.text, QStringLiteral("Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 mph)"));
    EXPECT_EQ(m.titel, QStringLiteral("Schwelleneinstellung"));
    EXPECT_EQ(m.symbol, BluetoothTexte::Symbol::Fehler);
}

TEST(BluetoothAblauf, JedeAkzeptierteAntwortGilt)
{
    // The device may report another mode than it was sent; any listed reply passes.
    struct Fall {
        Schritt schritt;
        QByteArray antwort;
    };
    // The defaults send 14, 0 and 0 for these steps. So SB00, SN1, SH3 and SH4 each report
    // something other than was sent and still pass.
    const Fall faelle[] = {
        {Schritt::Blinkmodus, "SB00\r\nOK\r\n"},   {Schritt::Blinkmodus, "SB14\r\nOK\r\n"},
        {Schritt::Bidirektional, "SN1\r\nOK\r\n"}, {Schritt::Helligkeit, "SH3\r\nOK\r\n"},
        {Schritt::Helligkeit, "SH4\r\nOK\r\n"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.antwort.toStdString());
        Geraet g;
        g.ersatz[f.schritt] = f.antwort;
        Lauf l(g);
        EXPECT_EQ(l.starten(), Ergebnis::Erfolg);
    }
    // Not so for the values the device must echo.
    const Fall falsch[] = {
        {Schritt::Blinkmodus, "SB01\r\nOK\r\n"}, {Schritt::Helligkeit, "SH1\r\nOK\r\n"},
        {Schritt::UntereSchwelle, "SU001\r\nOK\r\n"}, {Schritt::Uhrzeit, "ST10:28\r\n10:28\r\n"},
        {Schritt::Datum, "SD24.03.26\r\n25.03.26\r\n"},
    };
    // SB01 and SH1 are not among the accepted modes. For threshold, time and date the reply must
    // match what was sent: 000 went out, not 001, and 10:27, not 10:28. In the date reply just the
    // second line is wrong, so both lines are checked.
    for (const Fall &f : falsch) {
        SCOPED_TRACE(f.antwort.toStdString());
        Geraet g;
        g.ersatz[f.schritt] = f.antwort;
        Lauf l(g);
        EXPECT_EQ(l.starten(), Ergebnis::FalscheAntwort);
        EXPECT_EQ(l.ablauf.fehlschritt(), f.schritt);
    }
}

TEST(BluetoothAblauf, DieEinstellungenFolgenDenSteuerelementen)
{
    BluetoothAblauf::Werte w;
    w.blinkend = false;
    w.bidirektional = true;
    w.downloadUeberspringen = true;
    w.speicherLoeschen = false;
    for (const auto &[h, zeichen] : {std::pair{BluetoothAblauf::Helligkeit::Automatisch, "0"},
                                     std::pair{BluetoothAblauf::Helligkeit::Permanent100, "4"},
                                     std::pair{BluetoothAblauf::Helligkeit::Permanent75, "3"}}) {
        // The other values of w stay the same from round to round; each round uses a fresh device.
        w.helligkeit = h;
        Lauf l;
        ASSERT_EQ(l.starten(w), Ergebnis::Erfolg);
        // Compares the end of the sequence, since time, date and thresholds come before it. Not
        // blinking is sent as 00, both directions as 1.
        EXPECT_TRUE(l.alleGesendet().endsWith(QByteArray("sb00sn1sh") + zeichen)) << l.alleGesendet().toStdString();
    }
}

TEST(BluetoothAblauf, PortNichtVerfuegbar)
{
    Lauf l;
    // The port result is then an empty optional, and the exchange ends before the first "n".
    l.portOk = false;
    EXPECT_EQ(l.starten(), Ergebnis::PortNichtVerfuegbar);
    EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Port, Fehler::NichtVerfuegbar));
    EXPECT_TRUE(l.gesendet.isEmpty());
    const auto m = BluetoothTexte::anwenden(QStringLiteral("km/h")).meldung(Schritt::Port, Fehler::NichtVerfuegbar);
    EXPECT_EQ(m.text, QStringLiteral("Diese Schnittstelle ist nicht verfügbar!"));
    EXPECT_EQ(m.titel, QStringLiteral("Öffnen der Schnittstelle"));
    EXPECT_EQ(m.symbol, BluetoothTexte::Symbol::Keins);
}

// Abbrechen ends the running wait at once with the cancelled message; in the
// download the part received is kept beside the chosen file.
struct Abbruchfall {
    const char *name;
    // Virtual time at which Abbrechen is pressed.
    qint64 bei;
    Schritt schritt;
    Ergebnis ergebnis;
    // Everything that may have gone out up to that moment.
    QByteArray gesendet;
};

void PrintTo(const Abbruchfall &f, std::ostream *os)
{
    *os << f.name;
}

class Abbruch : public testing::TestWithParam<Abbruchfall> {};

TEST_P(Abbruch, BeendetDieWarteZeitSofort)
{
    const Abbruchfall &f = GetParam();
    Geraet g;
    g.speicher = speicher(100);
    g.dumpStueck = 100;
    // The 200 bytes arrive as two pieces at 1560 and 1570; the silence wait would run until 4570.
    g.dumpStopp = 200;  // the dump stalls, so it can be cut short
    Lauf l(g);
    l.steuerung.emplace(f.bei, [&] { l.einspeisen([&] { return l.ablauf.abbrechen(); }); });
    const Ergebnis e = l.starten();
    EXPECT_EQ(e, f.ergebnis);
    // Ending at the time of the cancellation shows that the running wait was not sat out.
    EXPECT_EQ(l.jetzt, f.bei);
    EXPECT_EQ(l.alleGesendet(), f.gesendet);
    EXPECT_EQ(l.meldung(), std::make_pair(f.schritt, Fehler::Abgebrochen));
    if (f.schritt == Schritt::Download) {
        EXPECT_EQ(l.aufbewahrt, g.speicher.left(200));
        EXPECT_FALSE(l.geschrieben);
    }
    // Nothing after the end.
    EXPECT_EQ(l.aktionen.back().art, Art::Ende);
    // After the end, late events yield no action, whether it is a second cancellation, a leftover
    // tick or a reply still on the line.
    EXPECT_TRUE(l.ablauf.abbrechen().isEmpty());
    EXPECT_TRUE(l.ablauf.tick().isEmpty());
    EXPECT_TRUE(l.ablauf.empfangen("N OK\r\n").isEmpty());
}

// At 700 the opening pause is running and nothing has been sent. At 1510 the "n" of 1500 is still
// unanswered. At 1600 the dump has stalled after its second piece.
INSTANTIATE_TEST_SUITE_P(
    InJederWartezeit, Abbruch,
    testing::Values(Abbruchfall{"Anfangspause", 700, Schritt::Verbindung, Ergebnis::Abgebrochen, ""},
                    Abbruchfall{"Verbindung", 1510, Schritt::Verbindung, Ergebnis::Abgebrochen, "n"},
                    Abbruchfall{"Download", 1600, Schritt::Download, Ergebnis::Abgebrochen, "na\x15"}),
    [](const testing::TestParamInfo<Abbruchfall> &i) { return std::string(i.param.name); });

TEST(BluetoothAblauf, AbbruchInDerPauseEinesBefehlsUndAmSchluss)
{
    {
        Lauf l;
        BluetoothAblauf::Werte w;
        // Without download and clearing the time is sent from 1540 on and confirmed at 1760, where
        // the date begins.
        w.downloadUeberspringen = true;
        w.speicherLoeschen = false;
        // Date: "sd24" at 1760, "03" at 1960: cut in between.
        l.steuerung.emplace(1800, [&] { l.einspeisen([&] { return l.ablauf.abbrechen(); }); });
        EXPECT_EQ(l.starten(w), Ergebnis::Abgebrochen);
        EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Datum, Fehler::Abgebrochen));
        EXPECT_EQ(l.alleGesendet(), QByteArray("nast1027sd24"));
        // The time was confirmed and keeps its check mark; the date, cut after its first part,
        // gets none.
        EXPECT_EQ(l.haken(), QList<Schritt>{Schritt::Uhrzeit});
    }
    {
        // In the last pause every step is done: the exchange just ends sooner.
        Lauf l;
        // With the defaults the last reply comes at 2520 and the closing pause would last until
        // 3520, so 3000 lies inside it.
        l.steuerung.emplace(3000, [&] { l.einspeisen([&] { return l.ablauf.abbrechen(); }); });
        EXPECT_EQ(l.starten(), Ergebnis::Erfolg);
        EXPECT_EQ(l.jetzt, 3000);
        EXPECT_TRUE(l.hatUebergabe());
        EXPECT_FALSE(l.meldung());
    }
}

TEST(BluetoothAblauf, EineNichtSchreibbareDateiLoeschtDenSpeicherNicht)
{
    {
        Lauf l;
        // The file is opened before the dump is requested, so the exchange stops without sending
        // 0x15.
        l.dateiOeffnenOk = false;
        EXPECT_EQ(l.starten(), Ergebnis::Schreibfehler);
        EXPECT_EQ(l.alleGesendet(), QByteArray("na"));
        EXPECT_EQ(l.meldung(), std::make_pair(Schritt::Download, Fehler::Schreibfehler));
    }
    {
        Lauf l;
        // Here the whole dump arrives and just the commit fails. The "l" must not follow, since
        // the device then holds the only good copy.
        l.dateiSchreibenOk = false;
        EXPECT_EQ(l.starten(), Ergebnis::Schreibfehler);
        EXPECT_EQ(l.alleGesendet(), QByteArray("na\x15"));
        EXPECT_FALSE(l.hatUebergabe());
    }
}

TEST(BluetoothAblauf, EinNeuerStartBeginntVonVorn)
{
    Geraet g;
    // The time step comes after clearing, so the first run leaves the model with an empty memory.
    g.verhalten[Schritt::Uhrzeit] = Verhalten::Falsch;
    Lauf l(g);
    ASSERT_EQ(l.starten(), Ergebnis::FalscheAntwort);
    // Another display, without the fault and with its memory, since the first
    // run cleared this one's.
    l.g.verhalten.clear();
    // Needed because the model was built from g at construction: changing g alone would leave the
    // old fault and the cleared memory in place.
    l.geraetTauschen();
    l.aktionen.clear();
    l.gesendet.clear();
    ASSERT_EQ(l.starten(), Ergebnis::Erfolg);
    EXPECT_EQ(l.alleGesendet(), kAlleBefehle);
    EXPECT_EQ(l.haken(), kAlleHaken);
    // The failed step of the first run must not linger in the state of the second.
    EXPECT_EQ(l.ablauf.fehlschritt(), Schritt::Keiner);
}

}  // namespace

int main(int argc, char **argv)
{
    // The application object is created before the first test and outlives RUN_ALL_TESTS().
    QCoreApplication app(argc, argv);
    // Removes GoogleTest's own flags from argc and argv.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
