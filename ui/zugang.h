#pragma once

class QLineEdit;
class QString;

namespace tvd {

// Qt's own combo box interface on Linux announces the current entry as the
// name and leaves the label to a relation that not every screen reader
// follows; from here on a combo box says its accessible name or its buddy
// label's text, and its entry as the value and as its text. Safe to call
// more than once.
void zugangEinrichten();

// Names the clear button Qt puts into a line edit, which a screen reader
// would otherwise announce as a bare "button".
void leerenBenennen(QLineEdit &feld, const QString &name);

}  // namespace tvd
