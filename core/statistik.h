#pragma once

#include "entpacken.h"
#include "zaehlung.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tvd {

class Datentabelle;
class Regional;
struct StartfensterTexte;

// The captions of the statistics panel. A label left nullopt keeps its text
// (its step failed).
struct StatistikErgebnis {
    std::optional<QString> anzdFzge;
    std::optional<QString> vd;
    std::optional<QString> v85;
    std::optional<QString> vmax;
    std::optional<QString> vred;
    std::optional<QString> vuebertretung;
    int beeps = 0;
    bool gefragt = false;  // the large-table question was asked
    // How many records have each V1, when the run computed (not for the empty
    // table or a declined question): Vx and the speeding share can be read
    // again from it for another x or allowed speed.
    std::optional<std::array<int64_t, 256>> haeufigkeit;
};

// The answer to the large-table question: true for Yes.
using GrosseTabelleFrage = std::function<bool()>;

// The large-table question is asked above this many records; ten million
// take about five seconds to count, far less than the question's minute.
inline constexpr int kFrageUeberAnzahl = 10'000'000;

// The x-percentile rank of N records: x ÷ 100 × N in double precision, rounded
// with halves to even, 0 raised to 1. May lie outside 1..N.
int64_t perzentilRang(int x, int64_t n);

// Vx from the V1 histogram of n records: nullopt when the rank of x lies
// outside 1..n.
std::optional<int> vxAusHaeufigkeit(const std::array<int64_t, 256> &haeufigkeit, int64_t n, int x);

// The speeding share in whole percent: records with V1 above erlaubt.
int64_t uebertretungAusHaeufigkeit(const std::array<int64_t, 256> &haeufigkeit, int64_t n, int64_t erlaubt);

// The panel from counted records; counts nothing itself.
StatistikErgebnis statistikAusZaehlung(const Zaehlung &z, int x, const QString &verlaubt, const Regional &regional);

// Computes the panel from the table and leaves the table in date-and-time order.
StatistikErgebnis Statistik(Datentabelle &tabelle, int x, const QString &verlaubt, const Regional &regional,
                            const GrosseTabelleFrage &frage, const Fortschritt &fortschritt = {});

// A change of the percentage box.
struct ProzentAenderung {
    int16_t x = 85;                  // the new x, or the old one when the text is no number
    bool bereichsmeldung = false;    // "Wert muss zwischen 1 und 99 liegen!"
    QString d1Titel;
    QString d6Titel;
    QString legV85;
};

ProzentAenderung VProzentBox_Change(const QString &text, int16_t altesX, const Regional &regional,
                                    const StartfensterTexte &texte);

}  // namespace tvd
