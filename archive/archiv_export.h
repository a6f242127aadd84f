#pragma once

#include "archiv.h"

#include <QByteArray>

namespace tvd {

// Every site with its latest deployment's figures, for a spreadsheet or the
// town's GIS: one row, or one feature, per site.
struct Stellenstand {
    Messstelle messstelle;
    int einsaetze = 0;
    std::optional<Einsatz> letzter;  // the one whose records end last
};
std::vector<Stellenstand> stellenstaende(Archiv &archiv);

// RFC 4180: comma-separated, fields quoted where they need it, CR LF, UTF-8,
// numbers with a decimal point; an empty field where a figure does not exist.
QByteArray stellenCsv(const std::vector<Stellenstand> &staende);
// A GeoJSON FeatureCollection (RFC 7946) of Points [longitude, latitude],
// the figures as properties; a site without a position has a null geometry.
QByteArray stellenGeojson(const std::vector<Stellenstand> &staende);

}  // namespace tvd
