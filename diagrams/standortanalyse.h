#pragma once

#include "datensatz.h"
#include "entpacken.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tvd {

// The speed figures of one set of records (all of them, or one direction).
// Percentiles and the interpolated interval in hundredths of a speed unit,
// the standard deviation and means in tenths, shares in tenths of a percent,
// each rounded from the exact quotient with halves to even.
struct Geschwindigkeiten {
    int64_t anzahl = 0;
    std::optional<int64_t> vdZehntel;
    // The sample standard deviation of V1 (divisor N − 1), from N = 2.
    std::optional<int64_t> sdZehntel;
    // The whole speeds of the panel's rule, and V99.9 for the charts' axes.
    std::optional<int> v15, v50, v85, v95, v999, vmax;
    // Interpolated: a whole speed v stands for [v − 0.5, v + 0.5); with
    // t = p·N and v the smallest speed with C(v) ≥ t, Q(p) = v − 0.5 +
    // (t − C(v − 1)) / n(v). For p = 0.15, 0.5, 0.85, 0.95.
    std::optional<std::array<int64_t, 4>> perzentileHundertstel;
    // Q(p_lo) and Q(p_hi), p = 0.85 ∓ 1.96·√(0.85·0.15 / N) clipped to
    // 0 … 1; from N = kIntervallAbAnzahl. Never of zero width.
    std::optional<std::pair<int64_t, int64_t>> v85IntervallHundertstel;
    struct Ueberschreitung {
        int64_t anzahl = 0;
        std::optional<int64_t> anteilZehntel;
    };
    // V1 > A, V1 > A + 10, V1 > A + 20.
    std::array<Ueberschreitung, 3> ueberschreitung{};
    // The mean V1 of the vehicles above A.
    std::optional<int64_t> mittelUeberAZehntel;
};

// What the user says of the site before the report is made; remembered per
// data file.
struct Standortangaben {
    QString ort;            // street, place
    QString richtungPlus;   // the name of "+", e.g. "stadteinwärts"
    QString richtungMinus;  // the name of "−"
    enum class Modus { Unbekannt, Anzeige, Verdeckt };
    Modus modus = Modus::Unbekannt;  // the display during the measurement
    QString notiz;
    // Records with V1 above it are left out of every figure of the report.
    std::optional<int> plausibelBis;
    bool operator==(const Standortangaben &) const = default;
};

// The site report's figures: how fast traffic runs at the site and how sure
// that is, when it is worst, whether the display slows drivers down, and what
// in the file deserves a second look. Shares are in tenths of a percent and
// means in tenths of a speed unit, both rounded from the exact quotient with
// halves to even; nullopt where a figure does not exist (no records for it).
struct Standortanalyse {
    // The allowed speed A the figures were computed with.
    int64_t erlaubt = 0;

    int64_t anzahl = 0;
    // First and last moment of the table, minutes since 1970-01-01.
    std::optional<int64_t> von, bis;
    std::optional<int64_t> vdZehntel;
    std::optional<int> v15, v50, v85, v95, vmax;
    // The values at the ranks of a 95 % interval for V85; from N = 20 on.
    std::optional<std::pair<int, int>> v85Intervall;
    // N below 100: V85 and its interval rest on few vehicles.
    bool kleineStichprobe = true;

    // The same figures again with the standard deviation, the interpolated
    // percentiles and the exceedances; per direction ("+" first) only for a
    // file with both.
    Geschwindigkeiten alle;
    std::optional<std::array<Geschwindigkeiten, 2>> jeRichtung;
    // The records left out as implausible (V1 above plausibelBis).
    int64_t unplausibel = 0;
    // The distinct dates that hold a record.
    int64_t tageMitDaten = 0;

    // Of the vehicles above A (km/h only), by e = V1 − t − A with the
    // tolerance t = 3 up to 100 km/h and 3 % of V1 rounded up above: e ≤ 0,
    // 1–10, 11–15, 16–20, 21–25, 26–30, 31–40, 41–50, 51–60, 61–70, over 70.
    std::optional<std::array<int64_t, 11>> bussgeldklassen;

