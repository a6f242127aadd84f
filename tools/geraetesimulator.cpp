// tvd-devsim: a radar display on a pseudo-terminal. It prints the path a
// program opens as its serial port and answers the Bluetooth commands from
// its memory, misbehaving on request so the program's checks can be tried.

#include "radargeraet.h"
#include "sicher_schreiben.h"
#include "verkehrsgenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <set>
#include <sys/ioctl.h>
#include <termios.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace tvd {
namespace {

// Exit status for a command line that cannot be used; kFehler stands for a file or terminal
// operation that failed.
constexpr int kFalscheBenutzung = 2;
constexpr int kFehler = 1;
// How long an exit after the dump or the settings waits for the program to
// read the last reply: a master that closes takes unread bytes with it.
constexpr int kAbholfristMs = 5000;
// Polling interval while the last bytes wait to be read; at most about 1000 checks fit into
// kAbholfristMs.
constexpr int kAbholtaktMs = 5;

// Everything goes to standard error, so standard output carries only the terminal's path or the
// help text.
void fehlerMelden(const QString &text)
{
    const QByteArray b = (QStringLiteral("tvd-devsim: ") + text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    std::fflush(stderr);
}

// Read end, then write end. Global because a signal handler receives no context of its own;
// beendenBeiSignal fills it before installing the handler.
int g_signalRohr[2] = {-1, -1};

// Only write is called here, since a handler may use nothing but async-signal-safe functions; Qt
// calls and stdio are not among them.
extern "C" void beiSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalRohr[1], &c, 1);
}

// SIGINT and SIGTERM only wake the event loop, which then ends normally and
// writes the settings.
std::unique_ptr<QSocketNotifier> beendenBeiSignal()
{
    // The pipe has to exist before the handlers do. If it cannot be made, nothing is installed and
    // both signals keep their default action.
    if (::pipe(g_signalRohr) != 0)
        return nullptr;
    auto melder = std::make_unique<QSocketNotifier>(g_signalRohr[0], QSocketNotifier::Read);
    QObject::connect(melder.get(), &QSocketNotifier::activated, [] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_signalRohr[0], &c, 1);
        QCoreApplication::quit();
    });
    // With sa_flags at zero, system calls are not restarted after a signal, which is one reason
    // the read and write loops below repeat on EINTR.
    struct sigaction sa = {};
    sa.sa_handler = beiSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // The caller has to keep the notifier alive for as long as signals should end the event loop.
    return melder;
}

// The display's end of the line: the master of a pseudo-terminal, whose slave
// the program opens. Replies go out one after the other, each after its
// pause, without ever blocking the event loop.
class Geraeteleitung
{
public:
    Geraeteleitung(Radargeraet &geraet, bool endeNachAbzug, bool endeNachEinstellungen)
        : m_geraet(geraet), m_endeNachAbzug(endeNachAbzug), m_endeNachEinstellungen(endeNachEinstellungen)
    {
        // Started once and never reset, so the times handed to the device by lesen only go
        // forward.
        m_uhr.start();
        m_pause.setSingleShot(true);
        // A coarse timer may fire early, and a test measures the pause.
        m_pause.setTimerType(Qt::PreciseTimer);
        // The waiting entry is still at the front, because weiter removes nothing while a pause is
        // pending. Setting its pause to zero lets the next pass send it instead of starting the
        // same pause again.
        QObject::connect(&m_pause, &QTimer::timeout, [this] {
            m_warteschlange.front().vorherMs = 0;
            weiter();
        });
        QObject::connect(&m_abholen, &QTimer::timeout, [this] { abholenPruefen(); });
    }

    // The notifiers go first, as they must not watch a descriptor that is already closed. This
    // also cleans up after an oeffnen that failed halfway, since descriptors not opened stay at
    // -1.
    ~Geraeteleitung()
    {
        m_leseMelder.reset();
        m_schreibMelder.reset();
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }

    // A copy would close the same descriptors twice, and the connected lambdas hold this object's
    // address.
    Geraeteleitung(const Geraeteleitung &) = delete;
    Geraeteleitung &operator=(const Geraeteleitung &) = delete;

