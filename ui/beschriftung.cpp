/*
 * Creates an aligned label without text, owned by eltern and findable by name.
 */
#include "beschriftung.h"

namespace tvd {

QLabel *beschriftung(const char *name, QWidget *eltern, Qt::Alignment a)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setAlignment(a);
    return l;
}

}  // namespace tvd
