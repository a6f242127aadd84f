#include "verkehrsgenerator.h"

#include "kalender.h"
#include "kodieren.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace tvd {

namespace {

// Relative traffic per hour of the day: commuter peaks on working days, a broad
// midday hump at weekends, quiet nights.
constexpr std::array<int, 24> kWerktag = {8,  5,  4,  4,  7,  20, 50, 85, 75, 55, 50, 52,
                                          55, 55, 58, 68, 80, 82, 65, 45, 32, 25, 18, 12};
constexpr std::array<int, 24> kWochenende = {14, 10, 8,  6,  5,  7,  12, 20, 32, 48, 62, 70,
                                             72, 70, 68, 68, 66, 62, 54, 42, 32, 26, 22, 18};

// Share of a working day's traffic, in per mille, Monday first.
constexpr std::array<int, 7> kWochentagPromille = {1000, 1000, 1000, 1000, 1000, 600, 450};

constexpr int kLueckeMinuten = 30;   // device read out and set up again between runs
constexpr int64_t kV1Streuung = 8;
constexpr int kV1Mindestens = 5;
constexpr int kAusreisserAbstand = 30;  // outliers start this far above the limit
constexpr uint64_t kAusreisserGrenze = 1049;  // of 2^20: about 0.1 %
constexpr int64_t kTagesStreuungProzent = 5;
constexpr int kHoechstensProTag = 100'000'000;  // keeps the day's arithmetic within 64 bits

// Cumulative weight up to each minute of the day, the hourly values blended
// linearly between the hours' middles so that the profile has no steps.
using Verteilung = std::array<uint32_t, 1440>;

Verteilung verteilung(const std::array<int, 24> &stunden)
{
    Verteilung v{};
    uint32_t summe = 0;
    for (int m = 0; m < 1440; ++m) {
        const int p = m + 1440 - 30;  // minutes after the middle of hour 0, kept positive
        const int h = p / 60 % 24;
        const int anteil = p % 60;
        summe += static_cast<uint32_t>(stunden[static_cast<size_t>(h)] * (60 - anteil)
                                       + stunden[static_cast<size_t>((h + 1) % 24)] * anteil);
        v[static_cast<size_t>(m)] = summe;
    }
    return v;
}

// Standard deviation of the sum of four 16-bit uniforms, 65536 / sqrt(3), in
// hundredths.
constexpr int64_t kSummenStreuung = 3783723;

// n / d rounded, halves up; d > 0.
int64_t gerundet(int64_t n, int64_t d)
{
    const int64_t z = 2 * n + d;
    const int64_t q = z / (2 * d);
    return z % (2 * d) < 0 ? q - 1 : q;
}

// Our own integer arithmetic on the raw engine output: std:: distributions and
// floating-point contraction differ between platforms, and a seed must give
// the same file everywhere.
class Zufall
{
public:
    explicit Zufall(quint64 seed) : m_rng(seed) {}

    uint64_t roh() { return m_rng(); }

    // Irwin-Hall of four 16-bit uniforms, centred: normal-ish within about
    // ±3.5 sd; one sd is kSummenStreuung / 100.
    int64_t normal()
    {
        const uint64_t r = m_rng();
        return static_cast<int64_t>((r & 0xFFFF) + (r >> 16 & 0xFFFF) + (r >> 32 & 0xFFFF) + (r >> 48)) - 131070;
    }

    // A minute of the day drawn from the profile.
    int minute(const Verteilung &v)
    {
        const uint64_t u = (m_rng() >> 32) * v.back() >> 32;
        return static_cast<int>(std::upper_bound(v.begin(), v.end(), static_cast<uint32_t>(u)) - v.begin());
    }

private:
    std::mt19937_64 m_rng;
};

struct Fahrzeug {
    uint8_t v1;
    uint8_t v2;
    bool minus;
};

class Erzeuger
{
public:
    explicit Erzeuger(const GeneratorOptionen &o)
        : m_o(o), m_zufall(o.seed), m_werktag(verteilung(kWerktag)), m_wochenende(verteilung(kWochenende))
    {
        const double anteil = o.bidirektional ? std::clamp(o.minusAnteil, 0.0, 1.0) : 0.0;
        m_minusGrenze = static_cast<uint64_t>(std::ldexp(anteil, 32));
    }

