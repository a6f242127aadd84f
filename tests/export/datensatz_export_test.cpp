/*
 * Checks the two text exports of a record table, which write tab-separated rows ending in CR LF to
 * a device. The full export gives the decoded text regardless of the current rows, while the
 * filtered export writes a heading and the rows the table holds now. inPuffer runs a writer on a
 * memory buffer so that the tests can compare bytes.
 */
#include "datensatz_export.h"

#include "../core/test_hilfen.h"
#include "texte.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace tvd;
using namespace tvd::test;

const int32_t kTag = tag(2007, 11, 21);

// One "+" and one "-" record, a third "+" one the filter drops.
std::vector<Datensatz> dreiDatensaetze()
{
    return {Datensatz::plus(kTag, minute(8, 17), 57, 49), Datensatz::minus(kTag, minute(8, 18), 44),
            Datensatz::plus(kTag + 1, minute(9, 0), 120, 110)};
}

// The writer has to report success, even for an empty table that writes nothing.
QByteArray inPuffer(const std::function<bool(QIODevice &)> &schreiber)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(schreiber(puffer));
    return puffer.data();
}

TEST(DatensatzExport, AlleDatensaetzeSindDerDekodierteTextWasDerFilterAuchLiess)
{
    Datentabelle t = tabelleAus(dreiDatensaetze(), true);
    // Cuts the rows down to the first one, as a filter would; the export below must still give all
    // three records.
    t.ersetzeZeilen({t.zeilen().front()});
    EXPECT_EQ(inPuffer([&](QIODevice &d) { return alleExportSchreiben(t, d); }),
              QByteArray("\t2007-11-21\t08:17\t57\t49\t+\r\n"
                         "\t2007-11-21\t08:18\t44\t\t-\r\n"
                         "\t2007-11-22\t09:00\t120\t110\t+\r\n"));
    EXPECT_EQ(inPuffer([&](QIODevice &d) { return alleExportSchreiben(Datentabelle(), d); }), QByteArray());
}

TEST(DatensatzExport, GefilterteDatensaetzeMitKopfUndEinemTabJeZelle)
{
    const StartfensterTexte texte = StartfensterTexte::anwenden(QStringLiteral("km/h"));
    struct Fall {
        bool bidirektional;
        QByteArray erwartet;
    };
    // A two-direction table gets a direction column, a one-direction table has the unit in its
    // headings and no sign. The "-" record leaves its V2 cell empty but keeps the tab, so the
    // columns stay aligned.
    const Fall faelle[] = {
        {true, "Datum\tZeit\tV1\tV2\tRtg.\t\r\n"
               "2007-11-21\t08:17\t57\t49\t+\t\r\n"
               "2007-11-21\t08:18\t44\t\t-\t\r\n"},
        {false, "Datum\tUhrzeit\tV1 (km/h)\tV2 (km/h)\t\r\n"
                "2007-11-21\t08:17\t57\t49\t\r\n"
                "2007-11-21\t08:18\t44\t\t\r\n"},
    };
    for (const Fall &f : faelle) {
        Datentabelle t = tabelleAus(dreiDatensaetze(), f.bidirektional);
        t.ersetzeZeilen({t.zeilen()[0], t.zeilen()[1]});
        const Spaltenkopf kopf = texte.spaltenkopf(f.bidirektional);
        EXPECT_EQ(inPuffer([&](QIODevice &d) { return gefilterteExportSchreiben(t, kopf, d); }), f.erwartet)
            << f.bidirektional;
    }
}

TEST(DatensatzExport, GrosseTabellenKommenGanzAnMitFortschrittAlleHundertZeilen)
{
    // More rows than fit one piece of the writer.
    std::vector<Datensatz> zeilen;
    QByteArray erwartet = "Datum\tUhrzeit\tV1 (mph)\tV2 (mph)\t\r\n";
    for (int i = 0; i < 5050; ++i) {
        // Each 1440 rows fill one day. The last row, i = 5049, is minute 729 of the fourth day, so
        // the dates end at 24 November and stay within the month.
        const int m = i % 1440;
        zeilen.push_back(Datensatz::plus(kTag + i / 1440, m, static_cast<uint8_t>(i % 256), 7));
        erwartet += QStringLiteral("2007-11-%1\t%2:%3\t%4\t7\t\r\n")
                        .arg(21 + i / 1440)
                        .arg(m / 60, 2, 10, QLatin1Char('0'))
                        .arg(m % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 256)
                        .toLatin1();
    }
    const Datentabelle t = tabelleAus(zeilen);
    std::vector<int> meldungen;
    const Spaltenkopf kopf = StartfensterTexte::anwenden(QStringLiteral("mph")).spaltenkopf(false);
    EXPECT_EQ(inPuffer([&](QIODevice &d) {
                  return gefilterteExportSchreiben(t, kopf, d, [&](int p) { meldungen.push_back(p); });
              }),
              erwartet);
    // Before rows 100, 200, ... 5000 of 5051 with the heading.
    ASSERT_EQ(meldungen.size(), 50u);
    // Percentages are rounded to the nearest: 100 × 100 ÷ 5051 = 1.98 gives 2, and 5000 × 100 ÷
    // 5051 = 98.99 gives 99. The last message is therefore not 100.
    EXPECT_EQ(meldungen.front(), 2);
    EXPECT_EQ(meldungen[24], 49);  // 2500 × 100 ÷ 5051 = 49,49
    EXPECT_EQ(meldungen.back(), 99);
}

TEST(DatensatzExport, EinScheiterndesGeraetHaeltDieSchreiberAn)
{
    const Datentabelle t = tabelleAus(dreiDatensaetze(), true);
    const Spaltenkopf kopf = StartfensterTexte::anwenden(QStringLiteral("km/h")).spaltenkopf(true);
    // A buffer opened just for reading refuses each write, so both writers have to return false.
    QBuffer nurLesen;
    nurLesen.open(QIODevice::ReadOnly);
    EXPECT_FALSE(alleExportSchreiben(t, nurLesen));
    EXPECT_FALSE(gefilterteExportSchreiben(t, kopf, nurLesen));
}

}  // namespace