    // Opens the pseudo-terminal; returns the slave's path, empty on failure.
    QString oeffnen(QString *fehler)
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
            *fehler = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        const char *name = ::ptsname(m_master);
        if (name == nullptr) {
            *fehler = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        // Copied at once, because ptsname returns a static buffer that a later call may overwrite.
        const QString pfad = QString::fromLocal8Bit(name);
        // Holding the slave open ourselves keeps the line up between the
        // program's opens (no hang-up, no EIO on the master) and lets us see
        // how many sent bytes the program has not read yet.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        if (m_slave < 0 || ::tcgetattr(m_slave, &t) != 0) {
            *fehler = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        ::cfmakeraw(&t);
        // Raw mode comes before any traffic: otherwise the terminal would echo replies back to the
        // master, where they would be read as commands, and could alter binary bytes. The master
        // must not block, because lesen reads until nothing is left and ausgangSchreiben writes
        // until the line is full.
        if (::tcsetattr(m_slave, TCSANOW, &t) != 0
            || ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK) != 0) {
            *fehler = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        m_leseMelder = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        QObject::connect(m_leseMelder.get(), &QSocketNotifier::activated, [this] { lesen(); });
        m_schreibMelder = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
        // Off until a write finds the line full. A line with room is ready at all times, so an
        // enabled notifier would fire without end and keep the event loop busy.
        m_schreibMelder->setEnabled(false);
        // Once the backlog is gone, weiter has to run again: a pause may be waiting for the line
        // to empty, or the exit may be due.
        QObject::connect(m_schreibMelder.get(), &QSocketNotifier::activated, [this] {
            if (ausgangSchreiben())
                weiter();
        });
        return pfad;
    }

    void setProtokoll(bool an)
    {
        // Lines are collected rather than printed, so that lesen can print them after the replies.
        // The callback holds this object's address, so the device must not receive anything after
        // this object is gone.
        if (an)
            m_geraet.setProtokoll([this](const QString &zeile) { m_protokoll.append(zeile); });
    }

private:
    // Takes in all the bytes waiting, queues the device's replies, sends what can go now, then
    // prints the log. A command may arrive split over several reads; the bytes are passed on as
    // they come, with no attempt to find its limits here.
    void lesen()
    {
        char puffer[4096];
        for (;;) {
            // The master does not block, so this ends with EAGAIN once the input is used up.
            const ssize_t n = ::read(m_master, puffer, sizeof puffer);
            if (n > 0) {
                for (Sendung &s : m_geraet.empfangen(QByteArrayView(puffer, n), m_uhr.elapsed()))
                    m_warteschlange.push_back(std::move(s));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        // Called even when no reply was queued; that is harmless, as a running pause is not
        // restarted.
        weiter();
        // After the replies, so a line in the log means that whatever was
        // answered before it is already on the line.
        for (const QString &zeile : std::exchange(m_protokoll, {}))
            fehlerMelden(zeile);
    }

    // Hands the queued replies to the line in order, stopping at a pause.
    void weiter()
    {
        // For example, with A (no pause) and B (50 ms) queued, A moves to m_ausgang, and B starts
        // the timer once A is written. The timeout sets B's pause to zero and calls weiter again,
        // which sends B.
        while (!m_warteschlange.empty()) {
            Sendung &s = m_warteschlange.front();
            if (s.vorherMs > 0) {
                // The pause starts once what went before is on the line.
                if (ausgangSchreiben() && !m_pause.isActive())
                    m_pause.start(s.vorherMs);
                return;
            }
            // Appended behind bytes not yet written, so the order holds even when the line is
            // full.
            m_ausgang.append(s.bytes);
            // Only noted here: the reply has merely reached the buffer, and quitting now would
            // lose it.
            if ((s.anlass == Sendung::Anlass::AbzugVollstaendig && m_endeNachAbzug)
                || (s.anlass == Sendung::Anlass::HelligkeitGesetzt && m_endeNachEinstellungen))
                m_ende = true;
            m_warteschlange.pop_front();
        }
        // The exit waits until the queue and the buffer are both empty. The check for a running
        // timer keeps later commands from extending the deadline.
        if (ausgangSchreiben() && m_ende && !m_abholen.isActive()) {
            m_abholfrist.setRemainingTime(kAbholfristMs);
            m_abholen.start(kAbholtaktMs);
        }
    }

    // Writes what the line takes now; true when nothing is left.
    bool ausgangSchreiben()
    {
        // A write may take only a part. If 4000 of 10000 bytes go out before the line is full,
        // m_geschrieben stays at 4000 and the next call continues there with the remaining 6000.
        while (m_geschrieben < m_ausgang.size()) {
            const ssize_t n = ::write(m_master, m_ausgang.constData() + m_geschrieben,
                                      static_cast<size_t>(m_ausgang.size() - m_geschrieben));
            if (n > 0) {
                m_geschrieben += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // On a real error the rest is given up and the buffer counts as empty, so the queue
            // moves on instead of waiting for a line that will not recover by itself.
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                fehlerMelden(QStringLiteral("cannot write to the line: %1; %2 bytes dropped")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))
                                 .arg(m_ausgang.size() - m_geschrieben));
                break;
            }
            // The line is full; the notifier resumes the work when there is room again.
            m_schreibMelder->setEnabled(true);
            return false;
        }
        m_ausgang.clear();
        m_geschrieben = 0;
        m_schreibMelder->setEnabled(false);
        return true;
    }

