/*
 * Takes tests from raw bytes or ready-made records to a loaded table, and back to readable text.
 * File bytes are decoded first, whereas given records enter the table directly; both ways set the
 * direction flag, hand over the records and finish with rtf_to_grid. The language fixture changes
 * state shared by the whole process and so restores German.
 */
#include "test_hilfen.h"

#include "kalender.h"
#include "sprache.h"

#include <QCoreApplication>
#include <QLocale>

// GoogleTest looks for PrintTo in the namespace of the type, which these macros open if Qt was
// built with one.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

void PrintTo(const QByteArray &b, std::ostream *os)
{
    // Control characters matter in the decoded text: show TAB, CR and LF.
    *os << '"';
    for (const char c : b) {
        if (c == '\t')
            *os << "\\t";
        else if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else
            *os << c;
    }
    *os << '"';
}
QT_END_NAMESPACE

namespace tvd {
void PrintTo(const Datensatz &d, std::ostream *os)
{
    // The buffers have no room for a terminator, so the lengths are given when the strings are
    // made.
    char datum[10];
    char zeit[5];
    datumSchreiben(datum, d.tag);
    zeitSchreiben(zeit, d.minute());
    *os << std::string(datum, 10) << ' ' << std::string(zeit, 5) << " V1=" << int{d.v1};
    if (d.hatV2())
        *os << " V2=" << int{d.v2};
    *os << (d.istMinus() ? " -" : " +") << (d.markiert() ? " marked" : "");
}
}  // namespace tvd

namespace tvd::test {

QByteArray tvdDatei(std::initializer_list<Roh> records)
{
    QByteArray bytes;
    for (const Roh &r : records)
        bytes.append(reinterpret_cast<const char *>(r.data()), static_cast<qsizetype>(r.size()));
    return bytes;
}

Regional deutsch()
{
    return Regional(QLocale(QLocale::German, QLocale::Germany));
}

Regional englisch()
{
    return Regional(QLocale(QLocale::English, QLocale::UnitedStates));
}

int32_t tag(int jahr, int monat, int t)
{
    return tagesnummer(jahr, monat, t);
}

Datentabelle tabelleAusDatei(const QByteArray &datei)
{
    EntpackErgebnis e = entpacken(datei);
    Datentabelle t;
    t.setBidirektional(e.bidirektional);
    t.setDekodiert(std::move(e.datensaetze), e.nachDatumZeit);
    rtf_to_grid(t);
    return t;
}

Datentabelle tabelleAus(const std::vector<Datensatz> &datensaetze, bool bidirektional)
{
    Datentabelle t;
    t.setBidirektional(bidirektional);
    t.setDekodiert(datensaetze);
    rtf_to_grid(t);
    return t;
}

QStringList zeilenTexte(const Datentabelle &tabelle)
{
    QStringList zeilen;
    // Data rows count from 1, columns from 0.
    for (int z = 1; z <= tabelle.anzahl(); ++z) {
        QStringList zellen;
        for (int s = 0; s < tabelle.spaltenanzahl(); ++s)
            zellen << tabelle.zelle(z, s);
        zeilen << zellen.join(QLatin1Char(' '));
    }
    return zeilen;
}

QByteArray dekodiert(const QByteArray &datei)
{
    return dekodierterText(entpacken(datei).datensaetze);
}

void qtAnwendungSicherstellen()
{
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both must be
    // static.
    static int argc = 1;
    static char name[] = "tvd_core_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

void EnglischTest::SetUp()
{
    qtAnwendungSicherstellen();
    ASSERT_TRUE(spracheInstallieren(QStringLiteral("EN")));
}

void EnglischTest::TearDown()
{
    // Runs even if SetUp failed, so later tests find German.
    spracheInstallieren(QStringLiteral("DE"));
}

}  // namespace tvd::test
