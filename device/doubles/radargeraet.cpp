/*
 * Plays a radar display as a state machine that is fed one byte at a time. empfangen() passes each
 * byte to byte(), which by m_zustand lets bereit() start a command, collects the digits of an
 * argument or waits for the second "l". Replies gather in m_ausgang through antworten() and
 * abzugSenden(), where the configured misbehaviour is applied, and leave together when empfangen()
 * returns. The state outlives the call, so a command may arrive split over several calls.
 */
#include "radargeraet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tvd {

namespace {

// One row per command made of letters. The dump has no row, since its command is a single control
// byte that bereit() handles directly.
struct Befehl {
    const char *buchstaben;
    Geraeteschritt schritt;
    char zweiter;      // second letter after "s"; 0 for the one-letter commands
    int ziffern;       // digits of the argument
};

// The parser, the log texts and geraetebefehle() all read this table, so the row order is also the
// order of that list. The first row doubles as the fallback of befehlVon().
constexpr std::array<Befehl, 10> kBefehle = {{
    {"n", Geraeteschritt::Verbindung, 0, 0},
    {"a", Geraeteschritt::Anzahl, 0, 0},
    {"l", Geraeteschritt::Loeschen, 0, 0},
    {"st", Geraeteschritt::Uhrzeit, 't', 4},
    {"sd", Geraeteschritt::Datum, 'd', 6},
    {"su", Geraeteschritt::UntereSchwelle, 'u', 3},
    {"so", Geraeteschritt::ObereSchwelle, 'o', 3},
    {"sb", Geraeteschritt::Blinkmodus, 'b', 2},
    {"sn", Geraeteschritt::Bidirektional, 'n', 1},
    {"sh", Geraeteschritt::Helligkeit, 'h', 1},
}};

const Befehl &befehlVon(Geraeteschritt s)
{
    for (const Befehl &b : kBefehle) {
        if (b.schritt == s)
            return b;
    }
    // Reached for the dump, which has no row; the caller then gets the row of "n".
    return kBefehle.front();
}

constexpr char kAbzugAnfordern = 0x15;
// A dump is the memory followed by ten of these, so even an empty memory sends 10 bytes.
constexpr char kEndeByte = 0x1A;
constexpr int kEndeLaenge = 10;
constexpr qsizetype kHoechsteAnzahl = 0xFFFFFF;  // what six hex digits can tell

// Does no checking of its own: byte() lets only '0' to '9' into an argument, and the callers pass
// two digits at a time, so the result stays within 0 to 99.
int zahl(QByteArrayView ziffern)
{
    int n = 0;
    for (char c : ziffern)
        n = n * 10 + (c - '0');
    return n;
}

QString hex(char b)
{
    // The cast keeps a byte above 0x7F from being sign-extended where char is signed.
    return QStringLiteral("0x%1").arg(static_cast<uint8_t>(b), 2, 16, QLatin1Char('0'));
}

}  // namespace

std::optional<Geraeteschritt> geraeteschrittVon(BluetoothAblauf::Schritt schritt)
{
    using S = BluetoothAblauf::Schritt;
    // There is no default label, so a compiler that checks enum switches can point out a step
    // added later.
    switch (schritt) {
    case S::Verbindung:
        return Geraeteschritt::Verbindung;
    case S::Anzahl:
        return Geraeteschritt::Anzahl;
    case S::Download:
        return Geraeteschritt::Abzug;
    case S::Loeschen:
        return Geraeteschritt::Loeschen;
    case S::Uhrzeit:
        return Geraeteschritt::Uhrzeit;
    case S::Datum:
        return Geraeteschritt::Datum;
    case S::UntereSchwelle:
        return Geraeteschritt::UntereSchwelle;
    case S::ObereSchwelle:
        return Geraeteschritt::ObereSchwelle;
    case S::Blinkmodus:
        return Geraeteschritt::Blinkmodus;
    case S::Bidirektional:
        return Geraeteschritt::Bidirektional;
    case S::Helligkeit:
        return Geraeteschritt::Helligkeit;
    case S::Keiner:
    case S::Schwellen:
    case S::Port:
        break;
    }
    return std::nullopt;
}

