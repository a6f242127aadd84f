#include "arbeitsmappe.h"

#include "../core/test_hilfen.h"
#include "verkehrsgenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

using namespace tvd;
using namespace tvd::test;

// What a window's worker relies on: progress from 0 to 100 that never goes
// back, and a stop (among the rows, or while the sheets are packed) that
// leaves the target as it was and nothing beside it.
TEST(Arbeitsmappe, FortschrittUndAbbruchFuerEinenArbeitsthread)
{
    // More rows than one piece between two looks at the stop.
    GeneratorOptionen o;
    o.tage = 28;
    o.proTag = 3000;
    o.bidirektional = true;
    ArbeitsmappeEingabe e;
    e.tabelle = tabelleAus(datensaetzeErzeugen(o), true);
    e.regional = deutsch();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("m.xlsx"));
    const auto inhalt = [&pfad] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("older contents");
    }
    const struct {
        const char *name;
        int haltAb;  // the progress from which the stop is asked; above 100: never
    } faelle[] = {{"stopped among the rows", 6}, {"stopped while packing", 50}, {"written whole", 101}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        std::atomic<bool> halt{false};
        std::vector<int> gemeldet;
        const Arbeitsmappenergebnis r = arbeitsmappeSchreiben(
            pfad, e,
            [&](int p) {
                gemeldet.push_back(p);
                if (p >= f.haltAb)
                    halt = true;
            },
            &halt);
        ASSERT_FALSE(gemeldet.empty());
        EXPECT_EQ(gemeldet.front(), 0);
        EXPECT_TRUE(std::is_sorted(gemeldet.begin(), gemeldet.end()));
        EXPECT_EQ(std::adjacent_find(gemeldet.begin(), gemeldet.end()), gemeldet.end()) << "a percentage told twice";
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("m.xlsx")});
        if (f.haltAb > 100) {
            EXPECT_EQ(r.ausgang, Arbeitsmappenausgang::Geschrieben) << r.grund.toStdString();
            EXPECT_EQ(gemeldet.back(), 100);
            EXPECT_TRUE(inhalt().startsWith("PK\x03\x04"));
        } else {
            EXPECT_EQ(r.ausgang, Arbeitsmappenausgang::Abgebrochen);
            EXPECT_TRUE(r.grund.isEmpty());
            EXPECT_LT(gemeldet.back(), 100);
            EXPECT_EQ(inhalt(), QByteArray("older contents"));
        }
    }
}

}  // namespace
