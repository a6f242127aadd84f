#pragma once

#include <QLabel>

namespace tvd {

// A label of a window, found by its control name (objectName); its text comes
// with the window's texts.
QLabel *beschriftung(const char *name, QWidget *eltern, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace tvd
