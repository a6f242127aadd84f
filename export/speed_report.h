#pragma once

#include "entpacken.h"
#include "regional.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace tvd {

class Datentabelle;
struct StartfensterTexte;

// What the report reads: the three fields of the export dialog, the allowed
// speed and x of the statistics panel, the period pickers and the localised
// headings.
struct ReportParameter {
    QString v1 = QStringLiteral("35");
    QString v2 = QStringLiteral("90");
    QString sl1 = QStringLiteral("15");
    QString verlaubt;
    int p = 85;
    QDate startdatum;
    QDate enddatum;
    QString richtungText = QStringLiteral("Richtung:");
    QString zeit = QStringLiteral("Zeit");
    QString gesamt = QStringLiteral("Gesamt");
    QString vd = QStringLiteral("Vd   ");
};

// The dialog's three fields with the report's headings in the current language.
ReportParameter berichtParameter(const StartfensterTexte &texte, const QString &v1, const QString &v2,
                                 const QString &sl1);

// The accepted dialog fields: the class limits moved to multiples of 5 and the
// offset of the second limit, exactly as entered.
struct Klassengrenzen {
    int l = 35;
    int h = 90;
    Dezimal offset{15, 0};

    int klassen() const { return (h - l) / 5; }
};

// The dialog's check: each field a number of the locale from 0 to 200, and
// V1 + 10 < V2. nullopt when the dialog refuses them.
std::optional<Klassengrenzen> reportParameterPruefen(const QString &v1, const QString &v2, const QString &sl1,
                                                     const Regional &regional);

struct ReportErgebnis {
    QByteArray text;  // UTF-8
    int beeps = 0;
};

// The daily report by direction. The caller gives up before asking for a file
// when the table is empty; for refused parameters the text is empty and the
// program beeps once.
ReportErgebnis SpeedReport(const Datentabelle &tabelle, const ReportParameter &parameter, const Regional &regional,
                           const Fortschritt &fortschritt = {});

}  // namespace tvd
