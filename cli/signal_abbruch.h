#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tvd {

// Ctrl+C, SIGTERM and SIGHUP (a closed terminal or session) call abbrechen on
// the event loop, so a transfer ends as after its cancel button and what was
// received is still written. The handler only wakes the loop through a pipe.
// Keep the notifier while the transfer runs.
std::unique_ptr<QSocketNotifier> abbruchBeiSignal(std::function<void()> abbrechen);

}  // namespace tvd
