#include "kontrast.h"

#include <gtest/gtest.h>

namespace tvd {
namespace {

// Ratios as published contrast checkers give them for these pairs.
TEST(Kontrast, VerhaeltnisWieVeroeffentlicht)
{
    const struct {
        const char *a, *b;
        double erwartet;
    } faelle[] = {
        {"#000000", "#ffffff", 21.0},
        {"#ffffff", "#ffffff", 1.0},
        {"#308cc6", "#ffffff", 3.69},  // Qt's own highlight under white text
        {"#767676", "#ffffff", 4.54},  // the lightest grey that passes on white
        {"#777777", "#ffffff", 4.48},
        {"#ff0000", "#ffffff", 4.0},
    };
    for (const auto &f : faelle) {
        EXPECT_NEAR(kontrastverhaeltnis(QColor(f.a), QColor(f.b)), f.erwartet, 0.01) << f.a << " on " << f.b;
        EXPECT_DOUBLE_EQ(kontrastverhaeltnis(QColor(f.a), QColor(f.b)), kontrastverhaeltnis(QColor(f.b), QColor(f.a)));
    }
}

TEST(Kontrast, SchriftSchwarzOderWeiss)
{
    EXPECT_EQ(lesbareSchrift(QColor("#ffff00")), QColor(Qt::black));
    EXPECT_EQ(lesbareSchrift(QColor("#1f3f7f")), QColor(Qt::white));
    // Mid tones: whichever of the two is the better, never below 4.5:1 here.
    for (int grau = 0; grau < 256; grau += 5) {
        const QColor g(grau, grau, grau);
        EXPECT_GE(kontrastverhaeltnis(g, lesbareSchrift(g)), 4.5) << grau;
    }
}

TEST(Kontrast, NachgedunkeltBisZumVerhaeltnis)
{
    const QColor blau("#308cc6");
    const QColor dunkler = mitKontrast(blau, Qt::white, 4.5);
    EXPECT_GE(kontrastverhaeltnis(dunkler, Qt::white), 4.5);
    // The smallest change that reaches it: one step lighter fails.
    QColor heller = dunkler.toHsl();
    heller.setHsl(heller.hslHue(), heller.hslSaturation(), heller.lightness() + 1);
    EXPECT_LT(kontrastverhaeltnis(heller, Qt::white), 4.5);
    EXPECT_NEAR(dunkler.toHsl().hslHue(), blau.toHsl().hslHue(), 2);
    // Already enough: untouched; on black it lightens.
    EXPECT_EQ(mitKontrast(QColor("#1f4e79"), Qt::white, 4.5), QColor("#1f4e79"));
    EXPECT_GE(kontrastverhaeltnis(mitKontrast(blau, Qt::black, 7.0), Qt::black), 7.0);
}

}  // namespace
}  // namespace tvd
