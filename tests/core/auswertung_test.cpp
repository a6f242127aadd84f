#include "auswertung.h"

#include "kodieren.h"
#include "test_hilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace tvd {
namespace {

using test::deutsch;

class AuswertungTest : public ::testing::Test
{
protected:
    // 2007-11-19 (a Monday) 08:20 to 08:23: V1 50, 60, 70, 80 and V2 5 lower;
    // a second day with one record when zweiterTag.
    QString datei(const QString &name, bool zweiterTag = false)
    {
        // The offsets count minutes from the start record: 08:15 plus 5 to 8 gives 08:20 to 08:23.
        TvdSchreiber s;
        s.start(2007, 11, 19, 8, 15);
        for (int i = 0; i < 4; ++i)
            s.messung(5 + i, static_cast<uint8_t>(50 + 10 * i), static_cast<uint8_t>(45 + 10 * i));
        if (zweiterTag) {
            s.start(2007, 11, 20, 9, 0);
            s.messung(1, 90, 80);
        }
        return schreiben(name, s.bytes());
    }
    QString schreiben(const QString &name, const QByteArray &bytes)
    {
        const QString pfad = m_dir.filePath(name);
        // f is flushed and closed when it goes out of scope on return, so the caller can open the
        // path at once.
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }
    void laden(const QString &pfad)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on
        // with whatever state m_a has.
        ASSERT_EQ(m_a.dateiEntpacken(pfad).status, Entpackbericht::Status::Gelesen);
        m_a.tabelleLaden();
        m_a.statistikBerechnen([] { return true; });
    }

    // Declared before m_a and so destroyed after it: the folder and its files outlast the object
    // that reads them.
    QTemporaryDir m_dir;
    Auswertung m_a{deutsch()};
};

TEST_F(AuswertungTest, LadenFuelltTabelleZeitraumUndStatistik)
{
    const QString pfad = datei(QStringLiteral("vier.TVD"));
    const Entpackbericht e = m_a.dateiEntpacken(pfad);
    EXPECT_EQ(e.status, Entpackbericht::Status::Gelesen);
    ASSERT_EQ(e.laeufe.size(), 1u);
    EXPECT_EQ(e.laeufe[0].anzahl, 4);
    EXPECT_EQ(m_a.datei(), pfad);

    const Zeitraum &z = m_a.tabelleLaden();
    // The period begins with the first measurement, not with the start record at 08:15.
    EXPECT_EQ(z.startzeit, QStringLiteral("08:20"));
    EXPECT_EQ(m_a.filterwerte().startdatum, QDate(2007, 11, 19));
    EXPECT_EQ(m_a.filterwerte().endzeit, QStringLiteral("08:23"));

    m_a.statistikBerechnen([] { return true; });
    const Statistikanzeige &s = m_a.statistik();
    // The V1 sum of 260 over four records gives the mean 65,0, and V2 is 5 lower in each, hence
    // 5,0. Comparing lists shows all six figures in one failure.
    EXPECT_EQ((QStringList{s.anzahl, s.vd, s.vx, s.vmax, s.vred, s.uebertretung}),
              (QStringList{"4", "65,0", "70", "80", "5,0", "0"}));
}

