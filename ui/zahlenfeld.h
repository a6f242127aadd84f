#pragma once

#include <QLineEdit>

namespace tvd {

// A narrow, right-aligned box for a number of up to five digits, found by its
// control name (objectName).
QLineEdit *zahlenfeld(const char *name, QWidget *eltern, const QString &text);

}  // namespace tvd
