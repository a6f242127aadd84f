#pragma once

#include "datensatz.h"
#include "datentabelle.h"
#include "entpacken.h"
#include "regional.h"
#include "tabelle_laden.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

// Lets GoogleTest print QStrings and QByteArrays readably in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QByteArray &b, std::ostream *os);
QT_END_NAMESPACE

namespace tvd {
void PrintTo(const Datensatz &d, std::ostream *os);
}

namespace tvd::test {

// One raw 5-byte record of a .TVD file.
using Roh = std::array<uint8_t, 5>;

// The bytes of a file made of these records, in this order.
QByteArray tvdDatei(std::initializer_list<Roh> records);

// Pinned regional settings: the system locale is "C" on a build machine.
Regional deutsch();
Regional englisch();

// Day number of a calendar date and minute of the day, for building records.
int32_t tag(int jahr, int monat, int t);
constexpr int minute(int stunde, int min) { return stunde * 60 + min; }

// What the main window does with a file: decode, then load the table.
Datentabelle tabelleAusDatei(const QByteArray &datei);
// A table as if these records had been decoded from a file, in this order.
Datentabelle tabelleAus(const std::vector<Datensatz> &datensaetze, bool bidirektional = false);

// The rows as "date time V1 V2[ direction]" texts built from the cell texts.
QStringList zeilenTexte(const Datentabelle &tabelle);

// The decoded text of the file as the decoder defines it.
QByteArray dekodiert(const QByteArray &datei);

// Runs with the English translator installed (needs a QCoreApplication, which
// is created once); German is installed again afterwards.
class EnglischTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

void qtAnwendungSicherstellen();

}  // namespace tvd::test
