#pragma once

#include "vergleich.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace tvd {

// The comparison as one JSON object, as the site analysis' summary writes
// its figures: keys in English, numbers with a decimal point (speeds, shares
// in percent and differences with one decimal), null where a figure does not
// exist, dates as "yyyy-MM-dd". Ends with LF.
QByteArray vergleichJson(const Vergleich &v, const VergleichsseiteHerkunft &a, const VergleichsseiteHerkunft &b,
                         const QString &urteil);

}  // namespace tvd
