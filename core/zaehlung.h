#pragma once

#include "datensatz.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tvd {

// What the statistics panel is read from: how many records have each V1, and
// the sums of the records with a V2. Four histograms in turn, because
// neighbouring vehicles mostly share a speed and would otherwise wait on the
// same counter; no branch on the direction, which alternates in a file of both.
struct Zaehlung {
    std::array<std::array<int64_t, 256>, 4> teil{};
    int64_t n = 0;
    int64_t s1r = 0;  // V1 of the records with a V2
    int64_t s2r = 0;  // their V2
    int64_t nr = 0;   // how many records have a V2

    // Counts z into histogram h (0 … 3).
    void zaehlen(const Datensatz &z, size_t h) noexcept
    {
        ++teil[h][z.v1];
        const int64_t mitV2 = z.hatV2();
        s1r += mitV2 * z.v1;
        s2r += mitV2 * z.v2;
        nr += mitV2;
        ++n;
    }

    // Counts the records d[0 … anzahl).
    void zaehlen(const Datensatz *d, size_t anzahl) noexcept
    {
        // The sums in locals, which a store into a histogram cannot touch.
        int64_t a = 0, b = 0, c = 0;
        const auto eins = [&](const Datensatz &z, size_t h) {
            ++teil[h][z.v1];
            const int64_t mitV2 = z.hatV2();
            a += mitV2 * z.v1;
            b += mitV2 * z.v2;
            c += mitV2;
        };
        size_t i = 0;
        for (; i + 4 <= anzahl; i += 4) {
            eins(d[i], 0);
            eins(d[i + 1], 1);
            eins(d[i + 2], 2);
            eins(d[i + 3], 3);
        }
        for (; i < anzahl; ++i)
            eins(d[i], i & 3);
        s1r += a;
        s2r += b;
        nr += c;
        n += static_cast<int64_t>(anzahl);
    }

    std::array<int64_t, 256> haeufigkeit() const noexcept
    {
        std::array<int64_t, 256> h{};
        for (size_t v = 0; v < 256; ++v) {
            for (const auto &t : teil)
                h[v] += t[v];
        }
        return h;
    }
};

}  // namespace tvd
