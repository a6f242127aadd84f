/*
 * Writes the records to a QIODevice, either as the whole decoded text or as the filtered table's
 * rows. Both ways go through schreiben, which counts a short write as a failure. A false result
 * can leave earlier pieces already written to the device.
 */
#include "datensatz_export.h"

#include "datentabelle.h"
#include "runden.h"

#include <QIODevice>
#include <vector>

namespace tvd {

namespace {

constexpr size_t kStueck = 65536;
// Room kept beyond a full piece: a row may start at offset 65535 at the latest, so
// exportzeileSchreiben must never write more than 32 bytes per row.
constexpr size_t kZeileHoechstens = 32;

bool schreiben(QIODevice &aus, const char *daten, size_t laenge)
{
    return aus.write(daten, static_cast<qint64>(laenge)) == static_cast<qint64>(laenge);
}

}  // namespace

bool alleExportSchreiben(const Datentabelle &tabelle, QIODevice &aus)
{
    return dekodiertenTextSchreiben(tabelle.dekodiert(),
                                    [&aus](const char *daten, size_t laenge) { return schreiben(aus, daten, laenge); });
}

bool gefilterteExportSchreiben(const Datentabelle &tabelle, const Spaltenkopf &kopf, QIODevice &aus,
                               const Fortschritt &fortschritt)
{
    QByteArray kopfzeile;
    for (const QString &zelle : kopf.zellen())
        kopfzeile += zelle.toUtf8() + '\t';
    kopfzeile += "\r\n";
    if (!schreiben(aus, kopfzeile.constData(), static_cast<size_t>(kopfzeile.size())))
        return false;

    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    const int64_t mitKopf = static_cast<int64_t>(zeilen.size()) + 1;
    std::vector<char> puffer(kStueck + kZeileHoechstens);
    char *const anfang = puffer.data();
    char *out = anfang;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Row r counts the heading as row 0.
        const int64_t r = static_cast<int64_t>(i) + 1;
        // With 199 rows mitKopf is 200, so row 100 reports 50 percent.
        if (fortschritt && r % 100 == 0)
            fortschritt(static_cast<int>(rundeHalbGerade(r * 100, mitKopf)));
        out = tabelle.exportzeileSchreiben(out, zeilen[i]);
        if (static_cast<size_t>(out - anfang) >= kStueck) {
            if (!schreiben(aus, anfang, static_cast<size_t>(out - anfang)))
                return false;
            out = anfang;
        }
    }
    // Writes the last partial piece; nothing is pending if the table was empty or the last row
    // triggered a write.
    return out == anfang || schreiben(aus, anfang, static_cast<size_t>(out - anfang));
}

}  // namespace tvd