    void abholenPruefen()
    {
        int ungelesen = 0;
        // FIONREAD on the slave counts the bytes that have arrived for the program but are still
        // unread. Zero means the last reply was collected; a failed query or an expired deadline
        // also ends the wait, so a program that stops reading cannot hold up the exit for good.
        if (::ioctl(m_slave, FIONREAD, &ungelesen) != 0 || ungelesen == 0 || m_abholfrist.hasExpired()) {
            m_abholen.stop();
            QCoreApplication::quit();
        }
    }

    // Not owned; the device must outlive this object.
    Radargeraet &m_geraet;
    QElapsedTimer m_uhr;  // the display's clock
    const bool m_endeNachAbzug;
    const bool m_endeNachEinstellungen;
    // -1 means not open, for both descriptors.
    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<QSocketNotifier> m_leseMelder;
    std::unique_ptr<QSocketNotifier> m_schreibMelder;
    // Replies not yet in m_ausgang, oldest first; a front entry with a pause holds back all those
    // behind it.
    std::deque<Sendung> m_warteschlange;
    QTimer m_pause;
    QByteArray m_ausgang;
    qsizetype m_geschrieben = 0;  // bytes of m_ausgang already on the line
    // Set once the reply that should end the run is in the buffer; never cleared.
    bool m_ende = false;
    QTimer m_abholen;
    QDeadlineTimer m_abholfrist;
    QStringList m_protokoll;
};

// A whole number from lo to hi, or nothing.
std::optional<qint64> ganzzahl(const QString &text, qint64 lo, qint64 hi)
{
    // Text that is empty, not a number or too large for 64 bits clears ok and is refused like a
    // value out of range. Both limits are allowed values.
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < lo || n > hi)
        return std::nullopt;
    return n;
}

// What the command line asks for; zerlegen fills it, and options not given leave the defaults in
// place.
struct Aufruf {
    QByteArray speicher;
    Fehlverhalten fehl;
    QString einstellungenDatei;
    bool endeNachAbzug = false;
    bool endeNachEinstellungen = false;
    bool protokoll = false;
};