std::optional<Geraeteschritt> geraeteschrittAusBefehl(const QString &befehl)
{
    for (const Befehl &b : kBefehle) {
        // The comparison is exact, so "ST" in capitals finds nothing.
        if (befehl == QLatin1String(b.buchstaben))
            return b.schritt;
    }
    return std::nullopt;
}

QStringList geraetebefehle()
{
    QStringList l;
    for (const Befehl &b : kBefehle)
        l.append(QLatin1String(b.buchstaben));
    return l;
}

// Writes all eight lines every time; a setting not yet received appears with an empty value, as in
// "time=".
QByteArray Geraeteeinstellungen::alsText() const
{
    QByteArray t;
    const auto zeile = [&t](const char *schluessel, const QString &wert) {
        t += schluessel;
        t += '=';
        t += wert.toLatin1();
        t += '\n';
    };
    zeile("time", uhrzeit);
    zeile("date", datum);
    zeile("lower", untereSchwelle);
    zeile("upper", obereSchwelle);
    zeile("blink", blinkmodus);
    zeile("bidirectional", bidirektional);
    zeile("brightness", helligkeit);
    zeile("cleared", geloescht ? QStringLiteral("yes") : QStringLiteral("no"));
    return t;
}

Radargeraet::Radargeraet(QByteArray speicher, Fehlverhalten fehlverhalten)
    : m_speicher(std::move(speicher)), m_fehl(std::move(fehlverhalten))
{
}

std::vector<Sendung> Radargeraet::empfangen(QByteArrayView bytes, qint64 jetztMs)
{
    // All bytes of one call count as heard at the same moment, which antwortpause() later compares
    // with m_spaetBisMs.
    m_jetztMs = jetztMs;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Tested before every byte, because a dump request earlier in the same chunk can silence
        // the display. If the third of 8 bytes does so, 5 are logged as not heard.
        if (m_zustand == Zustand::Verstummt) {
            protokollieren(QStringLiteral("%1 bytes not heard: the display fell silent after the cut dump")
                               .arg(bytes.size() - i));
            break;
        }
        byte(bytes[i]);
    }
    // Leaves m_ausgang empty, so no reply is handed out twice.
    return std::exchange(m_ausgang, {});
}

// A byte that cannot go on the command under way ends it without a reply and is
// read again as the start of a new command, so a command cut short or a stray
// byte never swallows the next command. Bytes that start no command (CR, LF,
// other letters) are dropped one by one.
void Radargeraet::byte(char b)
{
    switch (m_zustand) {
    case Zustand::Verstummt:
        return;
    case Zustand::Bereit:
        bereit(b);
        return;
    case Zustand::LoeschenBestaetigen:
        // Reset before bereit() runs, since bereit() may set the next state itself: in "lst" the s
        // must leave NachS behind, which a later reset would undo.
        m_zustand = Zustand::Bereit;
        if (b == 'l') {
            m_speicher.clear();
            m_einstellungen.geloescht = true;
            protokollieren(QStringLiteral("l l: memory cleared"));
            antworten(Geraeteschritt::Loeschen, "OK\r\n");
            return;
        }
        protokollieren(QStringLiteral("l not confirmed by a second l: memory kept"));
        bereit(b);
        return;
    case Zustand::NachS:
        m_zustand = Zustand::Bereit;
        for (const Befehl &c : kBefehle) {
            // The test against 0 keeps a NUL byte from matching the one-letter commands, whose
            // zweiter is 0.
            if (c.zweiter != 0 && c.zweiter == b) {
                m_befehl = c.schritt;
                m_argumentLaenge = c.ziffern;
                // An argument cut short leaves its digits behind; without this they would count
                // towards the new one.
                m_argument.clear();
                m_zustand = Zustand::Argument;
                return;
            }
        }
        protokollieren(QStringLiteral("s followed by %1: dropped").arg(hex(b)));
        bereit(b);
        return;
    case Zustand::Argument:
        if (b >= '0' && b <= '9') {
            m_argument += b;
            // The last digit completes the command, with no line end needed. A CR or LF that
            // follows reaches bereit() and is ignored there.
            if (m_argument.size() == m_argumentLaenge) {
                m_zustand = Zustand::Bereit;
                argumentFertig();
            }
            return;
        }
        // After "st12n" the time stays as it was and the n is handled as a new request.
        m_zustand = Zustand::Bereit;
        protokollieren(QStringLiteral("%1 %2 cut short by %3: dropped")
                           .arg(QLatin1String(befehlVon(m_befehl).buchstaben), QString::fromLatin1(m_argument), hex(b)));
        bereit(b);
        return;
    }
}

