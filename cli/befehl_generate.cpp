/*
 * Writes a file of generated traffic to OUT. Options replace the generator's defaults one by one,
 * then the period and the estimated size are checked before any traffic is generated. The real
 * size is checked once more before writing, so a refused call leaves OUT untouched.
 */
#include "befehl.h"

#include "sicher_schreiben.h"
#include "verkehrsgenerator.h"

#include <QIODevice>

namespace tvd {

namespace {

int ausfuehren(Sitzung &s, Ausgabe &ausgabe)
{
    const Aufruf &a = s.a;
    QByteArray &fehler = ausgabe.fehler;
    GeneratorOptionen o;
    QString grund;
    // The result is cast to the type of the default passed in, so each field keeps its own integer
    // type; an option not given yields that default.
    const auto zahl = [&a](const char *name, auto vorgabe) {
        const QString n = QString::fromLatin1(name);
        return a.werte.contains(n) ? static_cast<decltype(vorgabe)>(a.werte.value(n).toLongLong()) : vorgabe;
    };
    o.tage = zahl("--days", o.tage);
    o.proTag = zahl("--per-day", o.proTag);
    o.laeufe = zahl("--runs", o.laeufe);
    // Read apart from zahl because a seed may use the full unsigned 64-bit range; toLongLong would
    // turn one above 9223372036854775807 into 0.
    if (a.werte.contains(QStringLiteral("--seed")))
        o.seed = a.werte.value(QStringLiteral("--seed")).toULongLong();
    if (a.werte.contains(QStringLiteral("--start")))
        o.start = datumLesen(a.werte.value(QStringLiteral("--start")));
    o.bidirektional = a.schalter.contains(QStringLiteral("--bidirectional"));
    // The last day is start + days - 1: a start on 31 December 2029 passes with one day and is
    // refused with two.
    if (o.start.year() < 1930 || o.start.addDays(o.tage - 1).year() > 2029) {
        fehler += "tvd-cli: the device's dates run from 1930 to 2029\n" + cliBenutzung();
        return kFalscheBenutzung;
    }
    // A file that no load would open is refused before its bytes are made.
    const auto zuGross = [&fehler](qint64 bytes) {
        fehler += lokal(QStringLiteral("tvd-cli: the file would take %1 bytes; a data file is opened up to %2 MiB\n")
                            .arg(bytes)
                            .arg(kGroessteDatendatei / (1024 * 1024)))
                  + cliBenutzung();
        return kFalscheBenutzung;
    };
    // The first factor is widened so that the product is computed in 64 bits. At 5 bytes a record,
    // 1000 days of 100000 records give 500000000 bytes and pass the 512 MiB limit (536870912);
    // 1100 days give 550000000 and do not.
    if (const qint64 geschaetzt = qint64{o.tage} * o.proTag * 5; geschaetzt > kGroessteDatendatei)
        return zuGross(geschaetzt);
    const QByteArray bytes = verkehrErzeugen(o);
    // Busy weekdays spread above the mean: the estimate may fall a little short.
    if (bytes.size() > kGroessteDatendatei)
        return zuGross(bytes.size());
    // A short write counts as a failure: the callback succeeds only if the whole byte count was
    // accepted.
    if (!sicherSchreiben(a.position(0), [&bytes](QIODevice &d) { return d.write(bytes) == bytes.size(); }, &grund)) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(a.position(0), grund));
        return kNichtLesbar;
    }
    return kOk;
}

}  // namespace

Befehl befehlGenerate()
{
    return {"generate",
            {QStringLiteral("OUT [--seed S] [--days D] [--per-day M] [--bidirectional] [--runs R]"),
            QStringLiteral("             [--start YYYY-MM-DD]")},
            {QStringLiteral("writes a .TVD file of generated traffic; a file above"),
            QStringLiteral("512 MiB (D x M x 5 bytes), which no load would open, is"),
            QStringLiteral("bad usage")},
            {{"--seed"}, {"--days"}, {"--per-day"}, {"--bidirectional", false}, {"--runs"}, {"--start"}},
            {QStringLiteral("OUT")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
