#pragma once

#include "entpacken.h"

#include <QString>
#include <functional>

class QIODevice;

namespace tvd {

class Datentabelle;
struct Spaltenkopf;

// The export of all records: the decoded text of the whole file, whatever the
// filter left. Written in pieces; false when a write fails.
bool alleExportSchreiben(const Datentabelle &tabelle, QIODevice &aus);

// The export of the filtered records: the heading cells, then every row in
// table order, each cell followed by TAB, lines ended by CR LF. Progress before
// every hundredth row. The caller gives up on an empty table before this.
bool gefilterteExportSchreiben(const Datentabelle &tabelle, const Spaltenkopf &kopf, QIODevice &aus,
                               const Fortschritt &fortschritt = {});

}  // namespace tvd