void Radargeraet::bereit(char b)
{
    switch (b) {
    case 'n': {
        // A lost "n" is neither counted nor taken as the first one: with verpassteVerbindungen at
        // 2, the third "n" is the first heard and the one that can be answered late.
        if (m_verpasst < m_fehl.verpassteVerbindungen) {
            ++m_verpasst;
            protokollieren(QStringLiteral("n lost on the way"));
            return;
        }
        protokollieren(QStringLiteral("n"));
        ++m_verbindungsanfragen;
        const bool erste = std::exchange(m_ersteVerbindung, false);
        const size_t vorher = m_ausgang.size();
        antworten(Geraeteschritt::Verbindung, "N OK\r\n");
        // A silenced reply adds nothing to m_ausgang, so back() would then be an earlier reply or
        // not exist at all. The late pause replaces the usual one.
        if (erste && m_fehl.ersteVerbindungSpaetMs > 0 && m_ausgang.size() > vorher) {
            m_ausgang.back().vorherMs = m_fehl.ersteVerbindungSpaetMs;
            // Heard at 1000 with a delay of 3000, the reply is out until 4000; a command at 2500
            // still counts as a straggler, one at 4000 does not.
            m_spaetBisMs = m_jetztMs + m_fehl.ersteVerbindungSpaetMs;
        }
        return;
    }
    case 'a': {
        // The cap keeps the reply at six digits, as rightJustified() only pads. 300 bytes of
        // memory are 60 records and give "HEX00003C".
        const qsizetype n = std::min(datensaetze(), kHoechsteAnzahl);
        protokollieren(QStringLiteral("a: %1 records").arg(n));
        antworten(Geraeteschritt::Anzahl, "HEX" + QByteArray::number(n, 16).toUpper().rightJustified(6, '0') + "\r\n");
        return;
    }
    case kAbzugAnfordern:
        // Checked here because the dump does not pass through antworten(). For the same reason
        // falsch, zuLang and ersatz have no effect on it.
        if (m_fehl.stumm.contains(Geraeteschritt::Abzug)) {
            protokollieren(QStringLiteral("0x15: no dump (silent)"));
            return;
        }
        protokollieren(QStringLiteral("0x15: dump of %1 bytes of memory").arg(m_speicher.size()));
        abzugSenden();
        return;
    case 'l':
        // The display asks back and clears only on a second "l"; it waits for
        // it as long as it takes, so the program's pause does not matter.
        protokollieren(QStringLiteral("l: waiting for the second l"));
        m_zustand = Zustand::LoeschenBestaetigen;
        // Uses the same step as the final "OK", so misbehaviour set for Loeschen hits both
        // replies.
        antworten(Geraeteschritt::Loeschen, "L?\r\n");
        return;
    case 's':
        m_zustand = Zustand::NachS;
        return;
    default:
        protokollieren(QStringLiteral("ignored byte %1").arg(hex(b)));
        return;
    }
}

