#pragma once

#include "standortbericht.h"
#include "vergleich_seite.h"

#include <QByteArray>
#include <QString>
#include <atomic>

class QIODevice;

namespace tvd {

// The site report as one HTML5 page for those who cannot read the PDF: the
// same figures in real tables with captions and header cells, the charts as
// inline SVG with a text alternative and their data beside them, the
// comparison when the PDF would end with it. Self-contained (no script,
// nothing loaded from elsewhere), so it can go on a website or into a mail;
// every text from the user or the file is escaped. fortschritt and abbrechen
// as for the PDF. False when stopped or not written.
bool standortberichtHtmlSchreiben(QIODevice &ziel, const StandortberichtEingabe &eingabe,
                                  const Fortschritt &fortschritt = {}, const std::atomic<bool> *abbrechen = nullptr);
QByteArray standortberichtHtml(const StandortberichtEingabe &eingabe, const Fortschritt &fortschritt = {},
                               const std::atomic<bool> *abbrechen = nullptr);

// What a page of the comparison alone names as its source.
struct VergleichHtmlQuelle {
    QString version;
    QDate erstellt;
    QString sprache;  // ISO 639-1
};
// The comparison alone as such a page.
QByteArray vergleichHtml(const Vergleichsseite &seite, const VergleichHtmlQuelle &quelle);

}  // namespace tvd