    // Complete days lie strictly between the first and the last record's date.
    struct Verkehrsmenge {
        int64_t vollstaendigeTage = 0;
        std::optional<int64_t> dtvZehntel, dtvWerktageZehntel, dtvWochenendeZehntel;
        struct Spitzenstunde {
            int stunde = 0;
            int64_t mittelZehntel = 0;  // records in that hour per complete day
        };
        std::optional<Spitzenstunde> spitzenstunde;
    };
    Verkehrsmenge verkehrsmenge;
    // How many Mondays … Sundays lie from the first to the last record's date.
    std::array<int, 7> tageJeWochentag{};

    // The 10 records with the highest V1: V1 descending, then date and time,
    // then file order.
    struct Spitze {
        int64_t zeitpunkt = 0;  // minutes since 1970-01-01
        int v1 = 0;
        std::optional<int> v2;  // none for a "−" record
        std::optional<bool> minus;  // none for a one-direction file
    };
    std::vector<Spitze> hoechste;

    // The 10 km/h band holding the most V1 values.
    struct Pace {
        int von = 0;
        int bis = 0;
        int64_t anzahl = 0;
        int64_t anteilZehntel = 0;
    };
    std::optional<Pace> pace;
    std::optional<int64_t> uebertretungZehntel;  // V1 > A

    // Over the records with a V2: the vehicles that approached the display.
    struct Wirkung {
        int64_t anzahl = 0;
        std::optional<int64_t> zuSchnellZehntel;         // V1 > A, of anzahl
        std::optional<int64_t> aufLimitZehntel;          // of the too fast: V2 <= A
        std::optional<int64_t> langsamerZehntel;         // of the too fast: V2 < V1
        std::optional<int64_t> reduktionZuSchnellZehntel;  // mean V1 - V2 of the too fast
        std::optional<int64_t> reduktionUebrigeZehntel;    // mean V1 - V2 of the others
        // Counts of V1 - V2 in the classes of kReduktionsklassen.
        std::array<int64_t, 7> klassen{};
        // aufLimitZehntel by the hour of the day of the record.
        std::array<std::optional<int64_t>, 24> aufLimitJeStundeZehntel{};
        // Of the too fast: V1 − V2 ≥ 3, beyond the radar's tolerance.
        std::optional<int64_t> langsamer3Zehntel;
        // The mean V1 − V2 of the too fast less that of the others, with a
        // 95 % interval from Welch's standard error and z = 1.96; from 2
        // records in each group.
        struct Nettoreduktion {
            int64_t wertZehntel = 0;
            std::pair<int64_t, int64_t> intervallZehntel{};
        };
        std::optional<Nettoreduktion> nettoreduktion;
        // Every date from the first to the last record with a V2; over a
        // span of kWirkungJeTagHoechstens days or more (a damaged file) only
        // the dates that hold records.
        struct Tag {
            int32_t tag = 0;  // days since 1970-01-01
            int64_t zuSchnell = 0;
            std::optional<int64_t> aufLimitZehntel;
        };
        std::vector<Tag> jeTag;
    };
    Wirkung wirkung;

    struct Zelle {
        int64_t anzahl = 0;
        std::optional<int> v85;  // from 10 records on
        std::optional<int64_t> uebertretungZehntel;
        int64_t ueberA20 = 0;  // V1 > A + 20
    };
    // [weekday, Monday first][hour of the day]
    std::array<std::array<Zelle, 24>, 7> wocheStunde{};

