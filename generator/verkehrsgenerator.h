#pragma once

#include "datensatz.h"

#include <QByteArray>
#include <QDate>
#include <QtGlobal>
#include <vector>

namespace tvd {

// What the traffic generator makes: a site watched for a number of whole days,
// split into measurement runs.
struct GeneratorOptionen {
    quint64 seed = 1;
    int tage = 7;                   // whole days from start 00:00
    int proTag = 2000;              // mean vehicles on a working day
    bool bidirektional = false;
    int laeufe = 1;                 // runs; each after the first begins after a short gap
    QDate start = QDate(2026, 3, 2);
    int limit = 50;                 // speed limit that V1 spreads around
    double minusAnteil = 0.5;       // share of "-" vehicles when bidirectional
    qsizetype hoechstens = 0;       // > 0: stop after this many vehicles (exact sizes for benchmarks)
};

// The vehicles in file order, without the start records.
std::vector<Datensatz> datensaetzeErzeugen(const GeneratorOptionen &o);

// A .TVD file of that traffic: a start record at the beginning of every run
// (a run longer than the 16-bit minute offset reaches gets further start
// records). Dates outside the device's years 1930..2029 cannot be written and
// are left out.
QByteArray verkehrErzeugen(const GeneratorOptionen &o);

}  // namespace tvd