// Reads the command line; on failure returns the reason and sets status.
std::optional<QString> zerlegen(const QCommandLineParser &p, Aufruf &a, int &status)
{
    // Most failures below are wrong usage, so that status is set in advance; only an unreadable
    // memory file changes it, and success sets it to 0 at the end.
    status = kFalscheBenutzung;
    // An option not given counts as success and leaves the target untouched. The limits are
    // checked before the value is converted to the target's own type.
    const auto zahlOption = [&p](const char *name, qint64 lo, qint64 hi, auto &ziel) -> std::optional<QString> {
        const QString option = QLatin1String(name);
        if (!p.isSet(option))
            return std::nullopt;
        const auto n = ganzzahl(p.value(option), lo, hi);
        if (!n)
            return QStringLiteral("--%1 needs a whole number from %2 to %3").arg(option).arg(lo).arg(hi);
        ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(*n);
        return std::nullopt;
    };
    // Steps may be separated by commas, given by repeating the option, or both; the set absorbs
    // duplicates. The first unknown step ends the reading with an error.
    const auto schritte = [&p](const char *name, std::set<Geraeteschritt> &ziel) -> std::optional<QString> {
        for (const QString &wert : p.values(QLatin1String(name))) {
            for (const QString &befehl : wert.split(QLatin1Char(','))) {
                const auto s = geraeteschrittAusBefehl(befehl.trimmed());
                if (!s)
                    return QStringLiteral("--%1 takes one of %2, not '%3'")
                        .arg(QLatin1String(name), geraetebefehle().join(QLatin1Char(' ')), befehl);
                ziel.insert(*s);
            }
        }
        return std::nullopt;
    };
    // One day in milliseconds, 24 × 60 × 60 × 1000, as the upper limit for delays.
    constexpr qint64 kTag = 86'400'000;
    // 2 to the power of 40, the upper limit for byte counts.
    constexpr qint64 kGross = qint64{1} << 40;
    if (auto f = zahlOption("late-first-n", 0, kTag, a.fehl.ersteVerbindungSpaetMs))
        return f;
    if (auto f = zahlOption("dump-stop-after", 0, kGross, a.fehl.abzugAbbrechenNach))
        return f;
    if (auto f = zahlOption("dump-delay-ms", 0, kTag, a.fehl.abzugPauseMs))
        return f;
    if (auto f = zahlOption("dump-chunk", 1, kGross, a.fehl.abzugStueck))
        return f;
    if (auto f = schritte("wrong-at", a.fehl.falsch))
        return f;
    if (auto f = schritte("silent-at", a.fehl.stumm))
        return f;
    a.fehl.doppelt = p.isSet(QStringLiteral("answer-twice"));
    a.endeNachAbzug = p.isSet(QStringLiteral("exit-after-dump"));
    a.endeNachEinstellungen = p.isSet(QStringLiteral("exit-after-settings"));
    a.protokoll = p.isSet(QStringLiteral("log"));
    a.einstellungenDatei = p.value(QStringLiteral("settings-out"));
    if (!p.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().front());

    // With neither option the memory stays empty, and the display still answers from it.
    const bool datei = p.isSet(QStringLiteral("memory"));
    const bool erzeugt = p.isSet(QStringLiteral("generate"));
    if (datei && erzeugt)
        return QStringLiteral("--memory and --generate exclude each other");
    if ((p.isSet(QStringLiteral("seed")) || p.isSet(QStringLiteral("bidirectional"))) && !erzeugt)
        return QStringLiteral("--seed and --bidirectional go with --generate");
    if (datei) {
        QFile f(p.value(QStringLiteral("memory")));
        if (!f.open(QIODevice::ReadOnly)) {
            status = kFehler;
            return QStringLiteral("cannot read '%1': %2").arg(f.fileName(), f.errorString());
        }
        a.speicher = f.readAll();
    } else if (erzeugt) {
        const auto n = ganzzahl(p.value(QStringLiteral("generate")), 0, 100'000'000);
        if (!n)
            return QStringLiteral("--generate needs a number of vehicles from 0 to 100000000");
        GeneratorOptionen o;
        if (p.isSet(QStringLiteral("seed"))) {
            bool ok = false;
            o.seed = p.value(QStringLiteral("seed")).toULongLong(&ok);
            if (!ok)
                return QStringLiteral("--seed needs a whole number");
        }
        o.bidirektional = p.isSet(QStringLiteral("bidirectional"));
        // A week of traffic, heavy enough to hold n vehicles, cut at n.
        o.proTag = std::max<int>(o.proTag, static_cast<int>(*n / 5 + 1));
        o.hoechstens = static_cast<qsizetype>(*n);
        // Zero vehicles means an empty memory, without running the generator.
        if (*n > 0)
            a.speicher = verkehrErzeugen(o);
    }
    status = 0;
    return std::nullopt;
}

}  // namespace
}  // namespace tvd