    // Over the whole file in file order, whatever the filter left.
    struct Luecke {
        int64_t von = 0;  // minutes since 1970-01-01
        int64_t bis = 0;
    };
    struct Ruecksprung {
        int lauf = 0;          // 1 = the file's first run
        int64_t datensatz = 0; // the record whose time lies before its predecessor's, 1 = the file's first
    };
    struct Datenqualitaet {
        std::vector<Messlauf> laeufe;
        std::vector<Luecke> luecken;
        std::vector<Ruecksprung> ruecksprunge;
        int64_t amAnschlag = 0;       // V1 = 255, the most the device stores
        int64_t v2UeberV1Plus20 = 0;  // V2 > V1 + 20
    };
    Datenqualitaet qualitaet;
};

// The classes of V1 - V2: up to -5, -4 to -1, 0, 1 to 4, 5 to 9, 10 to 14, from 15.
inline constexpr std::array<std::pair<int, int>, 7> kReduktionsklassen = {
    {{-255, -5}, {-4, -1}, {0, 0}, {1, 4}, {5, 9}, {10, 14}, {15, 255}}};

// The effect by day lists every date of a span shorter than this (ten years).
inline constexpr int32_t kWirkungJeTagHoechstens = 3653;
// A gap is a pause of more than this many minutes between consecutive records.
inline constexpr int64_t kLueckeAbMinuten = 120;
// Interval from this many records, no small-sample warning from this many.
inline constexpr int64_t kIntervallAbAnzahl = 20;
inline constexpr int64_t kKleineStichprobeBis = 100;
// A weekday-hour cell gets its V85 from this many records.
inline constexpr int64_t kZellenV85AbAnzahl = 10;

// The figures over the table (zeilen, the filter's result) and the allowed
// speed A; the data quality over the file's decoded records in file order
// and its runs.
Standortanalyse standortAnalysieren(const std::vector<Datensatz> &zeilen, int64_t erlaubt,
                                    const std::vector<Datensatz> &dekodiert, const std::vector<Messlauf> &laeufe);

// How the figures are taken.
struct Analyseoptionen {
    int64_t erlaubt = 0;       // A
    bool kmh = true;           // the fine classes exist in km/h only
    std::optional<int> plausibelBis;  // records above it are left out
};
Standortanalyse standortAnalysieren(const std::vector<Datensatz> &zeilen, const Analyseoptionen &optionen,
                                    const std::vector<Datensatz> &dekodiert, const std::vector<Messlauf> &laeufe);

// The data quality alone.
Standortanalyse::Datenqualitaet datenqualitaetPruefen(const std::vector<Datensatz> &dekodiert,
                                                      const std::vector<Messlauf> &laeufe);

// The ranks of the V85 interval for n records: max(1, ⌊m − h⌋) and
// min(n, ⌈m + h⌉) with m = 0.85 × n, h = 1.96 × √(n × 0.85 × 0.15).
std::pair<int64_t, int64_t> v85IntervallRaenge(int64_t n);

// Q(p) of the interpolated percentile (see Geschwindigkeiten) in hundredths,
// halves to even, from the V1 histogram of n > 0 records, with t = p·n taken
// in double precision; p is clipped to 0 … 1. Q(0) is the lower edge of the
// smallest speed held, Q(1) the upper edge of the largest.
int64_t interpoliertesPerzentilHundertstel(const std::array<int64_t, 256> &haeufigkeit, int64_t n, double p);
// The same over a weighted histogram, C(v) the cumulative weight and gesamt
// > 0 the sum of the weights; not rounded.
double gewichtetesPerzentilHundertstel(const std::array<double, 256> &gewichte, double gesamt, double p);

// The speed figures of one set of records from its V1 histogram and A.
Geschwindigkeiten geschwindigkeitenAus(const std::array<int64_t, 256> &haeufigkeit, int64_t a);

// V99.9 of n records by the panel's rank rule (rank round(0.999 n), at least 1).
int v999AusHaeufigkeit(const std::array<int64_t, 256> &haeufigkeit, int64_t n);
// Where a speed axis of the report ends: the next multiple of 10 above V99.9,
// so that one absurd reading does not squeeze every curve to the bottom.
int achsenobergrenze(int v999);

}  // namespace tvd