    // Calls beiLauf(tagnr, minute) at each run's beginning and
    // beiFahrzeug(Datensatz) for every vehicle, in time order.
    template <class LaufZiel, class FahrzeugZiel>
    void erzeugen(LaufZiel &&beiLauf, FahrzeugZiel &&beiFahrzeug)
    {
        const int tage = std::max(0, m_o.tage);
        const int64_t dauer = int64_t{tage} * 1440;
        const int64_t laeufe = std::clamp<int64_t>(m_o.laeufe, 1, std::max<int64_t>(1, dauer));
        // Run r covers [grenze(r), grenze(r + 1)); all but the first begin after a gap.
        const auto grenze = [&](int64_t r) { return r * dauer / laeufe; };
        const auto beginn = [&](int64_t r) {
            return r == 0 ? 0 : grenze(r) + std::min<int64_t>(kLueckeMinuten, (grenze(r + 1) - grenze(r)) / 2);
        };
        const int32_t ersterTag = ausQDate(m_o.start);
        int64_t naechsterLauf = 0;
        qsizetype anzahl = 0;
        std::array<int, 1440> proMinute{};

        for (int i = 0; i < tage; ++i) {
            const int32_t tag = ersterTag + i;
            const int w = wochentag(tag);
            const Verteilung &v = w >= 6 ? m_wochenende : m_werktag;
            // mean × (1 + 5 % × z)
            const int64_t mittel = int64_t{std::clamp(m_o.proTag, 0, kHoechstensProTag)}
                                   * kWochentagPromille[static_cast<size_t>(w - 1)];
            const int64_t n = gerundet(mittel * (kSummenStreuung + kTagesStreuungProzent * m_zufall.normal()),
                                       1000 * kSummenStreuung);
            proMinute.fill(0);
            for (int64_t k = 0; k < n; ++k)
                ++proMinute[static_cast<size_t>(m_zufall.minute(v))];

            for (int m = 0; m < 1440; ++m) {
                const int64_t t = int64_t{i} * 1440 + m;
                while (naechsterLauf < laeufe && beginn(naechsterLauf) <= t) {
                    const int64_t b = beginn(naechsterLauf++);
                    beiLauf(static_cast<int32_t>(ersterTag + b / 1440), static_cast<int>(b % 1440));
                }
                if (naechsterLauf < laeufe && t >= grenze(naechsterLauf))
                    continue;  // the gap before the next run: the device is off
                for (int k = 0; k < proMinute[static_cast<size_t>(m)]; ++k) {
                    const Fahrzeug f = naechstesFahrzeug();
                    beiFahrzeug(f.minus ? Datensatz::minus(tag, m, f.v1) : Datensatz::plus(tag, m, f.v1, f.v2));
                    if (m_o.hoechstens > 0 && ++anzahl >= m_o.hoechstens)
                        return;
                }
            }
        }
    }

private:
    Fahrzeug naechstesFahrzeug()
    {
        int v1 = m_o.limit + static_cast<int>(gerundet(100 * kV1Streuung * m_zufall.normal(), kSummenStreuung));
        const uint64_t r = m_zufall.roh();
        if ((r & 0xFFFFF) < kAusreisserGrenze) {
            const int ab = std::clamp(m_o.limit + kAusreisserAbstand, kV1Mindestens, 255);
            v1 = ab + static_cast<int>(m_zufall.roh() % static_cast<uint64_t>(256 - ab));
        }
        v1 = std::clamp(v1, kV1Mindestens, 255);
        // The display slows drivers down a little between entry and exit.
        const int weniger = static_cast<int>(((r >> 20) & 0xFFF) * 9 >> 12);
        const bool minus = (r >> 32) < m_minusGrenze;
        return {static_cast<uint8_t>(v1), static_cast<uint8_t>(std::max(0, v1 - weniger)), minus};
    }

    const GeneratorOptionen &m_o;
    Zufall m_zufall;
    const Verteilung m_werktag;
    const Verteilung m_wochenende;
    uint64_t m_minusGrenze = 0;
};

}  // namespace

std::vector<Datensatz> datensaetzeErzeugen(const GeneratorOptionen &o)
{
    std::vector<Datensatz> d;
    if (o.hoechstens > 0)
        d.reserve(static_cast<size_t>(o.hoechstens));
    Erzeuger(o).erzeugen([](int32_t, int) {}, [&](const Datensatz &x) { d.push_back(x); });
    return d;
}

QByteArray verkehrErzeugen(const GeneratorOptionen &o)
{
    TvdSchreiber s;
    Erzeuger(o).erzeugen([&](int32_t tag, int minute) { s.start(tag, minute); },
                         [&](const Datensatz &x) { s.datensatz(x); });
    return s.bytes();
}

}  // namespace tvd
