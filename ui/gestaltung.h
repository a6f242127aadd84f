#pragma once

#include <QPalette>

namespace tvd {

// The palette with every text pair at 4.5:1 or more: the highlight under
// its text (Qt's own is 3.69:1), placeholder text on fields. Pairs that
// already reach it stay as they are, so a high-contrast palette of the
// system comes through untouched.
QPalette lesbarePalette(const QPalette &palette);

// Text that should read quieter than the rest (a version line), still at
// 4.5:1 on the window.
QColor leiseSchrift(const QPalette &palette);

// Sets the readable palette on the application and a 2-pixel frame in the
// text colour around the control that has the focus (buttons, check boxes,
// fields, lists; a chart draws its own), which Qt's own style marks at 1.1
// to 2.4:1.
// Safe to call more than once.
void gestaltungEinrichten();

}  // namespace tvd
