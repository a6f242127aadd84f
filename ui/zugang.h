#pragma once

namespace tvd {

// Qt's own combo box interface on Linux announces the current entry as the
// name and leaves the label to a relation that not every screen reader
// follows; from here on a combo box says its accessible name or its buddy
// label's text, and its entry as the value. Safe to call more than once.
void zugangEinrichten();

}  // namespace tvd
