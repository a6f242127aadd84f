/*
 * Runs the exchange with the device as a state machine that does no input or output itself: each
 * event (port opened, bytes received, timer expired, user's answer, file result) returns a list of
 * actions for the caller to carry out in order. starten() lays down a plan of steps and weiter()
 * takes the next one. An ordinary step goes from befehlBeginnen() through teileSenden() to
 * antwortBewerten(), which calls weiter() again. The download has its own path through
 * speicherort(), dateiErgebnis(), downloadEmpfangen() and downloadEnde(). A run ends in beenden(),
 * which appends Ende as the last action.
 */
#include "bluetooth_ablauf.h"

namespace tvd {

namespace {

using Aktion = BluetoothAblauf::Aktion;
using Art = Aktion::Art;

constexpr int kAnfangspauseMs = 1500;
constexpr int kVerbindungMs = 1500;
constexpr int kAntwortMs = 2000;
constexpr int kTeilpauseMs = 200;
// Runs once, from the download command to the first block; the silence limit below starts anew
// after a block.
constexpr int kErstesByteMs = 5000;
constexpr int kStilleMs = 3000;
constexpr int kSchlusspauseMs = 1000;
constexpr char kDownloadBefehl = 0x15;
constexpr char kEndemarke = 0x1A;

Aktion aktion(Art art)
{
    Aktion a;
    a.art = art;
    return a;
}

Aktion senden(const QByteArray &bytes)
{
    Aktion a = aktion(Art::Senden);
    a.bytes = bytes;
    return a;
}

bool hatHaken(BluetoothAblauf::Schritt s)
{
    // Relies on the order of the enumerators: Loeschen and whatever is declared after it is
    // reported with Haken and counts as a change to the device. A new step has to be placed
    // accordingly.
    return s >= BluetoothAblauf::Schritt::Loeschen;
}

// "HEX", six hexadecimal digits, CR LF: the record count.
std::optional<qint64> anzahlLesen(const QByteArray &antwort)
{
    // 3 letters, 6 digits and 2 line-end characters make the 11 bytes that befehlFuer() sets as
    // the reply length.
    if (antwort.size() != 11 || !antwort.startsWith("HEX") || !antwort.endsWith("\r\n"))
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = 3; i < 9; ++i) {
        const char c = antwort[i];
        int ziffer;
        if (c >= '0' && c <= '9')
            ziffer = c - '0';
        else if (c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else
            return std::nullopt;
        // "HEX00012C" gives 1 * 256 + 2 * 16 + 12 = 300. Six digits reach 16777215 at most, so n
        // cannot overflow.
        n = n * 16 + ziffer;
    }
    return n;
}

QByteArray latin(const QString &s)
{
    return s.toLatin1();
}

}  // namespace

BluetoothAblauf::BluetoothAblauf(std::function<QDateTime()> uhr)
    : m_uhr(uhr ? std::move(uhr) : [] { return QDateTime::currentDateTime(); })
{
}

// Brings a threshold into the three digits the device is sent: " 0085 " becomes "085"; an empty
// text, a sign, a letter or 201 gives nullopt.
std::optional<QByteArray> BluetoothAblauf::schwellenziffern(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // Leading zeros go before the length is checked, so that "00085" is accepted; the last digit
    // stays, so that "000" still has one.
    qsizetype erste = 0;
    while (erste < t.size() - 1 && t[erste] == QLatin1Char('0'))
        ++erste;
    // Must come before toInt(), which returns 0 for a number too large for an int; that 0 would
    // pass the limit of 200.
    if (t.size() - erste > 3)
        return std::nullopt;
    const int wert = t.mid(erste).toInt();
    if (wert > 200)
        return std::nullopt;
    return QByteArray::number(wert).rightJustified(3, '0');
}

BluetoothAblauf::Aktionen BluetoothAblauf::starten(const Werte &werte)
{
    Aktionen a;
    // A second start during a run returns no actions and leaves the run as it is.
    if (laeuft())
        return a;
    // The clock is saved because the assignment below replaces the whole object; that way nothing
    // of an earlier run, such as a remembered stop or a file path, reaches this one.
    const std::function<QDateTime()> uhr = m_uhr;
    *this = BluetoothAblauf(uhr);
    m_werte = werte;
    const auto unten = schwellenziffern(werte.untereSchwelle);
    const auto oben = schwellenziffern(werte.obereSchwelle);
    // Checked before the port is asked for, so a wrong threshold ends the run without any contact
    // with the device.
    if (!unten || !oben) {
        fehlschlag(a, Schritt::Schwellen, Fehler::Ungueltig, Ergebnis::UngueltigeSchwelle);
        return a;
    }
    m_untereZiffern = *unten;
    m_obereZiffern = *oben;
    // The order matters: the count is needed by the download and by the question before clearing,
    // clearing must follow the saving, and Datum uses the moment that Uhrzeit has read.
    m_plan = {Schritt::Verbindung, Schritt::Anzahl};
    if (!werte.downloadUeberspringen)
        m_plan.append(Schritt::Download);
    if (werte.speicherLoeschen)
        m_plan.append(Schritt::Loeschen);
    m_plan.append({Schritt::Uhrzeit, Schritt::Datum, Schritt::UntereSchwelle, Schritt::ObereSchwelle,
                   Schritt::Blinkmodus, Schritt::Bidirektional, Schritt::Helligkeit});
    m_zustand = Zustand::PortWarten;
    a.append(aktion(Art::PortOeffnen));
    return a;
}

BluetoothAblauf::Aktionen BluetoothAblauf::portGeoeffnet(std::optional<int> baud)
{
    Aktionen a;
    // An answer that comes in another state is ignored; the other answer methods have the same
    // guard.
    if (m_zustand != Zustand::PortWarten)
        return a;
    if (!baud) {
        fehlschlag(a, Schritt::Port, Fehler::NichtVerfuegbar, Ergebnis::PortNichtVerfuegbar);
        return a;
    }
    Aktion v = aktion(Art::Verbunden);
    v.zahl = *baud;
    a.append(v);
    a.append(aktion(Art::EingangVerwerfen));
    m_zustand = Zustand::Anfangspause;
    timer(a, kAnfangspauseMs);
    // A stop requested while the port was opening takes effect here. The list then starts the
    // pause timer and stops it again before the message and Ende.
    vorgemerktenAbbruchPruefen(a);
    return a;
}

BluetoothAblauf::Aktionen BluetoothAblauf::empfangen(QByteArrayView bytes)
{
    Aktionen a;
    if (bytes.isEmpty())
        return a;
    switch (m_zustand) {
    case Zustand::Teilpause:
        // The device may answer the first part of a command already (the "L?"
        // of clearing); that belongs to the reply.
        m_eingang.append(bytes.data(), bytes.size());
        break;
    case Zustand::Antwort:
        m_eingang.append(bytes.data(), bytes.size());
        // Too many bytes end the wait as well; antwortBewerten() then finds the wrong length and
        // reports FalscheAnzahl.
        if (m_eingang.size() >= m_befehl.laenge) {
            a.append(aktion(Art::TimerStoppen));
            antwortBewerten(a, false);
        }
        break;
    case Zustand::Nachlauf:
        m_eingang.append(bytes.data(), bytes.size());
        // The late reply is only counted, not compared. Whether it comes or the timer runs out,
        // the plan goes on.
        if (m_eingang.size() >= m_befehl.laenge) {
            a.append(aktion(Art::TimerStoppen));
            weiter(a);
        }
        break;
    case Zustand::ErstesByte:
    case Zustand::Download:
        downloadEmpfangen(a, bytes);
        break;
    default:
        // Nothing is asked of the device now; whatever it sends is discarded
        // before the next command goes out.
        break;
    }
    return a;
}

// The timer has run out; what that means depends on the state. unterbrechen() also calls this to
// cut the closing pause short.
BluetoothAblauf::Aktionen BluetoothAblauf::tick()
{
    Aktionen a;
    switch (m_zustand) {
    case Zustand::Anfangspause:
        weiter(a);
        break;
    case Zustand::Teilpause:
        teileSenden(a);
        break;
    case Zustand::Antwort:
        antwortBewerten(a, true);
        break;
    case Zustand::Nachlauf:
        weiter(a);
        break;
    case Zustand::ErstesByte:
        // Not one byte has come, so there is nothing worth keeping beside the chosen file.
        a.append(aktion(Art::DateiVerwerfen));
        fehlschlag(a, Schritt::Download, Fehler::KeineAntwort, Ergebnis::Unterbrochen);
        break;
    case Zustand::Download:
        // Silence: with the end mark in, the length decides; without it the
        // link was lost.
        downloadEnde(a);
        break;
    case Zustand::Schlusspause:
        // The file is handed over only here, after the last setting: a run that fails on a later
        // step ends without Uebergabe, although the file is already written.
        if (m_vollstaendig) {
            Aktion u = aktion(Art::Uebergabe);
            u.pfad = m_pfad;
            a.append(u);
        }
        if (m_leer) {
            // Every step did its work; the message says why no file came.
            Aktion m = aktion(Art::Meldung);
            m.schritt = Schritt::Download;
            m.fehler = Fehler::Leer;
            a.append(m);
            beenden(a, Ergebnis::Leer);
        } else {
            beenden(a, Ergebnis::Erfolg);
        }
        break;
    default:
        break;
    }
    return a;
}

BluetoothAblauf::Aktionen BluetoothAblauf::speicherort(const std::optional<QString> &pfad)
{
    Aktionen a;
    if (m_zustand != Zustand::Dateiwahl)
        return a;
    if (!pfad || pfad->isEmpty()) {
        // No file, no download; and memory that was not saved is not cleared.
        m_plan.removeAll(Schritt::Loeschen);
        weiter(a);
        return a;
    }
    m_pfad = *pfad;
    a.append(aktion(Art::DownloadBeginnt));
    Aktion d = aktion(Art::DateiBeginnen);
    d.pfad = m_pfad;
    a.append(d);
    // The download command waits for dateiErgebnis(), so the device sends no data before there is
    // an open file to take it.
    m_zustand = Zustand::DateiOeffnen;
    return a;
}

BluetoothAblauf::Aktionen BluetoothAblauf::loeschenBeantwortet(bool ja)
{
    Aktionen a;
    if (m_zustand != Zustand::Rueckfrage)
        return a;
    if (ja)
        befehlBeginnen(a, befehlFuer(Schritt::Loeschen));
    else
        weiter(a);  // the settings are what the user came for
    return a;
}

// Answers both DateiBeginnen and DateiAbschliessen; the state tells which of the two is meant.
BluetoothAblauf::Aktionen BluetoothAblauf::dateiErgebnis(bool ok)
{
    Aktionen a;
    if (m_zustand == Zustand::DateiOeffnen) {
        // A failed opening is reported ahead of a remembered stop, and there is no file to discard
        // in that case.
        if (!ok) {
            fehlschlag(a, Schritt::Download, Fehler::Schreibfehler, Ergebnis::Schreibfehler);
        } else if (m_vorgemerkt) {
            a.append(aktion(Art::DateiVerwerfen));
            fehlschlag(a, Schritt::Download, m_vorgemerkt->first, m_vorgemerkt->second);
        } else {
            // Whatever came in while the user chose a file would otherwise count as the first
            // bytes of the download and spoil its length.
            a.append(aktion(Art::EingangVerwerfen));
            m_eingang.clear();
            a.append(senden(QByteArray(1, kDownloadBefehl)));
            m_dateilaenge = 0;
            m_letzteZehn.clear();
            m_zustand = Zustand::ErstesByte;
            timer(a, kErstesByteMs);
        }
    } else if (m_zustand == Zustand::DateiSchliessen) {
        if (!ok) {
            fehlschlag(a, Schritt::Download, Fehler::Schreibfehler, Ergebnis::Schreibfehler);
            return a;
        }
        // Set before the remembered stop is looked at: the file is closed and stays, even if the
        // run ends here and the rest of the plan, clearing included, is dropped.
        m_vollstaendig = true;
        Aktion f = aktion(Art::Fortschritt);
        f.zahl = 100;
        a.append(f);
        if (m_vorgemerkt)
            fehlschlag(a, Schritt::Download, m_vorgemerkt->first, m_vorgemerkt->second);
        else
            weiter(a);
    }
    return a;
}

BluetoothAblauf::Aktionen BluetoothAblauf::abbrechen()
{
    Aktionen a;
    unterbrechen(a, Fehler::Abgebrochen, Ergebnis::Abgebrochen);
    return a;
}

BluetoothAblauf::Aktionen BluetoothAblauf::verbindungVerloren()
{
    Aktionen a;
    unterbrechen(a, Fehler::Verloren, Ergebnis::Verloren);
    return a;
}

// Ends the run from any state and first settles what that state has left open: a running timer, a
// file begun, or an answer still due. The cause and the result come from the caller, so a stop by
// the user and a lost link take the same path.
void BluetoothAblauf::unterbrechen(Aktionen &a, Fehler fehler, Ergebnis ergebnis)
{
    switch (m_zustand) {
    case Zustand::Bereit:
    case Zustand::Beendet:
        break;
    // The first cause wins: if the link is lost after the user's stop, the run still ends as
    // Abgebrochen.
    case Zustand::PortWarten:
    case Zustand::DateiOeffnen:
    case Zustand::DateiSchliessen:
        // Their answer is on its way; the exchange stops when it has come.
        if (!m_vorgemerkt)
            m_vorgemerkt = std::make_pair(fehler, ergebnis);
        break;
    // Neither state has an open command of its own, so the message names the connection.
    case Zustand::Anfangspause:
    case Zustand::Nachlauf:
        a.append(aktion(Art::TimerStoppen));
        fehlschlag(a, Schritt::Verbindung, fehler, ergebnis);
        break;
    case Zustand::Teilpause:
    case Zustand::Antwort:
        a.append(aktion(Art::TimerStoppen));
        fehlschlag(a, m_befehl.schritt, fehler, ergebnis);
        break;
    case Zustand::Dateiwahl:
        fehlschlag(a, Schritt::Download, fehler, ergebnis);
        break;
    case Zustand::Rueckfrage:
        fehlschlag(a, Schritt::Loeschen, fehler, ergebnis);
        break;
    case Zustand::ErstesByte:
        a.append(aktion(Art::TimerStoppen));
        a.append(aktion(Art::DateiVerwerfen));
        fehlschlag(a, Schritt::Download, fehler, ergebnis);
        break;
    case Zustand::Download:
        // What came is kept, beside the chosen file.
        a.append(aktion(Art::TimerStoppen));
        a.append(aktion(Art::DateiAufbewahren));
        fehlschlag(a, Schritt::Download, fehler, ergebnis);
        break;
    case Zustand::Schlusspause:
        // Every step is done: the pause just ends sooner.
        a.append(aktion(Art::TimerStoppen));
        // tick() ends the run as it would have ended anyway, so even a lost link gives Erfolg or
        // Leer here.
        a += tick();
        break;
    }
}

void BluetoothAblauf::weiter(Aktionen &a)
{
    if (m_plan.isEmpty()) {
        m_zustand = Zustand::Schlusspause;
        timer(a, kSchlusspauseMs);
        return;
    }
    const Schritt s = m_plan.takeFirst();
    if (s == Schritt::Download) {
        m_zustand = Zustand::Dateiwahl;
        a.append(aktion(Art::DateiAnfragen));
        return;
    }
    // After a download the question is not needed, because the plan gets this far only with the
    // file closed. A count of 0 leaves nothing to lose either.
    if (s == Schritt::Loeschen && m_werte.downloadUeberspringen && m_datensaetze > 0) {
        // Records that were never saved are lost for good: only on the user's Yes.
        m_zustand = Zustand::Rueckfrage;
        Aktion f = aktion(Art::LoeschenFragen);
        f.zahl = m_datensaetze;
        a.append(f);
        return;
    }
    befehlBeginnen(a, befehlFuer(s));
}

// Describes one command: the parts to send, the reply's length in bytes and the replies accepted.
// An empty part stands for a pause. The length must agree with the replies, since it is checked
// first: "SU085" and the six bytes of ok make 11.
BluetoothAblauf::Befehl BluetoothAblauf::befehlFuer(Schritt s)
{
    const QByteArray crlf("\r\n");
    const QByteArray ok("\r\nOK\r\n");
    Befehl b;
    b.schritt = s;
    b.periodeMs = kAntwortMs;
    switch (s) {
    case Schritt::Verbindung:
        b.teile = {"n"};
        b.laenge = 6;
        b.periodeMs = kVerbindungMs;
        b.antworten = {"N OK\r\n"};
        break;
    case Schritt::Anzahl:
        // No reply is listed, because it varies with the count; anzahlLesen() checks it instead.
        b.teile = {"a"};
        b.laenge = 11;
        break;
    case Schritt::Loeschen:
        b.teile = {"l", {}, "l"};
        b.laenge = 8;
        b.antworten = {"L?\r\nOK\r\n"};
        break;
    case Schritt::Uhrzeit: {
        // Read once for both commands: if midnight falls between them, the date sent still belongs
        // to the time sent. Datum therefore needs Uhrzeit before it in the plan.
        m_zeitpunkt = m_uhr();
        const QByteArray zeit = latin(m_zeitpunkt.time().toString(QStringLiteral("hh:mm")));
        // At 14:05 this sends "st", "14", a pause and "05". The colon is not sent but is expected
        // in the reply, "ST14:05" and then "14:05", each with its line end: 7 + 2 + 5 + 2 = 16
        // bytes.
        b.teile = {"st", zeit.left(2), {}, zeit.mid(3, 2)};
        b.laenge = 16;
        b.antworten = {"ST" + zeit + crlf + zeit + crlf};
        break;
    }
    case Schritt::Datum: {
        const QByteArray datum = latin(m_zeitpunkt.date().toString(QStringLiteral("dd.MM.yy")));
        b.teile = {"sd", datum.left(2), {}, datum.mid(3, 2), {}, datum.right(2)};
        b.laenge = 22;
        b.antworten = {"SD" + datum + crlf + datum + crlf};
        break;
    }
    case Schritt::UntereSchwelle:
        b.teile = {"su", m_untereZiffern};
        b.laenge = 11;
        b.antworten = {"SU" + m_untereZiffern + ok};
        break;
    case Schritt::ObereSchwelle:
        b.teile = {"so", m_obereZiffern};
        b.laenge = 11;
        b.antworten = {"SO" + m_obereZiffern + ok};
        break;
    case Schritt::Blinkmodus:
        b.teile = {"sb", m_werte.blinkend ? "14" : "00"};
        b.laenge = 10;
        // Either reply is accepted, whichever value was sent; the same goes for the two steps that
        // follow.
        b.antworten = {"SB14" + ok, "SB00" + ok};
        break;
    case Schritt::Bidirektional:
        b.teile = {"sn", m_werte.bidirektional ? "1" : "0"};
        b.laenge = 9;
        b.antworten = {"SN1" + ok, "SN0" + ok};
        break;
    case Schritt::Helligkeit: {
        // Every other brightness is sent as "0".
        const char *wert = m_werte.helligkeit == Helligkeit::Permanent100  ? "4"
                           : m_werte.helligkeit == Helligkeit::Permanent75 ? "3"
                                                                            : "0";
        b.teile = {"sh", wert};
        b.laenge = 9;
        b.antworten = {"SH0" + ok, "SH3" + ok, "SH4" + ok};
        break;
    }
    default:
        break;
    }
    return b;
}

void BluetoothAblauf::befehlBeginnen(Aktionen &a, Befehl befehl)
{
    m_befehl = std::move(befehl);
    m_teil = 0;
    m_versuch = 1;
    // Noted before anything is sent: a command whose reply fails to come may still have changed
    // the device.
    if (hatHaken(m_befehl.schritt))
        m_veraendert = true;
    // No reply to this command can be waiting yet: whatever is, is a late
    // reply to an earlier one and would spoil this one.
    a.append(aktion(Art::EingangVerwerfen));
    m_eingang.clear();
    teileSenden(a);
}

// Sends the parts up to the next pause and is called again by tick() when the pause is over;
// m_teil keeps the place. For clearing, the first call sends "l" and starts 200 ms, the second
// sends the other "l" and starts the wait for the reply.
void BluetoothAblauf::teileSenden(Aktionen &a)
{
    while (m_teil < m_befehl.teile.size()) {
        // The index moves on before the test, so that the next call starts behind the empty part
        // and does not pause again.
        const QByteArray &teil = m_befehl.teile[m_teil++];
        if (teil.isEmpty()) {
            m_zustand = Zustand::Teilpause;
            timer(a, kTeilpauseMs);
            return;
        }
        a.append(senden(teil));
    }
    m_zustand = Zustand::Antwort;
    timer(a, m_befehl.periodeMs);
}

// Called when enough bytes are in or, with zeitUm, when the time ran out first. A valid reply
// leads on to the next step, anything else ends the run; only the first try at the connection is
// repeated.
void BluetoothAblauf::antwortBewerten(Aktionen &a, bool zeitUm)
{
    const Schritt s = m_befehl.schritt;
    if (zeitUm) {
        if (s == Schritt::Verbindung && m_versuch == 1) {
            // A device that has just woken up may miss the first "n"; what it
            // has sent so far stays and counts towards the second try.
            m_versuch = 2;
            a.append(senden("n"));
            timer(a, m_befehl.periodeMs);
            return;
        }
        fehlschlag(a, s, Fehler::KeineAntwort, Ergebnis::KeineAntwort);
        return;
    }
    const QByteArray antwort = m_eingang;
    m_eingang.clear();
    // The wait ends at laenge bytes or more, so a difference here means that too many came, for
    // example the rest of another reply in the same block.
    if (antwort.size() != m_befehl.laenge) {
        fehlschlag(a, s, Fehler::FalscheAnzahl, Ergebnis::FalscheAnzahl);
        return;
    }
    if (s == Schritt::Anzahl) {
        const auto n = anzahlLesen(antwort);
        if (!n) {
            fehlschlag(a, s, Fehler::FalscheAntwort, Ergebnis::FalscheAntwort);
            return;
        }
        // From here on the count decides the progress, the expected length of the download and
        // whether clearing needs a question.
        m_datensaetze = *n;
        Aktion z = aktion(Art::Anzahl);
        z.zahl = *n;
        a.append(z);
    } else if (!m_befehl.antworten.contains(antwort)) {
        fehlschlag(a, s, Fehler::FalscheAntwort, Ergebnis::FalscheAntwort);
        return;
    }
    if (s == Schritt::Loeschen)
        m_geloescht = true;
    if (hatHaken(s)) {
        Aktion h = aktion(Art::Haken);
        h.schritt = s;
        a.append(h);
    }
    if (s == Schritt::Verbindung && m_versuch == 2) {
        // Both "n" reach a device that was only slow: the reply to the other
        // one is still to come. Let it come before asking for the count.
        m_zustand = Zustand::Nachlauf;
        timer(a, m_befehl.periodeMs);
        return;
    }
    weiter(a);
}

void BluetoothAblauf::downloadEmpfangen(Aktionen &a, QByteArrayView bytes)
{
    Aktion d = aktion(Art::DateiAnhaengen);
    d.bytes = bytes.toByteArray();
    a.append(d);
    m_dateilaenge += bytes.size();
    // Only the last ten bytes are carried from block to block, so an end mark split into 4 and 6
    // bytes is still found.
    m_letzteZehn.append(bytes.last(qMin<qsizetype>(10, bytes.size())));
    m_letzteZehn = m_letzteZehn.right(10);

    // (length / 5) / (N + 2) * 99.5 in whole numbers; a complete dump of N
    // records and its end mark gives 99.5. The bar cannot show more than 100.
    const qint64 zaehler = m_dateilaenge * 199;
    // With N = 100 the divisor is 1020: 255 bytes give 50745 / 1020 = 49, the full 510 bytes give
    // 99. The 2 added also keeps the divisor above zero for an empty device.
    const qint64 nenner = 10 * (qMax<qint64>(m_datensaetze, 0) + 2);
    if (zaehler <= 100 * nenner) {
        Aktion f = aktion(Art::Fortschritt);
        f.zahl = zaehler / nenner;
        a.append(f);
    }

    // Ten 0x1A before the length the count implies may be the last record's
    // own bytes followed by the start of the end mark: wait for the rest (or
    // the silence that shows a byte was lost).
    if (endemarkeDa() && m_dateilaenge >= erwarteteBytes()) {
        a.append(aktion(Art::TimerStoppen));
        downloadEnde(a);
        return;
    }
    m_zustand = Zustand::Download;
    // Started again after a block without a TimerStoppen, so TimerStarten has to replace a timer
    // still running. The silence is measured from the last block, not from the start of the
    // download.
    timer(a, kStilleMs);
}

// Judges the finished download, reached through the expected length or through silence. The end
// mark is tested first, then the length, and only a file that passes both is closed under its name
// or, with no records, discarded.
void BluetoothAblauf::downloadEnde(Aktionen &a)
{
    if (!endemarkeDa()) {
        a.append(aktion(Art::DateiAufbewahren));
        fehlschlag(a, Schritt::Download, Fehler::KeineAntwort, Ergebnis::Unterbrochen);
    } else if (m_dateilaenge != erwarteteBytes()) {
        // A byte lost or doubled shifts every record after it: such a file
        // must not replace anything, and the memory must stay.
        a.append(aktion(Art::DateiAufbewahren));
        fehlschlag(a, Schritt::Download, Fehler::Laenge, Ergebnis::FalscheLaenge);
    } else if (m_datensaetze == 0) {
        // Nothing but the end mark: an earlier download keeps its file.
        a.append(aktion(Art::DateiVerwerfen));
        Aktion f = aktion(Art::Fortschritt);
        f.zahl = 100;
        a.append(f);
        m_leer = true;
        m_plan.removeAll(Schritt::Loeschen);
        weiter(a);
    } else {
        // The plan rests until dateiErgebnis() reports the file closed; clearing the memory any
        // earlier could lose the only copy.
        a.append(aktion(Art::DateiAbschliessen));
        m_zustand = Zustand::DateiSchliessen;
    }
}

// Reports the failed step and ends the run; the steps left in the plan are not carried out. A
// running timer and an open file are not dealt with here, so the caller appends the actions for
// them first.
void BluetoothAblauf::fehlschlag(Aktionen &a, Schritt schritt, Fehler fehler, Ergebnis ergebnis)
{
    Aktion m = aktion(Art::Meldung);
    m.schritt = schritt;
    m.fehler = fehler;
    a.append(m);
    m_fehlschritt = schritt;
    beenden(a, ergebnis);
}

void BluetoothAblauf::beenden(Aktionen &a, Ergebnis ergebnis)
{
    m_zustand = Zustand::Beendet;
    m_ergebnis = ergebnis;
    m_eingang.clear();
    Aktion e = aktion(Art::Ende);
    e.ergebnis = ergebnis;
    a.append(e);
}

bool BluetoothAblauf::endemarkeDa() const
{
    // Fewer than the full number of bytes cannot match, so a download that has just begun does not
    // count as ended.
    return m_letzteZehn == QByteArray(kEndemarkenLaenge, kEndemarke);
}

void BluetoothAblauf::timer(Aktionen &a, int ms)
{
    Aktion t = aktion(Art::TimerStarten);
    t.zahl = ms;
    a.append(t);
}

void BluetoothAblauf::vorgemerktenAbbruchPruefen(Aktionen &a)
{
    if (m_vorgemerkt && laeuft()) {
        const auto [fehler, ergebnis] = *m_vorgemerkt;
        // Cleared first, and called only after the state has moved on: in a state that waits for
        // an answer unterbrechen() would merely remember the stop again.
        m_vorgemerkt.reset();
        unterbrechen(a, fehler, ergebnis);
    }
}

}  // namespace tvd
