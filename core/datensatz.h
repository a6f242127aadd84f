#pragma once

#include <cstdint>

namespace tvd {

// One vehicle, packed into 8 bytes: the day number, the minute of the day with
// the direction and the removal mark in its top bits, V1 and V2.
struct Datensatz {
    int32_t tag = 0;        // days since 1970-01-01
    uint16_t zeitbits = 0;  // bits 0..10 minute of day, bit 14 removal mark, bit 15 "-" direction
    uint8_t v1 = 0;
    uint8_t v2 = 0;         // meaningless for the "-" direction

    static constexpr uint16_t kMinus = 0x8000;
    static constexpr uint16_t kMarke = 0x4000;
    static constexpr uint16_t kMinutenMaske = 0x07FF;

    static constexpr Datensatz plus(int32_t tag, int minute, uint8_t v1, uint8_t v2) noexcept
    {
        return {tag, static_cast<uint16_t>(minute), v1, v2};
    }
    static constexpr Datensatz minus(int32_t tag, int minute, uint8_t v1) noexcept
    {
        return {tag, static_cast<uint16_t>(minute | kMinus), v1, 0};
    }

    constexpr int minute() const noexcept { return zeitbits & kMinutenMaske; }
    constexpr bool istMinus() const noexcept { return (zeitbits & kMinus) != 0; }
    constexpr bool hatV2() const noexcept { return !istMinus(); }
    constexpr bool markiert() const noexcept { return (zeitbits & kMarke) != 0; }
    // Date and time as one ascending key; marked rows sort after every real date,
    // as the removal mark "9" in a date cell does.
    constexpr int64_t zeitschluessel() const noexcept
    {
        return (markiert() ? (int64_t{1} << 62) : 0) + int64_t{tag} * 1440 + minute();
    }

    friend constexpr bool operator==(const Datensatz &a, const Datensatz &b) noexcept
    {
        return a.tag == b.tag && a.zeitbits == b.zeitbits && a.v1 == b.v1 && (a.istMinus() || a.v2 == b.v2);
    }
};

static_assert(sizeof(Datensatz) == 8, "a record must stay small: tables reach ten million rows");

}  // namespace tvd
