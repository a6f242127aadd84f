#pragma once

#include <QScrollArea>
#include <QVBoxLayout>

namespace tvd {

// A scroll area that asks for the whole size of what it holds (Qt's own asks
// for at most 36 × 24 lines) and needs little itself: a window opens as large
// as before and scrolls only when its screen is smaller than its content, at
// a large scale or on a small display. It takes no focus of its own; the
// control that gets the focus, by Tab, a mnemonic or the program, is
// scrolled into view.
class Rollbereich : public QScrollArea
{
    Q_OBJECT

public:
    explicit Rollbereich(QWidget *eltern = nullptr);

    QSize sizeHint() const override;
};

// A column whose height does not follow its width. As a Rollbereich's
// content it scrolls only when its minimum does not fit, not whenever a
// wrapped text in it grows by a line (which would make the panels jump
// sideways as the scroll bar comes and goes).
class Spaltenlayout : public QVBoxLayout
{
public:
    using QVBoxLayout::QVBoxLayout;
    bool hasHeightForWidth() const override { return false; }
};

// Moves the window's layout, and every control in it, into a Rollbereich
// that then fills the window. Names, buddies and the Tab order stay as they
// were. A window without a layout, a main window (its central widget is the
// place for it) and one made scrollable before are left as they are.
Rollbereich *rollbarMachen(QWidget &fenster);

}  // namespace tvd
