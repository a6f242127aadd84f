/*
 * Makes a line edit whose width is fixed once, from five zeros in its font at creation.
 */
#include "zahlenfeld.h"

namespace tvd {

QLineEdit *zahlenfeld(const char *name, QWidget *eltern, const QString &text)
{
    auto *f = new QLineEdit(text, eltern);
    f->setObjectName(QString::fromUtf8(name));
    f->setAlignment(Qt::AlignRight);
    f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
    return f;
}

}  // namespace tvd