int main(int argc, char **argv)
{
    using namespace tvd;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvd-devsim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A simulated TVD radar display on a pseudo-terminal. Prints the path of the\n"
        "terminal a program opens as its serial port, then answers the Bluetooth\n"
        "commands until SIGINT or SIGTERM. Misbehaviour steps: ")
                                    + geraetebefehle().join(QLatin1Char(' ')));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("memory"), QStringLiteral("The memory image: the content of a .TVD file."), QStringLiteral("FILE")},
        {QStringLiteral("generate"), QStringLiteral("A memory of N generated vehicles."), QStringLiteral("N")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the traffic generator (default 1)."), QStringLiteral("S")},
        {QStringLiteral("bidirectional"), QStringLiteral("Generated traffic in both directions.")},
        {QStringLiteral("settings-out"),
         QStringLiteral("On exit, write the settings received as key=value lines to FILE."), QStringLiteral("FILE")},
        {QStringLiteral("exit-after-dump"), QStringLiteral("Exit once a whole dump has been read.")},
        {QStringLiteral("exit-after-settings"), QStringLiteral("Exit once the reply to \"sh\" has been read.")},
        {QStringLiteral("late-first-n"), QStringLiteral("Answer the first \"n\" only after MS ms."), QStringLiteral("MS")},
        {QStringLiteral("answer-twice"), QStringLiteral("Send every reply twice.")},
        {QStringLiteral("wrong-at"), QStringLiteral("A wrong reply of the right length at STEP."), QStringLiteral("STEP")},
        {QStringLiteral("silent-at"), QStringLiteral("No reply at STEP."), QStringLiteral("STEP")},
        {QStringLiteral("dump-stop-after"),
         QStringLiteral("Stop the dump after N bytes and fall silent."), QStringLiteral("N")},
        {QStringLiteral("dump-delay-ms"), QStringLiteral("Pause MS ms between chunks of the dump."), QStringLiteral("MS")},
        {QStringLiteral("dump-chunk"), QStringLiteral("Send the dump in chunks of BYTES."), QStringLiteral("BYTES")},
        {QStringLiteral("log"), QStringLiteral("Write each received command to standard error.")},
    });
    // parse only reports errors, whereas process would print them and exit by itself; this way the
    // program's own prefix and exit status apply.
    if (!p.parse(QCoreApplication::arguments())) {
        fehlerMelden(p.errorText());
        return kFalscheBenutzung;
    }
    // Comes before zerlegen, so help is shown even beside option values that zerlegen would
    // refuse.
    if (p.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(p.helpText()), stdout);
        return 0;
    }
    Aufruf a;
    int status = 0;
    if (const auto fehler = zerlegen(p, a, status)) {
        fehlerMelden(*fehler);
        return status;
    }

    // Declared before the line that refers to it, and therefore destroyed after it.
    Radargeraet geraet(a.speicher, a.fehl);
    Geraeteleitung leitung(geraet, a.endeNachAbzug, a.endeNachEinstellungen);
    leitung.setProtokoll(a.protokoll);
    QString fehler;
    const QString pfad = leitung.oeffnen(&fehler);
    if (pfad.isEmpty()) {
        fehlerMelden(QStringLiteral("cannot open a pseudo-terminal: ") + fehler);
        return kFehler;
    }
    // Installed before the path is printed: whoever reads the path may send a signal right away. A
    // byte written before exec starts waits in the pipe and is handled then.
    const auto melder = beendenBeiSignal();
    std::fputs(qPrintable(pfad + QLatin1Char('\n')), stdout);
    // Into a pipe, standard output is fully buffered; without the flush a program waiting for the
    // path would not get it.
    std::fflush(stdout);
    if (a.protokoll)
        fehlerMelden(QStringLiteral("%1 records in memory").arg(geraet.datensaetze()));

    QCoreApplication::exec();

    // Reached however the event loop ended, by a signal or by one of the exit options. Without
    // --settings-out the name is empty and nothing is written.
    if (!a.einstellungenDatei.isEmpty()) {
        const QByteArray text = geraet.einstellungen().alsText();
        // A short write counts as failure, so an incomplete settings text is reported and gives
        // exit status 1.
        if (!sicherSchreiben(a.einstellungenDatei, [&text](QIODevice &d) { return d.write(text) == text.size(); },
                             &fehler)) {
            fehlerMelden(QStringLiteral("cannot write '%1': %2").arg(a.einstellungenDatei, fehler));
            return kFehler;
        }
    }
    return 0;
}
