/*
 * Checks the loading of one side of a comparison: a file is read, a callback may supply a filter,
 * and the result carries a status, the remaining rows and their origin. One table of cases covers
 * a whole file, a filtered one and three kinds of failure, with the files written to a temporary
 * directory first.
 */
#include "vergleichsseite_laden.h"

#include "kodieren.h"

#include "../core/test_hilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace tvd;
using Status = Vergleichsseitenladung::Status;

// Two days, 2007-11-19 and 2007-11-20, two "+" vehicles each.
QString zweiTage(const QTemporaryDir &dir)
{
    TvdSchreiber s;
    s.start(2007, 11, 19, 8, 0);
    s.messung(1, 50, 45);
    s.messung(2, 60, 55);
    s.start(2007, 11, 20, 8, 0);
    s.messung(1, 70, 65);
    s.messung(2, 80, 75);
    const QString pfad = dir.filePath(QStringLiteral("zwei.TVD"));
    QFile f(pfad);
    // EXPECT instead of ASSERT, as a fatal assertion needs a function that returns void. The file
    // is flushed and closed when f goes out of scope, before the test loads it.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.bytes());
    return pfad;
}

TEST(VergleichsseiteLaden, LiestFiltertUndNenntDatei_ZeitraumOderDenGrund)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString gut = zweiTage(dir);
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.TVD"));
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFE\x3B\x07\x08", 4) + "\x0F\x00");
    }
    using Filter = std::function<std::optional<FilterWerte>(const FilterWerte &)>;
    const Filter keiner = [](const FilterWerte &) { return std::nullopt; };
    // The callback gets the values of the loaded file and changes a copy, so it sets just what
    // differs. Starting at 00:00 keeps the whole second day.
    const Filter zweiterTag = [](const FilterWerte &geladen) {
        FilterWerte w = geladen;
        w.startdatum = QDate(2007, 11, 20);
        w.startzeit = QStringLiteral("00:00");
        return std::optional<FilterWerte>(w);
    };
    const Filter ungueltig = [](const FilterWerte &geladen) {
        FilterWerte w = geladen;
        w.vmin = QStringLiteral("abc");
        return std::optional<FilterWerte>(w);
    };
    // v1, von and bis are compared for Gelesen alone, so the failing cases leave them empty.
    const struct {
        const char *was;
        QString pfad;
        Filter filter;
        Status status;
        std::vector<int> v1;
        QDate von, bis;
    } faelle[] = {
        {"whole file", gut, keiner, Status::Gelesen, {50, 60, 70, 80}, QDate(2007, 11, 19), QDate(2007, 11, 20)},
        {"second day", gut, zweiterTag, Status::Gelesen, {70, 80}, QDate(2007, 11, 20), QDate(2007, 11, 20)},
        {"bad filter", gut, ungueltig, Status::FilterUngueltig, {}, {}, {}},
        {"missing", dir.filePath(QStringLiteral("fehlt.TVD")), keiner, Status::NichtLesbar, {}, {}, {}},
        {"invalid", kaputt, keiner, Status::Ungueltig, {}, {}, {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        const Vergleichsseitenladung l = vergleichsseiteLaden(fall.pfad, test::deutsch(), fall.filter);
        EXPECT_EQ(l.status, fall.status);
        if (fall.status == Status::NichtLesbar) {
            EXPECT_FALSE(l.grund.isEmpty());
        }
        if (fall.status != Status::Gelesen)
            continue;
        std::vector<int> v1;
        for (const Datensatz &d : l.auswertung.tabelle().zeilen())
            v1.push_back(d.v1);
        EXPECT_EQ(v1, fall.v1);
        EXPECT_EQ(l.herkunft.datei, fall.pfad);
        // The period is that of the filtered side: for the second day both ends are 20 November,
        // although the file starts on the 19th.
        EXPECT_EQ(l.herkunft.von, fall.von);
        EXPECT_EQ(l.herkunft.bis, fall.bis);
    }
}

}  // namespace
