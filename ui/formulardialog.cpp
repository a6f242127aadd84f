/*
 * Builds the common frame of a form dialog: note, form and button row stacked in one layout, with
 * the buttons wired to the dialog's result and handed back without texts for the caller to label.
 */
#include "formulardialog.h"

#include "rollbereich.h"

#include <QBoxLayout>

namespace tvd {

std::pair<QPushButton *, QPushButton *> formulardialogAnordnen(QDialog &dialog, QWidget *hinweis, QLayout *formular)
{
    auto *ok = new QPushButton(&dialog);
    ok->setObjectName(QStringLiteral("OK_button"));
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(&dialog);
    abbrechen->setObjectName(QStringLiteral("Cancel_button"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);

    // Constructed on the dialog, this becomes its top-level layout and takes over hinweis and
    // formular, so the dialog must not have a layout yet.
    auto *haupt = new QVBoxLayout(&dialog);
    haupt->addWidget(hinweis);
    haupt->addSpacing(4);
    haupt->addLayout(formular);
    // Whatever height the wrapped texts leave over goes above the buttons.
    haupt->addStretch(1);
    haupt->addSpacing(6);
    haupt->addLayout(knoepfe);

    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(abbrechen, &QPushButton::clicked, &dialog, &QDialog::reject);
    rollbarMachen(dialog);
    return {ok, abbrechen};
}

}  // namespace tvd