// Only regular files up to the limit are read: a pipe would block, a device
// or a huge file would exhaust memory. Each is refused with a sentence naming
// the file and, for size, the limit; a missing file stays a plain failure.
TEST_F(AuswertungTest, NurGewoehnlicheDateienBisZurGrenzeWerdenGelesen)
{
    const QString fifo = m_dir.filePath(QStringLiteral("rohr.TVD"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The file starts out as a readable one with four records and is then stretched, so its size
    // is the one reason left to refuse it.
    const auto duenn = [this](const char *name, qint64 groesse) {
        const QString pfad = datei(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.resize(groesse));  // sparse: no disk space taken
        return pfad;
    };
    const QString keine = QStringLiteral("keine gewöhnliche Datei");
    const struct {
        QString pfad;
        bool abgelehnt;
        QString grund;
    } faelle[] = {
        {fifo, true, keine},
        {QStringLiteral("/dev/zero"), true, keine},
        {m_dir.path(), true, keine},
        {duenn("gross.TVD", kGroessteDatendatei + 1), true, QStringLiteral("größer als 512 MiB")},
        {m_dir.filePath(QStringLiteral("fehlt.TVD")), false, QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        // A good file is loaded before each case, so hatDatei() turning false shows that the
        // refusal also dropped the file held before.
        laden(datei(QStringLiteral("vier.TVD")));
        const Entpackbericht e = m_a.dateiEntpacken(f.pfad);
        EXPECT_EQ(e.status, Entpackbericht::Status::NichtLesbar);
        EXPECT_EQ(e.abgelehnt, f.abgelehnt);
        if (f.abgelehnt) {
            EXPECT_TRUE(e.grund.contains(f.grund)) << e.grund.toStdString();
            EXPECT_TRUE(e.grund.contains(QDir::toNativeSeparators(f.pfad))) << e.grund.toStdString();
        }
        EXPECT_FALSE(m_a.hatDatei());
    }
}

TEST_F(AuswertungTest, UnlesbareUndUngueltigeDateienHinterlassenKeineDatei)
{
    laden(datei(QStringLiteral("vier.TVD")));
    const struct {
        QString pfad;
        Entpackbericht::Status status;
    } faelle[] = {
        {m_dir.filePath(QStringLiteral("fehlt.TVD")), Entpackbericht::Status::NichtLesbar},
        {m_dir.path(), Entpackbericht::Status::NichtLesbar},  // a folder
        {schreiben(QStringLiteral("text.TVD"), "kein Messgeraet"), Entpackbericht::Status::Ungueltig},
        {schreiben(QStringLiteral("leer.TVD"), QByteArray()), Entpackbericht::Status::Ungueltig},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        laden(datei(QStringLiteral("vier.TVD")));
        const Entpackbericht e = m_a.dateiEntpacken(f.pfad);
        EXPECT_EQ(e.status, f.status);
        // A reason comes with NichtLesbar only; an Ungueltig file could be read but has no valid
        // content, and its grund stays empty.
        EXPECT_EQ(e.grund.isEmpty(), f.status != Entpackbericht::Status::NichtLesbar);
        EXPECT_FALSE(m_a.hatDatei());
        // Loading after the failed unpacking must clear the four earlier rows, and the statistics
        // then count 0 instead of keeping 4.
        m_a.tabelleLaden();
        EXPECT_TRUE(m_a.tabelle().istLeer());
        m_a.statistikBerechnen([] { return true; });
        EXPECT_EQ(m_a.statistik().anzahl, QStringLiteral("0"));
    }
}

// Counting a file as it is decoded gives the panel, the runs and the report
// that the full load sequence gives, and leaves no table.
TEST_F(AuswertungTest, ZaehlenGibtDieStatistikDesGanzenLadens)
{
    // Both directions, every speed, a run that goes back in time; more bytes
    // than the counting reads at once, with a run across that border.
    TvdSchreiber viele;
    viele.start(2007, 11, 19, 0, 0);
    uint32_t zufall = 12345;
    for (int i = 0; i < 40000; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        const auto v1 = static_cast<uint8_t>(zufall >> 24);
        viele.messung(i / 40, v1, static_cast<uint8_t>(v1 / 2 + (zufall >> 20) % 8), (zufall >> 16) % 3 == 0);
        if (i == 16000)
            viele.start(2007, 11, 18, 12, 0);
    }
    QByteArray cut = viele.bytes();
    cut += QByteArray("\x00\x01\x02", 3);
    TvdSchreiber ende;
    ende.start(2007, 11, 19, 8, 0);
    ende.messung(3, 200, 190);
    ende.endmarke();
    ende.messung(4, 10, 5);  // beyond the end mark
    const struct {
        const char *name;
        QByteArray bytes;
        int x;
        const char *erlaubt;
    } faelle[] = {
        {"viele.TVD", viele.bytes(), 85, "50"},
        {"abgeschnitten.TVD", cut, 15, "x"},
        {"endmarke.TVD", ende.bytes(), 99, "100"},
        {"nurStart.TVD", test::tvdDatei({{0xFE, 0x7B, 0x07, 0x08, 0x0F}, {0xFE, 0x7B, 0x07, 0x08, 0x0F}}), 85, "50"},
        {"leer.TVD", QByteArray(), 85, "50"},
        {"ungueltig.TVD", QByteArray("kein TVD"), 85, "50"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = schreiben(QString::fromLatin1(f.name), f.bytes);
        Auswertung voll{deutsch()}, gezaehlt{deutsch()};
        for (Auswertung *a : {&voll, &gezaehlt}) {
            a->setX(static_cast<int16_t>(f.x));
            a->setVerlaubt(QString::fromLatin1(f.erlaubt));
        }
        const Entpackbericht v = voll.dateiEntpacken(pfad);
        if (v.status == Entpackbericht::Status::Gelesen) {
            voll.tabelleLaden();
            voll.statistikBerechnen([] { return true; });
        }
        const Entpackbericht g = gezaehlt.dateiZaehlen(pfad);
        EXPECT_EQ(g.status, v.status);
        EXPECT_EQ(g.leer, v.leer);
        EXPECT_EQ(g.restBytes, v.restBytes);
        const auto panel = [](const Auswertung &a) {
            const Statistikanzeige &st = a.statistik();
            return QStringList{st.anzahl, st.vd, st.vx, st.vmax, st.vred, st.uebertretung}.join(QLatin1Char(' '));
        };
        EXPECT_EQ(panel(gezaehlt), panel(voll));
        EXPECT_EQ(laufliste(gezaehlt.laeufe(), deutsch()), laufliste(voll.laeufe(), deutsch()));
        EXPECT_EQ(gezaehlt.hatDatei(), voll.hatDatei());
        EXPECT_EQ(gezaehlt.tabelle().anzahl(), 0);
        // The counts serve another x as the table's do.
        gezaehlt.setX(50);
        voll.setX(50);
        EXPECT_EQ(gezaehlt.statistik().vx, voll.statistik().vx);
    }
}

TEST_F(AuswertungTest, XUndErlaubteGeschwindigkeitWirkenSofort)
{
    // setX and setVerlaubt update the shown figure themselves; statistikBerechnen is not called
    // again in this test.
    laden(datei(QStringLiteral("vier.TVD")));
    m_a.setX(90);  // rank 3.6 of four: the fourth
    EXPECT_EQ(m_a.statistik().vx, QStringLiteral("80"));
    m_a.setX(10);  // rank 0.4 is raised to 1
    EXPECT_EQ(m_a.statistik().vx, QStringLiteral("50"));
    m_a.setX(150);  // no such rank: nothing to show
    EXPECT_EQ(m_a.statistik().vx, QString());

    // Two of the four V1 values, 70 and 80, lie above 65: 50 percent.
    m_a.setVerlaubt(QStringLiteral("65"));
    EXPECT_EQ(m_a.statistik().uebertretung, QStringLiteral("50"));
    m_a.setVerlaubt(QStringLiteral("69,5"));  // 70 after rounding halves to even
    // A V1 equal to the limit is no violation: at 70 only the 80 counts, one of four.
    EXPECT_EQ(m_a.statistik().uebertretung, QStringLiteral("25"));
    m_a.setVerlaubt(QStringLiteral("frei"));
    EXPECT_EQ(m_a.statistik().uebertretung, QString());
    // The other figures stay.
    EXPECT_EQ(m_a.statistik().vmax, QStringLiteral("80"));
}

// Every change of the table is told once and counted once; steps that leave
// the table as it was tell nothing.
TEST_F(AuswertungTest, JedeTabellenaenderungEinmalGemeldet)
{
    // Two runs, the later day first: the rows come out of date order.
    TvdSchreiber s;
    s.start(2007, 11, 20, 9, 0);
    s.messung(1, 90, 80);
    s.start(2007, 11, 19, 8, 15);
    s.messung(5, 50, 45);
    s.messung(6, 60, 55);
    const QString pfad = schreiben(QStringLiteral("umgekehrt.TVD"), s.bytes());

    std::vector<Tabellenaenderung> gemeldet;
    m_a.setTabellenbeobachter([&](Tabellenaenderung art) { gemeldet.push_back(art); });
    const auto statistik = [this] { m_a.statistikBerechnen([] { return true; }); };
    // Starts from the current filter values, so vmin is the one field that differs.
    const auto filtern = [this](const char *vmin) {
        FilterWerte w = m_a.filterwerte();
        w.vmin = QString::fromUtf8(vmin);
        m_a.filtern(w);
    };
    using A = Tabellenaenderung;
    // The steps build on each other and cannot be reordered: the first statistics run sorts the
    // rows, which leaves the second nothing to report, and neuLaden puts them back in file order
    // so that the next sort has work again.
    const struct {
        const char *schritt;
        std::function<void()> tun;
        std::vector<A> erwartet;
    } faelle[] = {
        {"entpacken", [&] { m_a.dateiEntpacken(pfad); }, {}},
        {"laden", [&] { m_a.tabelleLaden(); }, {A::Zeilen}},
        {"statistikOrdnet", statistik, {A::Reihenfolge}},
        {"statistikGeordnet", statistik, {}},
        {"filterUngueltig", [&] { filtern("abc"); }, {}},
        {"filter", [&] { filtern("55"); }, {A::Zeilen}},
        {"neuLaden", [&] { m_a.neuLaden(); }, {A::Zeilen}},
        {"sortieren", [&] { m_a.tabelleNachDatumZeitSortieren(); }, {A::Reihenfolge}},
        {"nochmalSortieren", [&] { m_a.tabelleNachDatumZeitSortieren(); }, {}},
    };
    for (const auto &f : faelle) {
        gemeldet.clear();
        const uint64_t vorher = m_a.tabellenstand();
        f.tun();
        EXPECT_EQ(gemeldet, f.erwartet) << f.schritt;
        EXPECT_EQ(m_a.tabellenstand() - vorher, f.erwartet.size()) << f.schritt;
    }
    EXPECT_EQ(m_a.tabelle().anzahl(), 3);
}

// Each setter writes its own diagram's slot; numbers without an interval or a
// 3D view change nothing.
// Work on a copy leaves the original as it was until the copy is taken over;
// then the original has the copy's table and figures, told once, and its own
// x and allowed speed, for which Vx and the share are read again.
TEST_F(AuswertungTest, ArbeitskopieAendertNichtsBisZurUebernahme)
{
    laden(datei(QStringLiteral("vier.TVD"), true));
    std::vector<Tabellenaenderung> gemeldet;
    m_a.setTabellenbeobachter([&](Tabellenaenderung art) { gemeldet.push_back(art); });
    const uint64_t stand = m_a.tabellenstand();
    const Datensatz *zeilen = m_a.tabelle().zeilen().data();

    Auswertung kopie = m_a.arbeitskopie();
    EXPECT_EQ(kopie.tabelle().zeilen().data(), zeilen);  // shared, not copied
    FilterWerte w = m_a.filterwerte();
    w.vmin = QStringLiteral("60");
    ASSERT_FALSE(kopie.filtern(w).ungueltig);
    kopie.statistikBerechnen([] { return true; });
    EXPECT_EQ(kopie.tabelle().anzahl(), 4);
    EXPECT_EQ(kopie.angewandteFilter(), std::vector<FilterWerte>{w});
    EXPECT_TRUE(m_a.angewandteFilter().empty());
    EXPECT_EQ(m_a.tabelle().anzahl(), 5);
    EXPECT_EQ(m_a.tabelle().zeilen().data(), zeilen);
    EXPECT_EQ(m_a.statistik().anzahl, QStringLiteral("5"));
    EXPECT_TRUE(gemeldet.empty());
    EXPECT_EQ(m_a.tabellenstand(), stand);

    // Meanwhile the window took other filter values, x and allowed speed.
    FilterWerte spaeter = w;
    spaeter.vmin = QStringLiteral("70");
    m_a.setFilterwerte(spaeter);
    m_a.setX(50);
    m_a.setVerlaubt(QStringLiteral("75"));
    m_a.uebernehmen(std::move(kopie));
    EXPECT_EQ(gemeldet, std::vector<Tabellenaenderung>{Tabellenaenderung::Zeilen});
    EXPECT_EQ(m_a.tabellenstand(), stand + 1);
    EXPECT_EQ(m_a.tabelle().anzahl(), 4);
    EXPECT_EQ(m_a.angewandteFilter(), std::vector<FilterWerte>{w});
    EXPECT_EQ(m_a.filterwerte().vmin, QStringLiteral("70"));
    EXPECT_EQ(m_a.statistik().anzahl, QStringLiteral("4"));
    EXPECT_EQ(m_a.statistik().vd, QStringLiteral("75,0"));
    EXPECT_EQ(m_a.x(), 50);
    EXPECT_EQ(m_a.statistik().vx, QStringLiteral("70"));            // rank 2 of 60, 70, 80, 90
    EXPECT_EQ(m_a.statistik().uebertretung, QStringLiteral("50"));  // 80 and 90 above 75

    // A copy that changed nothing tells nothing.
    Auswertung unveraendert = m_a.arbeitskopie();
    m_a.uebernehmen(std::move(unveraendert));
    EXPECT_EQ(gemeldet.size(), 1u);
}

// Each setter writes its own diagram's slot; numbers without an interval or a
// 3D view change nothing.
TEST_F(AuswertungTest, DiagrammvorgabenNurFuerIhrDiagramm)
{
    Diagrammvorgaben erwartet;
    // The loop runs past both ends: 0 and 6 fit neither setter, and 5 has a 3D view but no
    // interval.
    for (int n = 0; n <= 6; ++n) {
        m_a.setIntervall(n, QString::number(n));
        m_a.setDreiD(n, true);
        if (n >= 1 && n <= 4)
            erwartet.intervalle[static_cast<size_t>(n - 1)] = QString::number(n);
        if (n >= 1 && n <= 5)
            erwartet.dreiD[static_cast<size_t>(n - 1)] = true;
        EXPECT_EQ(m_a.diagrammvorgaben(), erwartet) << n;
    }
    m_a.setDiagrammkopf(QStringLiteral("Hauptstraße"));
    EXPECT_EQ(m_a.diagrammvorgaben().kopf, QStringLiteral("Hauptstraße"));
    EXPECT_EQ(m_a.diagrammvorgaben().intervalle, erwartet.intervalle);
}

TEST_F(AuswertungTest, NachDemFilterGiltXErstMitDerNaechstenStatistik)
{
    laden(datei(QStringLiteral("zwei.TVD"), true));
    FilterWerte w = m_a.filterwerte();
    w.enddatum = QDate(2007, 11, 19);
    w.endzeit = QStringLiteral("23:59");
    ASSERT_FALSE(m_a.filtern(w).ungueltig);
    EXPECT_EQ(m_a.tabelle().anzahl(), 4);
    // Filtering again runs on what is left: both filters are named, the same
    // one twice only once.
    FilterWerte schneller = w;
    schneller.vmin = QStringLiteral("60");
    ASSERT_FALSE(m_a.filtern(schneller).ungueltig);
    ASSERT_FALSE(m_a.filtern(schneller).ungueltig);
    EXPECT_EQ(m_a.angewandteFilter(), (std::vector<FilterWerte>{w, schneller}));
    ASSERT_FALSE(m_a.filtern(w).ungueltig);
    EXPECT_EQ(m_a.tabelle().anzahl(), 3);
    // The panel still shows the five records; an x for them would be wrong.
    m_a.setX(50);
    EXPECT_EQ(m_a.statistik().vx, QString());
    m_a.statistikBerechnen([] { return true; });
    EXPECT_EQ(m_a.statistik().vx, QStringLiteral("70"));

    const auto z = m_a.neuLaden();
    ASSERT_TRUE(z);
    EXPECT_EQ(m_a.tabelle().anzahl(), 5);
    EXPECT_TRUE(m_a.angewandteFilter().empty());
    EXPECT_EQ(m_a.filterwerte().enddatum, QDate(2007, 11, 20));
    EXPECT_EQ(m_a.filterwerte().endzeit, QStringLiteral("09:01"));
}

}  // namespace
}  // namespace tvd
