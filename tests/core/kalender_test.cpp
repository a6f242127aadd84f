#include "kalender.h"

#include "test_hilfen.h"

#include <QDate>
#include <gtest/gtest.h>

namespace tvd {
namespace {

// QDate serves as the independent calendar: every day from the zero of the
// device's date arithmetic to the end of the literal years a start record can
// carry must agree on day number, date text and weekday.
TEST(Kalender, StimmtTagFuerTagMitQDateUeberein)
{
    const QDate erster(1899, 12, 30);
    const QDate letzter(2260, 12, 31);
    int32_t erwartet = tagesnummer(1899, 12, 30);
    for (QDate d = erster; d <= letzter; d = d.addDays(1), ++erwartet) {
        const int32_t nr = tagesnummer(d.year(), d.month(), d.day());
        ASSERT_EQ(nr, erwartet) << d.toString(Qt::ISODate).toStdString();
        const Ymd zurueck = kalenderdatum(nr);
        ASSERT_EQ(QDate(zurueck.jahr, zurueck.monat, zurueck.tag), d);
        ASSERT_EQ(wochentag(nr), d.dayOfWeek()) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(alsQDate(nr), d);
        ASSERT_EQ(ausQDate(d), nr);
        char text[10];
        datumSchreiben(text, nr);
        ASSERT_EQ(QString::fromLatin1(text, 10), d.toString(QStringLiteral("yyyy-MM-dd")));
    }
}

TEST(Kalender, LiteraleJahreDerStartdatensaetzeHabenVierStellen)
{
    // A start record's year byte above 99 is the year itself.
    char text[10];
    datumSchreiben(text, tagesnummer(150, 3, 1));
    EXPECT_EQ(QByteArray(text, 10), QByteArray("0150-03-01"));
    EXPECT_EQ(alsQDate(tagesnummer(150, 3, 1)), QDate(150, 3, 1));
}

TEST(Kalender, ZeitUndZahlTexte)
{
    struct Fall {
        int minute;
        const char *text;
    };
    for (const Fall f : {Fall{0, "00:00"}, Fall{7 * 60 + 5, "07:05"}, Fall{12 * 60, "12:00"}, Fall{1439, "23:59"}}) {
        char text[5];
        zeitSchreiben(text, f.minute);
        EXPECT_EQ(QByteArray(text, 5), QByteArray(f.text));
    }
    for (unsigned v = 0; v <= 255; ++v) {
        char text[3];
        char *ende = zahlSchreiben(text, v);
        EXPECT_EQ(QByteArray(text, static_cast<qsizetype>(ende - text)), QByteArray::number(v));
    }
}

}  // namespace
}  // namespace tvd
