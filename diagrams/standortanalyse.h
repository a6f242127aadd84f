#pragma once

#include "datensatz.h"
#include "entpacken.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tvd {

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
    };
    Wirkung wirkung;

    struct Zelle {
        int64_t anzahl = 0;
        std::optional<int> v85;  // from 10 records on
        std::optional<int64_t> uebertretungZehntel;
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

// The data quality alone.
Standortanalyse::Datenqualitaet datenqualitaetPruefen(const std::vector<Datensatz> &dekodiert,
                                                      const std::vector<Messlauf> &laeufe);

// The ranks of the V85 interval for n records: max(1, ⌊m − h⌋) and
// min(n, ⌈m + h⌉) with m = 0.85 × n, h = 1.96 × √(n × 0.85 × 0.15).
std::pair<int64_t, int64_t> v85IntervallRaenge(int64_t n);

}  // namespace tvd
