#pragma once

#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <utility>

namespace tvd {

// Lays out a form dialog: a note above, the form, whatever height is left
// over, then OK and Abbrechen on the right (OK_button the default, wired to
// accept, Cancel_button to reject). Returns the two buttons; their texts come
// with the dialog's texts.
std::pair<QPushButton *, QPushButton *> formulardialogAnordnen(QDialog &dialog, QWidget *hinweis, QLayout *formular);

}  // namespace tvd