// Values outside the display's range are dropped without a reply, as a
// display that cannot take them would; the program then reports no reaction.
void Radargeraet::argumentFertig()
{
    const QByteArray &a = m_argument;
    const QString befehl = QLatin1String(befehlVon(m_befehl).buchstaben) + QLatin1Char(' ') + QString::fromLatin1(a);
    const auto verworfen = [&] { protokollieren(befehl + QStringLiteral(": not a valid value, dropped")); };
    const auto gesetzt = [&](const QString &wert) { protokollieren(befehl + QStringLiteral(" -> ") + wert); };
    // byte() calls this only once the argument has its full length, so the fixed slices below stay
    // within it.
    const QByteArrayView v(a);
    switch (m_befehl) {
    case Geraeteschritt::Uhrzeit: {
        // "0730" is stored as 07:30 and answered with "ST07:30" and "07:30" on two lines; "2400"
        // is dropped.
        if (zahl(v.first(2)) > 23 || zahl(v.sliced(2)) > 59)
            return verworfen();
        const QByteArray t = a.first(2) + ':' + a.sliced(2);
        m_einstellungen.uhrzeit = QString::fromLatin1(t);
        gesetzt(m_einstellungen.uhrzeit);
        antworten(m_befehl, "ST" + t + "\r\n" + t + "\r\n");
        return;
    }
    case Geraeteschritt::Datum: {
        const int tag = zahl(v.first(2));
        const int monat = zahl(v.sliced(2, 2));
        // Day and month are held to fixed ranges, while the two year digits are taken as they
        // come.
        if (tag < 1 || tag > 31 || monat < 1 || monat > 12)
            return verworfen();
        const QByteArray d = a.first(2) + '.' + a.sliced(2, 2) + '.' + a.sliced(4);
        m_einstellungen.datum = QString::fromLatin1(d);
        gesetzt(m_einstellungen.datum);
        antworten(m_befehl, "SD" + d + "\r\n" + d + "\r\n");
        return;
    }
    case Geraeteschritt::UntereSchwelle:
    case Geraeteschritt::ObereSchwelle: {
        // Any three digits are accepted, and the two thresholds are not compared with each other.
        const bool unten = m_befehl == Geraeteschritt::UntereSchwelle;
        (unten ? m_einstellungen.untereSchwelle : m_einstellungen.obereSchwelle) = QString::fromLatin1(a);
        gesetzt(QString::fromLatin1(a));
        antworten(m_befehl, (unten ? "SU" : "SO") + a + "\r\nOK\r\n");
        return;
    }
    case Geraeteschritt::Blinkmodus:
        if (a != "14" && a != "00")
            return verworfen();
        m_einstellungen.blinkmodus = QString::fromLatin1(a);
        gesetzt(m_einstellungen.blinkmodus);
        antworten(m_befehl, "SB" + a + "\r\nOK\r\n");
        return;
    case Geraeteschritt::Bidirektional:
        if (a != "0" && a != "1")
            return verworfen();
        m_einstellungen.bidirektional = QString::fromLatin1(a);
        gesetzt(m_einstellungen.bidirektional);
        antworten(m_befehl, "SN" + a + "\r\nOK\r\n");
        return;
    case Geraeteschritt::Helligkeit:
        if (a != "0" && a != "3" && a != "4")
            return verworfen();
        m_einstellungen.helligkeit = QString::fromLatin1(a);
        gesetzt(m_einstellungen.helligkeit);
        // The Anlass makes antworten() queue an entry even if the reply is silenced, so the driver
        // still learns that the brightness was set.
        antworten(m_befehl, "SH" + a + "\r\nOK\r\n", Sendung::Anlass::HelligkeitGesetzt);
        return;
    // These steps take no argument, so byte() never sets them as m_befehl.
    case Geraeteschritt::Verbindung:
    case Geraeteschritt::Anzahl:
    case Geraeteschritt::Abzug:
    case Geraeteschritt::Loeschen:
        return;
    }
}

