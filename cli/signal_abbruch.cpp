/*
 * Turns SIGINT, SIGTERM and SIGHUP into a call on the event loop: the handler writes one byte to a
 * process-wide pipe, and the notifier on its read end removes the byte and calls abbrechen.
 */
#include "signal_abbruch.h"

#include <csignal>
#include <unistd.h>

namespace tvd {

namespace {

int g_signalRohr[2] = {-1, -1};

// Restricted to write(), which is async-signal-safe; Qt calls are not.
extern "C" void beiSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalRohr[1], &c, 1);
}

}  // namespace

std::unique_ptr<QSocketNotifier> abbruchBeiSignal(std::function<void()> abbrechen)
{
    // One pipe for the process: the handler stays installed after a command.
    if (g_signalRohr[0] < 0 && ::pipe(g_signalRohr) != 0)
        return nullptr;
    auto melder = std::make_unique<QSocketNotifier>(g_signalRohr[0], QSocketNotifier::Read);
    QObject::connect(melder.get(), &QSocketNotifier::activated, melder.get(), [abbrechen = std::move(abbrechen)] {
        char c;
        // An unread byte would make the notifier fire again.
        [[maybe_unused]] const auto n = ::read(g_signalRohr[0], &c, 1);
        abbrechen();
    });
    struct sigaction sa = {};
    sa.sa_handler = beiSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    return melder;
}

}  // namespace tvd