// A silent or garbled reply stands for a reply lost or damaged on the way
// back: the display has still done what it was told.
void Radargeraet::antworten(Geraeteschritt schritt, QByteArray text, Sendung::Anlass anlass)
{
    // The replacement comes first, so the other faults act on it too. Silence wins over a wrong
    // text.
    if (const auto e = m_fehl.ersatz.find(schritt); e != m_fehl.ersatz.end())
        text = e->second;
    if (m_fehl.stumm.contains(schritt)) {
        protokollieren(QStringLiteral("  (no reply, --silent-at %1)").arg(QLatin1String(befehlVon(schritt).buchstaben)));
        text.clear();
    } else if (m_fehl.falsch.contains(schritt)) {
        // Every reply holds capitals, so the lower-case text is always wrong.
        text = text.toLower();
    }
    // A silenced reply must stay empty, so it gets no extra byte.
    if (m_fehl.zuLang.contains(schritt) && !text.isEmpty())
        text += 'X';
    // Doubled last, so an extra X is in both copies. They travel in one Sendung, with no pause
    // between them.
    if (m_fehl.doppelt)
        text += QByteArray(text);
    if (text.isEmpty() && anlass == Sendung::Anlass::Antwort)
        return;
    m_ausgang.push_back({std::move(text), antwortpause(), anlass});
}

// While the late first reply is still out, the display answers what it heard
// meanwhile right behind it.
int Radargeraet::antwortpause() const
{
    // m_spaetBisMs starts at -1, so without a late first reply the normal pause applies.
    return m_jetztMs < m_spaetBisMs ? m_fehl.nachzueglerAbstandMs : m_fehl.antwortNachMs;
}

void Radargeraet::abzugSenden()
{
    QByteArray abzug = m_speicher + QByteArray(kEndeLaenge, kEndeByte);
    if (m_fehl.doppelt)
        abzug += QByteArray(abzug);
    bool vollstaendig = true;
    // The limit counts the end bytes and a doubled copy as well. With 20 bytes of memory the
    // single dump has 30: a limit of 29 cuts it, 30 leaves it whole, and 0 sends nothing yet still
    // silences the display.
    if (m_fehl.abzugAbbrechenNach >= 0 && m_fehl.abzugAbbrechenNach < abzug.size()) {
        abzug.truncate(m_fehl.abzugAbbrechenNach);
        vollstaendig = false;
        // Nothing leads out of this state again.
        m_zustand = Zustand::Verstummt;
        protokollieren(QStringLiteral("  dump cut after %1 bytes; silent from now on").arg(abzug.size()));
    }
    // Runs before the chunking because it may change the length. A damaged dump still counts as
    // complete; only a cut one does not.
    if (m_fehl.abzugStoerung)
        m_fehl.abzugStoerung(abzug);
    const qsizetype stueck = m_fehl.abzugStueck > 0 ? m_fehl.abzugStueck : std::max<qsizetype>(1, abzug.size());
    for (qsizetype anfang = 0; anfang < abzug.size(); anfang += stueck) {
        // 30 bytes in chunks of 12 start at 0, 12 and 24; 24 + 12 reaches past the end, so the
        // piece of 6 is the last.
        const bool letztes = anfang + stueck >= abzug.size();
        m_ausgang.push_back({abzug.sliced(anfang, std::min(stueck, abzug.size() - anfang)),
                             anfang == 0 ? antwortpause() : m_fehl.abzugPauseMs,
                             letztes && vollstaendig ? Sendung::Anlass::AbzugVollstaendig : Sendung::Anlass::Antwort});
    }
}

void Radargeraet::protokollieren(const QString &zeile) const
{
    // Calling an empty std::function would throw, and a log is optional.
    if (m_protokoll)
        m_protokoll(zeile);
}

}  // namespace tvd
