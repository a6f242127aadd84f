/*
 * Writes the filtered records of one data file and the figures drawn from them into an Excel
 * workbook through libxlsxwriter. The entry point analyses the records first, then fills a
 * temporary file sheet by sheet: statistics, records, six diagram grids, weekday by hour, site and
 * file. The sheet writers share one Mappe, which holds the formats and the first failure, so they
 * write on without checking each cell and the entry point asks between steps whether to stop. Rows
 * must be written from top to bottom, and the workbook ends either in workbook_close or in
 * verwerfen, not in both.
 */
#include "arbeitsmappe.h"

#include "diagrammauftrag.h"
#include "kalender.h"
#include "sicher_schreiben.h"
#include "texte.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tvd {

namespace {

// The sheet names and captions in the installed language.
struct ArbeitsmappeTexte {
    // Many of these texts hold %1 and %2, which the sheet writers fill with the unit, a limit or a
    // percentile. They are patterns, not finished captions, so a translation has to keep the same
    // placeholders.
    QString blattStatistik, blattMessungen, blattDiagramm, blattWocheStunde, blattStandortDatei;
    QString anzahl, vd, vmax, vred, uebertretung, erlaubt;
    QString abschnittGeschwindigkeiten, alle, richtungPlus, richtungMinus, richtungMitName;
    QString sd, interpoliert, intervallVon, intervallBis, ueber, mittelUeber;
    QString abschnittWirkung, mitV2, zuSchnell, aufLimit, langsamer, langsamer3;
    QString reduktionZuSchnell, reduktionUebrige, netto, nettoVon, nettoBis;
    QString abschnittUmfang, datei, filter, ohneFilter, erster, letzter, tageMitDaten, unplausibel;
    QString version, erstelltAm, weitereBlaetter;
    QString wsAnzahl, wsV85, wsAnteil, wochentag;
    QString abschnittStandort, ort, namePlus, nameMinus, modus, modusAn, modusVerdeckt, modusUnbekannt, notiz,
        plausibel;
    QString abschnittDatei, messwerteDatei, richtungen, beide, eine;
    QString abschnittLaeufe, lauf, beginn, messwerte;
    QString abschnittQualitaet, luecken, ruecksprunge, amAnschlag, v2UeberV1;

    static ArbeitsmappeTexte anwenden();
};

// Looks each text up at the moment of the call, so the captions follow the translator installed
// when the write begins. The context "Arbeitsmappe" and the German source text together are the
// lookup key: changing either one here loses the existing translation, and the German text appears
// instead.
ArbeitsmappeTexte ArbeitsmappeTexte::anwenden()
{
    ArbeitsmappeTexte t;
    t.blattStatistik = QCoreApplication::translate("Arbeitsmappe", "Statistik");
    t.blattMessungen = QCoreApplication::translate("Arbeitsmappe", "Messungen");
    t.blattDiagramm = QCoreApplication::translate("Arbeitsmappe", "Diagramm %1");
    t.blattWocheStunde = QCoreApplication::translate("Arbeitsmappe", "Wochentag × Stunde");
    t.blattStandortDatei = QCoreApplication::translate("Arbeitsmappe", "Standort und Datei");

    t.anzahl = QCoreApplication::translate("Arbeitsmappe", "Anzahl der Messwerte");
    t.vd = QCoreApplication::translate("Arbeitsmappe", "Vd (%1)");
    t.vmax = QCoreApplication::translate("Arbeitsmappe", "Vmax (%1)");
    t.vred = QCoreApplication::translate("Arbeitsmappe", "Vred (%1)");
    t.uebertretung = QCoreApplication::translate("Arbeitsmappe", "Geschwindigkeitsübertretung (%)");
    t.erlaubt = QCoreApplication::translate("Arbeitsmappe", "Erlaubte Geschwindigkeit (%1)");

    t.abschnittGeschwindigkeiten = QCoreApplication::translate("Arbeitsmappe", "Geschwindigkeiten");
    t.alle = QCoreApplication::translate("Arbeitsmappe", "Alle");
    t.richtungPlus = QCoreApplication::translate("Arbeitsmappe", "Richtung +");
    t.richtungMinus = QCoreApplication::translate("Arbeitsmappe", "Richtung −");
    t.richtungMitName = QCoreApplication::translate("Arbeitsmappe", "%1 (%2)");
    t.sd = QCoreApplication::translate("Arbeitsmappe", "Standardabweichung (%1)");
    t.interpoliert = QCoreApplication::translate("Arbeitsmappe", "V%1 interpoliert (%2)");
    t.intervallVon = QCoreApplication::translate("Arbeitsmappe", "V85, 95-%-Intervall von (%1)");
    t.intervallBis = QCoreApplication::translate("Arbeitsmappe", "V85, 95-%-Intervall bis (%1)");
    // QString::arg replaces only a % followed by a digit, so the bare % in the brackets survives:
    // with 50 and km/h this reads "Anteil über 50 km/h (%)".
    t.ueber = QCoreApplication::translate("Arbeitsmappe", "Anteil über %1 %2 (%)");
    // %2 stands here twice on purpose: one arg() call replaces every occurrence of the lowest
    // placeholder, so the unit is passed once and appears both after the limit and in the
    // brackets.
    t.mittelUeber = QCoreApplication::translate("Arbeitsmappe", "Mittlere V1 der Fahrzeuge über %1 %2 (%2)");

    t.abschnittWirkung = QCoreApplication::translate("Arbeitsmappe", "Wirkung der Anzeige");
    t.mitV2 = QCoreApplication::translate("Arbeitsmappe", "Fahrzeuge mit V2");
    t.zuSchnell = QCoreApplication::translate("Arbeitsmappe", "Zu schnell bei der Einfahrt, über %1 %2 (%)");
    t.aufLimit = QCoreApplication::translate("Arbeitsmappe", "Davon auf %1 %2 gebremst (%)");
    t.langsamer = QCoreApplication::translate("Arbeitsmappe", "Davon langsamer geworden (%)");
    t.langsamer3 = QCoreApplication::translate("Arbeitsmappe", "Davon um 3 %1 oder mehr langsamer (%)");
    t.reduktionZuSchnell = QCoreApplication::translate("Arbeitsmappe", "Mittlere Reduktion der zu Schnellen (%1)");
    t.reduktionUebrige = QCoreApplication::translate("Arbeitsmappe", "Mittlere Reduktion der übrigen (%1)");
    t.netto = QCoreApplication::translate("Arbeitsmappe", "Eigene Wirkung der Anzeige (%1)");
    t.nettoVon = QCoreApplication::translate("Arbeitsmappe", "Eigene Wirkung, 95-%-Intervall von (%1)");
    t.nettoBis = QCoreApplication::translate("Arbeitsmappe", "Eigene Wirkung, 95-%-Intervall bis (%1)");

    t.abschnittUmfang = QCoreApplication::translate("Arbeitsmappe", "Umfang und Herkunft");
    t.datei = QCoreApplication::translate("Arbeitsmappe", "Datei");
    t.filter = QCoreApplication::translate("Arbeitsmappe", "Filter");
    t.ohneFilter = QCoreApplication::translate("Arbeitsmappe", "keiner: alle Datensätze der Datei");
    t.erster = QCoreApplication::translate("Arbeitsmappe", "Erster Datensatz");
    t.letzter = QCoreApplication::translate("Arbeitsmappe", "Letzter Datensatz");
    t.tageMitDaten = QCoreApplication::translate("Arbeitsmappe", "Tage mit Daten");
    t.unplausibel = QCoreApplication::translate("Arbeitsmappe", "Ausgelassen als unplausibel (V1 > %1 %2)");
    t.version = QCoreApplication::translate("Arbeitsmappe", "Programmversion");
    t.erstelltAm = QCoreApplication::translate("Arbeitsmappe", "Erstellt am");
    t.weitereBlaetter = QCoreApplication::translate("Arbeitsmappe", "Die Messungen stehen auf %1 Blättern: %2.");

    t.wsAnzahl = QCoreApplication::translate("Arbeitsmappe", "Anzahl der Messwerte je Wochentag und Stunde");
    t.wsV85 = QCoreApplication::translate("Arbeitsmappe", "V85 je Wochentag und Stunde (%1, ab %2 Messwerten)");
    t.wsAnteil = QCoreApplication::translate("Arbeitsmappe", "Anteil über %1 %2 je Wochentag und Stunde (%)");
    t.wochentag = QCoreApplication::translate("Arbeitsmappe", "Wochentag");

    t.abschnittStandort = QCoreApplication::translate("Arbeitsmappe", "Standort");
    t.ort = QCoreApplication::translate("Arbeitsmappe", "Ort");
    t.namePlus = QCoreApplication::translate("Arbeitsmappe", "Name der Richtung +");
    t.nameMinus = QCoreApplication::translate("Arbeitsmappe", "Name der Richtung −");
    t.modus = QCoreApplication::translate("Arbeitsmappe", "Anzeige während der Messung");
    t.modusAn = QCoreApplication::translate("Arbeitsmappe", "Anzeige an");
    t.modusVerdeckt = QCoreApplication::translate("Arbeitsmappe", "verdeckt messend");
    t.modusUnbekannt = QCoreApplication::translate("Arbeitsmappe", "nicht angegeben");
    t.notiz = QCoreApplication::translate("Arbeitsmappe", "Notiz");
    t.plausibel = QCoreApplication::translate("Arbeitsmappe", "Plausibilitätsgrenze (%1)");

    t.abschnittDatei = QCoreApplication::translate("Arbeitsmappe", "Datendatei");
    t.messwerteDatei = QCoreApplication::translate("Arbeitsmappe", "Messwerte in der Datei");
    t.richtungen = QCoreApplication::translate("Arbeitsmappe", "Richtungen");
    t.beide = QCoreApplication::translate("Arbeitsmappe", "beide");
    t.eine = QCoreApplication::translate("Arbeitsmappe", "eine");
    t.abschnittLaeufe = QCoreApplication::translate("Arbeitsmappe", "Messläufe");
    t.lauf = QCoreApplication::translate("Arbeitsmappe", "Lauf");
    t.beginn = QCoreApplication::translate("Arbeitsmappe", "Beginn");
    t.messwerte = QCoreApplication::translate("Arbeitsmappe", "Messwerte");
    t.abschnittQualitaet = QCoreApplication::translate("Arbeitsmappe", "Datenqualität");
    t.luecken = QCoreApplication::translate("Arbeitsmappe", "Lücken über 2 Stunden");
    t.ruecksprunge = QCoreApplication::translate("Arbeitsmappe", "Zeit läuft in einem Messlauf rückwärts");
    t.amAnschlag = QCoreApplication::translate("Arbeitsmappe", "V1 = 255, der höchste Wert des Geräts");
    t.v2UeberV1 = QCoreApplication::translate("Arbeitsmappe", "V2 über V1 + 20");
    return t;
}

// Excel counts days from 1899-12-30, as the device does.
double excelTag(int64_t tag)
{
    return static_cast<double>(tag - kNullTag);
}

// Takes minutes counted on the same day scale as excelTag. The whole part of the result is the
// day, the fraction the time: noon two days after kNullTag gives 2.5. The product is formed in 64
// bits, so the day count times 1440 cannot overflow an int.
double excelMoment(int64_t minuten)
{
    return static_cast<double>(minuten - int64_t{kNullTag} * 1440) / 1440.0;
}

// The number format of a date form of QLocale ("dd.MM.yyyy", "M/d/yyyy"):
// the same fields, every other character shown as it is.
QByteArray excelDatumsformat(const QString &qt)
{
    // Works through the pattern run by run: "dd.MM.yyyy" becomes dd\.mm\.yyyy, and "M/d/yyyy"
    // becomes m\/d\/yyyy. The backslash makes Excel show the next character literally; without it
    // a separator or a quoted letter could be taken as a format code.
    QByteArray aus;
    for (qsizetype i = 0; i < qt.size();) {
        const QChar c = qt[i];
        // Letters inside quotes are text, so each one is escaped instead of being read as a day,
        // month or year field. A quote that is never closed runs to the end of the pattern, where
        // j reaches the size and the outer loop ends.
        if (c == u'\'') {
            // Quoted text, '' standing for the quote itself.
            qsizetype j = i + 1;
            while (j < qt.size() && qt[j] != u'\'') {
                aus += '\\' + QString(qt[j]).toUtf8();
                ++j;
            }
            if (j == i + 1 && j < qt.size())
                aus += "\\'";
            i = j + 1;
            continue;
        }
        // The length of the run decides the field: d and dd differ in the leading zero, ddd and
        // dddd give the name of the day. Runs of d and M are capped at four, and three or more y
        // become a four-digit year.
        qsizetype n = 1;
        while (i + n < qt.size() && qt[i + n] == c)
            ++n;
        if (c == u'd')
            aus += QByteArray(std::min<qsizetype>(n, 4), 'd');
        else if (c == u'M')
            aus += QByteArray(std::min<qsizetype>(n, 4), 'm');
        else if (c == u'y')
            aus += n >= 3 ? "yyyy" : "yy";
        else
            for (qsizetype k = 0; k < n; ++k)
                aus += '\\' + QString(c).toUtf8();
        i += n;
    }
    return aus;
}

// Why a step of libxlsxwriter failed: the system's reason where it left one
// (a full disk), else the library's.
QString lxwGrund(lxw_error fehler, int systemfehler)
{
    // This relies on errno having been set to 0 before the call that failed; otherwise an older,
    // unrelated error would be reported as the reason.
    if (systemfehler != 0)
        return QString::fromLocal8Bit(std::strerror(systemfehler));
    return QString::fromUtf8(lxw_strerror(fehler));
}

// A sheet name as Excel takes it: at most 31 characters, none of []:*?/\,
// no apostrophe at either end.
QString blattname(QString name)
{
    // Each forbidden character is replaced by one underscore, so "a/b" becomes "a_b" and the
    // length stays the same.
    for (QChar &c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = u'_';
    }
    // The cut comes before the apostrophes are removed, because cutting can itself bring an
    // apostrophe to the end. Removing them only shortens the name, so the limit still holds
    // afterwards.
    name = name.left(LXW_SHEETNAME_MAX);
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    // A name made up of apostrophes alone, or an empty one, would leave nothing, and Excel needs
    // at least one character.
    return name.isEmpty() ? QStringLiteral("_") : name;
}

// One workbook being written: its sheets and formats, and the first failure
// of any call, which ends the write. Rows go out in order, as the
// constant-memory mode needs them.
class Mappe
{
public:
    // Creates the shared formats before any sheet exists. The workbook owns them and frees them
    // with itself, so this class has no destructor to do it. The workbook and the Regional must
    // both outlive this object, which keeps only a pointer and a reference.
    Mappe(lxw_workbook *mappe, const Regional &regional) : m_mappe(mappe), m_regional(regional)
    {
        m_fett = workbook_add_format(m_mappe);
        if (m_fett)
            format_set_bold(m_fett);
        m_zeit = zahlenformat("hh:mm");
        m_tag = zahlenformat("yyyy-mm-dd");
        m_moment = zahlenformat("yyyy-mm-dd hh:mm");
        m_kurzesDatum = zahlenformat(excelDatumsformat(regional.kurzesDatumsformat()));
        // The index is the number of decimals: entry 0 gets "0", entry 2 gets "0.00", and the
        // last, entry 6, gets six decimals.
        for (int i = 0; i < static_cast<int>(m_dezimal.size()); ++i)
            m_dezimal[static_cast<size_t>(i)] = zahlenformat(i == 0 ? QByteArray("0") : "0." + QByteArray(i, '0'));
        // A constructor has no result to return, so the failure is recorded like any other:
        // blatt() then adds no sheet and the caller stops.
        if (!m_fett || !m_zeit || !m_tag || !m_moment || !m_kurzesDatum)
            pruefen(LXW_ERROR_MEMORY_MALLOC_FAILED);
    }

    lxw_workbook *mappe() const { return m_mappe; }
    // Once true it stays true, since nothing resets the recorded error.
    bool gescheitert() const { return m_fehler != LXW_NO_ERROR; }
    QString grund() const { return lxwGrund(m_fehler, m_systemfehler); }
    const std::vector<lxw_worksheet *> &blaetter() const { return m_blaetter; }

    // Keeps the first failure only, since later ones are often just its consequences. errno is
    // copied at the same moment, before another call can overwrite it.
    void pruefen(lxw_error fehler)
    {
        if (fehler != LXW_NO_ERROR && m_fehler == LXW_NO_ERROR) {
            m_fehler = fehler;
            m_systemfehler = errno;
        }
    }

    // A sheet of that name as Excel takes it, unlike every name before it.
    lxw_worksheet *blatt(const QString &name)
    {
        // Excel compares sheet names without regard to case, so the set holds case-folded names
        // and "messungen" counts as taken once "Messungen" exists. A name already taken gets a
        // counter, starting with " (2)".
        QString frei = blattname(name);
        for (int i = 2; m_namen.contains(frei.toCaseFolded()); ++i) {
            const QString zusatz = QStringLiteral(" (%1)").arg(i);
            // Room for the counter is made before it is added. A name of 31 characters is cut to
            // 27 and " (2)" fills it up to 31 again; added to the full name, the counter would be
            // cut off by blattname and the loop would not end.
            frei = blattname(frei.left(LXW_SHEETNAME_MAX - zusatz.size()) + zusatz);
        }
        m_namen.insert(frei.toCaseFolded());
        // Cleared so that pruefen below records only an error left by this call.
        errno = 0;
        // After a failure no further sheet is opened. Callers must expect a null pointer here; the
        // sheet writers return at once on it.
        lxw_worksheet *b = gescheitert() ? nullptr : workbook_add_worksheet(m_mappe, frei.toUtf8().constData());
        // Every name is valid by now: what fails is the sheet's working file.
        if (!b)
            pruefen(LXW_ERROR_CREATING_TMPFILE);
        else
            m_blaetter.push_back(b);
        return b;
    }

    // A null sheet or an empty text writes nothing, so the cell stays truly empty instead of
    // holding an empty string.
    void text(lxw_worksheet *b, lxw_row_t zeile, lxw_col_t spalte, const QString &t, bool fett = false)
    {
        // 32767 characters is the most an Excel cell holds, and libxlsxwriter refuses a longer
        // string with an error, which would fail the whole write. A long note is therefore cut,
        // not rejected.
        if (b && !t.isEmpty())
            pruefen(worksheet_write_string(b, zeile, spalte, t.left(32767).toUtf8().constData(), fett ? m_fett : nullptr));
    }
    void zahl(lxw_worksheet *b, lxw_row_t zeile, lxw_col_t spalte, double wert, lxw_format *format)
    {
        if (b)
            pruefen(worksheet_write_number(b, zeile, spalte, wert, format));
    }
    void ganz(lxw_worksheet *b, lxw_row_t zeile, lxw_col_t spalte, int64_t wert)
    {
        zahl(b, zeile, spalte, static_cast<double>(wert), m_dezimal[0]);
    }
    // A figure kept in tenths or hundredths, with exactly that many decimals.
    void dezimal(lxw_worksheet *b, lxw_row_t zeile, lxw_col_t spalte, int64_t wert, int stellen)
    {
        // The value 523 with one decimal place becomes 523 / 10 = 52.3 under the format "0.0".
        // stellen also indexes m_dezimal, so it must lie between 0 and 6.
        double teiler = 1;
        for (int i = 0; i < stellen; ++i)
            teiler *= 10;
        zahl(b, zeile, spalte, static_cast<double>(wert) / teiler, m_dezimal[static_cast<size_t>(stellen)]);
    }
    void moment(lxw_worksheet *b, lxw_row_t zeile, lxw_col_t spalte, int64_t minuten)
    {
        zahl(b, zeile, spalte, excelMoment(minuten), m_moment);
    }

    // A cell of a data grid, typed as its text reads: a number in the
    // locale's form keeps its decimals, hh:mm is a time, the locale's short
    // date a date; anything else stays text.
    void rasterzelle(lxw_worksheet *b, lxw_row_t zeile, lxw_col_t spalte, const QString &t)
    {
        // A blank grid cell stays empty in the sheet too; it must not turn into a zero, which
        // would count in sums and averages.
        if (t.trimmed().isEmpty())
            return;
        // A number is tried first. It arrives as an integer and its count of decimals, so mantissa
        // 1234 with two decimals is written as 12.34 under "0.00" and looks as it did in the grid.
        // With more than six decimals there is no matching format, and the text goes on to the
        // tests below.
        if (const auto d = m_regional.zahlLesen(t); d && d->nachkomma < static_cast<int>(m_dezimal.size())) {
            double teiler = 1;
            for (int i = 0; i < d->nachkomma; ++i)
                teiler *= 10;
            zahl(b, zeile, spalte, static_cast<double>(d->mantisse) / teiler,
                 m_dezimal[static_cast<size_t>(d->nachkomma)]);
            return;
        }
        // Both parts need two digits and a valid clock time, so "24:00" or "7:30" does not match.
        // The expression is static and so compiled once, not for each cell.
        static const QRegularExpression uhrzeit(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
        if (const QRegularExpressionMatch m = uhrzeit.match(t); m.hasMatch()) {
            // Excel keeps a time as a fraction of a day: "17:30" is 17 * 60 + 30 = 1050 minutes,
            // and 1050 / 1440 is about 0.729.
            zahl(b, zeile, spalte, (m.captured(1).toInt() * 60 + m.captured(2).toInt()) / 1440.0, m_zeit);
            return;
        }
        // Read with the same pattern that m_kurzesDatum was built from, so the cell shows the date
        // as the grid did while Excel can sort it and calculate with it.
        if (const QDate datum = m_regional.locale().toDate(t, m_regional.kurzesDatumsformat()); datum.isValid()) {
            zahl(b, zeile, spalte, excelTag(ausQDate(datum)), m_kurzesDatum);
            return;
        }
        text(b, zeile, spalte, t);
    }

    void spalten(lxw_worksheet *b, lxw_col_t erste, lxw_col_t letzte, double breite)
    {
        if (b)
            pruefen(worksheet_set_column(b, erste, letzte, breite, nullptr));
    }

    // These formats are handed out for the loop over the records, which calls the library directly
    // and collects its errors itself.
    lxw_format *zeitformat() const { return m_zeit; }
    lxw_format *tagformat() const { return m_tag; }
    lxw_format *ganzformat() const { return m_dezimal[0]; }

private:
    // May return null when memory runs out; the constructor is the only caller.
    lxw_format *zahlenformat(const QByteArray &code)
    {
        lxw_format *f = workbook_add_format(m_mappe);
        if (f)
            format_set_num_format(f, code.constData());
        return f;
    }

    // Not owned: the entry point ends it through workbook_close or verwerfen. After either one
    // this pointer and the sheets below are dangling, and no method that uses them may be called
    // any more.
    lxw_workbook *m_mappe;
    const Regional &m_regional;
    // The two error fields belong together: the library's code and the errno seen with it, where 0
    // means that the system gave no reason.
    lxw_error m_fehler = LXW_NO_ERROR;
    int m_systemfehler = 0;
    lxw_format *m_fett = nullptr;
    lxw_format *m_zeit = nullptr;
    lxw_format *m_tag = nullptr;
    lxw_format *m_moment = nullptr;
    lxw_format *m_kurzesDatum = nullptr;
    std::array<lxw_format *, 7> m_dezimal{};
    // Case-folded names of the sheets so far, for comparison only; the sheets themselves carry the
    // name as it was written.
    QSet<QString> m_namen;
    // In order of creation. The entry point needs the list to check the working files for write
    // errors, and verwerfen needs it to close them.
    std::vector<lxw_worksheet *> m_blaetter;
};

// The names of the record sheets: "Messungen", then "Messungen 2", …
QString messungsblattName(const ArbeitsmappeTexte &t, int nummer)
{
    // Passed through blattname here as well, so that the names listed on the statistics sheet have
    // the form that blatt() gives the sheets later. A second pass through blattname changes
    // nothing.
    return blattname(nummer == 1 ? t.blattMessungen : QStringLiteral("%1 %2").arg(t.blattMessungen).arg(nummer));
}

// The statistics sheet: the panel, the site's speed figures per direction,
// the display's effect, then what the figures cover and where they come from.
void statistikblattSchreiben(Mappe &m, const ArbeitsmappeEingabe &e, const Standortanalyse &a,
                             const ArbeitsmappeTexte &t, const QStringList &messungsnamen)
{
    // z is the current row for the whole sheet. Each helper below captures it by reference, writes
    // its row and then moves on, so the order of the calls is the order of the rows and none may
    // be written after z has passed it.
    lxw_worksheet *b = m.blatt(t.blattStatistik);
    if (!b)
        return;
    m.spalten(b, 0, 0, 52);
    m.spalten(b, 1, 3, 18);
    const QString &u = e.einheit;
    lxw_row_t z = 0;
    const auto leerzeile = [&z] { ++z; };

    // The panel as it reads, each text as the number it shows; a blank
    // figure (Vx outside the table) stays an empty cell.
    const auto panelzahl = [&](const QString &beschriftung, const QString &wert) {
        m.text(b, z, 0, beschriftung);
        m.rasterzelle(b, z, 1, wert);
        ++z;
    };
    m.text(b, z++, 0, t.blattStatistik, true);
    panelzahl(t.anzahl, e.statistik.anzahl);
    panelzahl(t.vd.arg(u), e.statistik.vd);
    panelzahl(QStringLiteral("V%1 (%2)").arg(e.prozent).arg(u), e.statistik.vx);
    panelzahl(t.vmax.arg(u), e.statistik.vmax);
    panelzahl(t.vred.arg(u), e.statistik.vred);
    panelzahl(t.uebertretung, e.statistik.uebertretung);
    m.text(b, z, 0, t.erlaubt.arg(u));
    m.ganz(b, z++, 1, e.erlaubt);
    leerzeile();

    // The speeds: all records, and each direction of a file that holds both.
    std::vector<const Geschwindigkeiten *> spalten = {&a.alle};
    m.text(b, z, 0, t.abschnittGeschwindigkeiten, true);
    m.text(b, z, 1, t.alle, true);
    if (a.jeRichtung) {
        spalten.push_back(&(*a.jeRichtung)[0]);
        spalten.push_back(&(*a.jeRichtung)[1]);
        const auto kopf = [&](const QString &richtung, const QString &name) {
            // Both values go into one arg() call, which replaces the placeholders in a single
            // pass. With two chained calls, a user's direction name containing "%2" would be
            // expanded itself.
            return name.isEmpty() ? richtung : t.richtungMitName.arg(richtung, name);
        };
        // Without site details the names are empty, and the headings are then just the plain
        // directions.
        const Standortangaben st = e.standort.value_or(Standortangaben{});
        m.text(b, z, 2, kopf(t.richtungPlus, st.richtungPlus), true);
        m.text(b, z, 3, kopf(t.richtungMinus, st.richtungMinus), true);
    }
    ++z;
    // Writes the caption, then calls wert once per column with that column's figures. The
    // callbacks write to row z, so z may advance only after the last of them.
    const auto reihe = [&](const QString &beschriftung, const auto &wert) {
        m.text(b, z, 0, beschriftung);
        for (size_t s = 0; s < spalten.size(); ++s)
            wert(*spalten[s], static_cast<lxw_col_t>(s + 1));
        ++z;
    };
    // A figure that does not exist leaves its cell empty. A zero would look like a measured
    // result. The same holds for hundertstel below.
    const auto zehntel = [&](const std::optional<int64_t> &w, lxw_col_t s) {
        if (w)
            m.dezimal(b, z, s, *w, 1);
    };
    const auto hundertstel = [&](const std::optional<int64_t> &w, lxw_col_t s) {
        if (w)
            m.dezimal(b, z, s, *w, 2);
    };
    reihe(t.anzahl, [&](const Geschwindigkeiten &g, lxw_col_t s) { m.ganz(b, z, s, g.anzahl); });
    reihe(t.vd.arg(u), [&](const Geschwindigkeiten &g, lxw_col_t s) { zehntel(g.vdZehntel, s); });
    reihe(t.sd.arg(u), [&](const Geschwindigkeiten &g, lxw_col_t s) { zehntel(g.sdZehntel, s); });
    // The order must match that of perzentileHundertstel, since one index picks both the caption
    // and the value.
    const int prozente[] = {15, 50, 85, 95};
    for (size_t i = 0; i < 4; ++i) {
        reihe(t.interpoliert.arg(prozente[i]).arg(u), [&](const Geschwindigkeiten &g, lxw_col_t s) {
            if (g.perzentileHundertstel)
                hundertstel((*g.perzentileHundertstel)[i], s);
        });
    }
    reihe(t.intervallVon.arg(u), [&](const Geschwindigkeiten &g, lxw_col_t s) {
        if (g.v85IntervallHundertstel)
            hundertstel(g.v85IntervallHundertstel->first, s);
    });
    reihe(t.intervallBis.arg(u), [&](const Geschwindigkeiten &g, lxw_col_t s) {
        if (g.v85IntervallHundertstel)
            hundertstel(g.v85IntervallHundertstel->second, s);
    });
    reihe(t.vmax.arg(u), [&](const Geschwindigkeiten &g, lxw_col_t s) {
        if (g.vmax)
            m.ganz(b, z, s, *g.vmax);
    });
    // Three thresholds in steps of ten from the limit: with 50 permitted the rows cover speeds
    // over 50, 60 and 70. The index into ueberschreitung follows the same steps.
    for (size_t i = 0; i < 3; ++i) {
        reihe(t.ueber.arg(a.erlaubt + 10 * static_cast<int64_t>(i)).arg(u),
              [&](const Geschwindigkeiten &g, lxw_col_t s) { zehntel(g.ueberschreitung[i].anteilZehntel, s); });
    }
    reihe(t.mittelUeber.arg(a.erlaubt).arg(u),
          [&](const Geschwindigkeiten &g, lxw_col_t s) { zehntel(g.mittelUeberAZehntel, s); });
    leerzeile();

    // The display's effect over the vehicles with a V2.
    const Standortanalyse::Wirkung &w = a.wirkung;
    // The effect is given for all vehicles together, so these rows fill only the first figure
    // column, even when the speeds above have three.
    const auto wirkungszeile = [&](const QString &beschriftung, const std::optional<int64_t> &zehntelwert) {
        m.text(b, z, 0, beschriftung);
        zehntel(zehntelwert, 1);
        ++z;
    };
    m.text(b, z++, 0, t.abschnittWirkung, true);
    m.text(b, z, 0, t.mitV2);
    m.ganz(b, z++, 1, w.anzahl);
    wirkungszeile(t.zuSchnell.arg(a.erlaubt).arg(u), w.zuSchnellZehntel);
    wirkungszeile(t.aufLimit.arg(a.erlaubt).arg(u), w.aufLimitZehntel);
    wirkungszeile(t.langsamer, w.langsamerZehntel);
    wirkungszeile(t.langsamer3.arg(u), w.langsamer3Zehntel);
    wirkungszeile(t.reduktionZuSchnell.arg(u), w.reduktionZuSchnellZehntel);
    wirkungszeile(t.reduktionUebrige.arg(u), w.reduktionUebrigeZehntel);
    // Picks one field of the net reduction, or nullopt when there is none. Its three rows then
    // keep their captions with empty cells, and the layout of the sheet does not depend on the
    // data.
    const auto netto = [&](auto feld) {
        return w.nettoreduktion ? std::optional<int64_t>(feld(*w.nettoreduktion)) : std::nullopt;
    };
    using Netto = Standortanalyse::Wirkung::Nettoreduktion;
    wirkungszeile(t.netto.arg(u), netto([](const Netto &n) { return n.wertZehntel; }));
    wirkungszeile(t.nettoVon.arg(u), netto([](const Netto &n) { return n.intervallZehntel.first; }));
    wirkungszeile(t.nettoBis.arg(u), netto([](const Netto &n) { return n.intervallZehntel.second; }));
    leerzeile();

    // Scope and source: a reader acts on these figures only knowing what
    // they cover and where they come from.
    m.text(b, z++, 0, t.abschnittUmfang, true);
    m.text(b, z, 0, t.datei);
    // Only the file name is written. The folder stays out of the workbook, which may be passed on
    // to others.
    m.text(b, z++, 1, QFileInfo(e.dateiname).fileName());
    m.text(b, z, 0, QStringLiteral("SHA-256"));
    m.text(b, z++, 1, QString::fromLatin1(e.sha256));
    m.text(b, z, 0, t.filter);
    if (e.filter.isEmpty())
        m.text(b, z++, 1, t.ohneFilter);
    // Each filter line takes a row of its own in column B, with the caption beside the first only.
    // An empty list writes the "no filter" text instead and skips this loop, so z has moved on by
    // at least one row either way.
    for (const QString &f : e.filter)
        m.text(b, z++, 1, f);
    m.text(b, z, 0, t.erster);
    // Without records there is no first or last moment. The row is kept and its value left empty.
    if (a.von)
        m.moment(b, z, 1, *a.von);
    ++z;
    m.text(b, z, 0, t.letzter);
    if (a.bis)
        m.moment(b, z, 1, *a.bis);
    ++z;
    m.text(b, z, 0, t.tageMitDaten);
    m.ganz(b, z++, 1, a.tageMitDaten);
    // The count of omitted records means something only with a plausibility limit, which the
    // caption quotes; without one the row is left out.
    if (e.standort && e.standort->plausibelBis) {
        m.text(b, z, 0, t.unplausibel.arg(*e.standort->plausibelBis).arg(u));
        m.ganz(b, z++, 1, a.unplausibel);
    }
    m.text(b, z, 0, t.version);
    m.text(b, z++, 1, e.version);
    m.text(b, z, 0, t.erstelltAm);
    // A valid date from the caller takes precedence; today's date is used only when none was set.
    m.zahl(b, z++, 1, excelTag(ausQDate(e.erstellt.isValid() ? e.erstellt : QDate::currentDate())), m.tagformat());
    // Needed only when the records are split. With two sheets the line names the count 2 and lists
    // "Messungen, Messungen 2".
    if (messungsnamen.size() > 1) {
        leerzeile();
        m.text(b, z++, 0, t.weitereBlaetter.arg(messungsnamen.size()).arg(messungsnamen.join(QStringLiteral(", "))));
    }
}

// The sheet of one diagram's data grid: its headings, then its rows, the
// figures as numbers; a refused order leaves its reason instead.
void diagrammblattSchreiben(Mappe &m, const ArbeitsmappeEingabe &e, const ArbeitsmappeTexte &t,
                            const StartfensterTexte &texte, int nummer)
{
    // The sheet is created before the diagram is built, so each of the six numbers has its sheet
    // even when the order is refused or yields nothing.
    lxw_worksheet *b = m.blatt(t.blattDiagramm.arg(nummer));
    if (!b)
        return;
    Diagrammauftrag auftrag;
    auftrag.nummer = nummer;
    auftrag.prozent = e.prozent;
    auftrag.startdatum = e.startdatum;
    auftrag.enddatum = e.enddatum;
    auftrag.einheit = e.einheit;
    auftrag.regional = e.regional;
    const Diagrammergebnis g = diagrammBauen(e.tabelle, auftrag);
    // The reason goes into cell A1 as ordinary text. This is a result for the reader, not a failed
    // write, so the workbook carries on.
    if (g.fehler.ungueltig()) {
        m.text(b, 0, 0, g.fehler.meldung(texte));
        return;
    }
    if (!g.gebaut)
        return;
    // The grid pads its headings with blanks to align them; a sheet aligns
    // them itself.
    const QStringList kopf = Spaltenkopf{g.tabelle.kopf, {}}.zellen();
    for (qsizetype s = 0; s < kopf.size(); ++s)
        m.text(b, 0, static_cast<lxw_col_t>(s), kopf[s].trimmed(), true);
    m.spalten(b, 0, 0, 16);
    // The second column is the least that can be the last one: with a single heading, size - 1
    // would be 0 and the range would end before it starts.
    m.spalten(b, 1, static_cast<lxw_col_t>(std::max<qsizetype>(1, kopf.size() - 1)), 11);
    worksheet_freeze_panes(b, 1, 0);
    lxw_row_t z = 1;
    for (const QStringList &zeile : g.tabelle.zeilen) {
        for (qsizetype s = 0; s < zeile.size(); ++s)
            m.rasterzelle(b, z, static_cast<lxw_col_t>(s), zeile[s]);
        ++z;
    }
}

// Counts, V85 and the share above A by weekday and hour, a block each.
void wocheStundeSchreiben(Mappe &m, const ArbeitsmappeEingabe &e, const Standortanalyse &a,
                          const ArbeitsmappeTexte &t)
{
    lxw_worksheet *b = m.blatt(t.blattWocheStunde);
    if (!b)
        return;
    m.spalten(b, 0, 0, 14);
    m.spalten(b, 1, 24, 7);
    const QStringList tage = e.regional.wochentage();
    const QString titel[] = {t.wsAnzahl, t.wsV85.arg(e.einheit).arg(kZellenV85AbAnzahl),
                             t.wsAnteil.arg(a.erlaubt).arg(e.einheit)};
    lxw_row_t z = 0;
    // Each block takes ten rows: title, heading, seven weekdays and a blank one. The blocks
    // therefore start in rows 0, 10 and 20, counted from zero.
    for (int block = 0; block < 3; ++block) {
        m.text(b, z++, 0, titel[block], true);
        m.text(b, z, 0, t.wochentag, true);
        // The hours are written as times, not as text: hour 6 is 6 / 24 = 0.25 of a day and shows
        // as 06:00.
        for (int h = 0; h < 24; ++h)
            m.zahl(b, z, static_cast<lxw_col_t>(h + 1), h / 24.0, m.zeitformat());
        ++z;
        for (int tag = 0; tag < 7; ++tag) {
            // The name and the figures share the index tag, so wochentage() and wocheStunde must
            // begin with the same weekday. value() gives an empty text, not a crash, if the list
            // were shorter.
            m.text(b, z, 0, tage.value(tag));
            for (int h = 0; h < 24; ++h) {
                const Standortanalyse::Zelle &c = a.wocheStunde[static_cast<size_t>(tag)][static_cast<size_t>(h)];
                const auto s = static_cast<lxw_col_t>(h + 1);
                // The count is written for every hour, including 0. V85 and the share are written
                // only where the analysis has a value, so an hour without one stays blank instead
                // of showing 0.
                if (block == 0)
                    m.ganz(b, z, s, c.anzahl);
                else if (block == 1 && c.v85)
                    m.ganz(b, z, s, *c.v85);
                else if (block == 2 && c.uebertretungZehntel)
                    m.dezimal(b, z, s, *c.uebertretungZehntel, 1);
            }
            ++z;
        }
        ++z;
    }
}

// What the user said of the site, the data file, its runs and what in it
// deserves a second look.
void standortDateiSchreiben(Mappe &m, const ArbeitsmappeEingabe &e, const Standortanalyse &a,
                            const ArbeitsmappeTexte &t)
{
    lxw_worksheet *b = m.blatt(t.blattStandortDatei);
    if (!b)
        return;
    m.spalten(b, 0, 0, 40);
    m.spalten(b, 1, 2, 18);
    lxw_row_t z = 0;
    // Both helpers write the caption and the value into the same row and advance z with the second
    // cell. An empty value leaves only the caption.
    const auto zeile = [&](const QString &beschriftung, const QString &wert) {
        m.text(b, z, 0, beschriftung);
        m.text(b, z++, 1, wert);
    };
    const auto zahlzeile = [&](const QString &beschriftung, int64_t wert) {
        m.text(b, z, 0, beschriftung);
        m.ganz(b, z++, 1, wert);
    };
    // Without site details the whole section is left out and the file section starts at the top of
    // the sheet.
    if (e.standort) {
        const Standortangaben &st = *e.standort;
        m.text(b, z++, 0, t.abschnittStandort, true);
        zeile(t.ort, st.ort);
        zeile(t.namePlus, st.richtungPlus);
        zeile(t.nameMinus, st.richtungMinus);
        // Any mode other than the two named ones falls through to "not given".
        zeile(t.modus, st.modus == Standortangaben::Modus::Anzeige    ? t.modusAn
                       : st.modus == Standortangaben::Modus::Verdeckt ? t.modusVerdeckt
                                                                      : t.modusUnbekannt);
        zeile(t.notiz, st.notiz);
        m.text(b, z, 0, t.plausibel.arg(e.einheit));
        if (st.plausibelBis)
            m.ganz(b, z, 1, *st.plausibelBis);
        // The first step ends the row of the limit, whether or not it had a value; the second
        // leaves a blank row before the next section.
        ++z;
        ++z;
    }
    m.text(b, z++, 0, t.abschnittDatei, true);
    zeile(t.datei, QFileInfo(e.dateiname).fileName());
    zeile(QStringLiteral("SHA-256"), QString::fromLatin1(e.sha256));
    // Counts dekodiert(), whereas the record sheets take zeilen(), so this figure need not match
    // the number of records listed there.
    zahlzeile(t.messwerteDatei, static_cast<int64_t>(e.tabelle.dekodiert().size()));
    zeile(t.richtungen, e.tabelle.istBidirektional() ? t.beide : t.eine);
    ++z;
    m.text(b, z++, 0, t.abschnittQualitaet, true);
    zahlzeile(t.luecken, static_cast<int64_t>(a.qualitaet.luecken.size()));
    zahlzeile(t.ruecksprunge, static_cast<int64_t>(a.qualitaet.ruecksprunge.size()));
    zahlzeile(t.amAnschlag, a.qualitaet.amAnschlag);
    zahlzeile(t.v2UeberV1, a.qualitaet.v2UeberV1Plus20);
    ++z;
    m.text(b, z++, 0, t.abschnittLaeufe, true);
    m.text(b, z, 0, t.lauf, true);
    m.text(b, z, 1, t.beginn, true);
    m.text(b, z++, 2, t.messwerte, true);
    int nummer = 1;
    for (const Messlauf &l : e.laeufe) {
        m.ganz(b, z, 0, nummer++);
        // The day is widened before the multiplication, as in excelMoment, which takes the result:
        // day times 1440 plus the minute within the day.
        m.moment(b, z, 1, int64_t{l.tag} * 1440 + l.minute);
        m.ganz(b, z++, 2, l.anzahl);
    }
}

// A stopped write leaves the workbook unwritten. Its sheets' working files
// are closed here: libxlsxwriter closes them only when it packs them.
void verwerfen(lxw_workbook *mappe, const std::vector<lxw_worksheet *> &blaetter)
{
    // The workbook must not have been closed yet. file and optimize_tmpfile refer to the same
    // stream in constant-memory mode, so both are cleared once it is closed and no stale handle is
    // left when the workbook is freed.
    for (lxw_worksheet *b : blaetter) {
        if (b->optimize_tmpfile) {
            std::fclose(b->optimize_tmpfile);
            b->optimize_tmpfile = nullptr;
            b->file = nullptr;
        }
    }
    lxw_workbook_free(mappe);
}

}  // namespace

// Rounds up: exactly kMessungenJeBlatt records fit on one sheet, and one more needs a second. Zero
// records still give one sheet, which then holds only its headings.
int messungsblaetter(int64_t n)
{
    return n <= 0 ? 1 : static_cast<int>((n + kMessungenJeBlatt - 1) / kMessungenJeBlatt);
}

// Does the analysis and settles the sheet names before a file is opened, then hands
// sicherSchreibenUeberPfad a function that fills the temporary file. That function returns false
// for a failure and for a stop alike; angehalten tells the two apart at the end.
Arbeitsmappenergebnis arbeitsmappeSchreiben(const QString &pfad, const ArbeitsmappeEingabe &e,
                                            const Fortschritt &fortschritt, const std::atomic<bool> *abbrechen)
{
    // Starts at -1, a value no step reports, so that the first 0 gets through. After that, equal
    // values in a row are reported once, which matters in the record loop, where many pieces can
    // fall on the same percent.
    int gemeldet = -1;
    const auto melden = [&](int prozent) {
        if (fortschritt && prozent != gemeldet)
            fortschritt(prozent);
        gemeldet = prozent;
    };
    // A null pointer means that the caller cannot stop the write.
    const auto gestoppt = [abbrechen] { return abbrechen && abbrechen->load(); };

    Arbeitsmappenergebnis ergebnis;
    melden(0);
    const ArbeitsmappeTexte t = ArbeitsmappeTexte::anwenden();
    const StartfensterTexte texte = StartfensterTexte::anwenden(e.einheit);
    Analyseoptionen optionen;
    optionen.erlaubt = e.erlaubt;
    // Compares the exact text of the unit; any other text counts as not km/h.
    optionen.kmh = e.einheit == QLatin1String("km/h");
    if (e.standort)
        optionen.plausibelBis = e.standort->plausibelBis;
    const Standortanalyse a =
        standortAnalysieren(e.tabelle.zeilen(), optionen, e.tabelle.dekodiert(), e.laeufe);
    melden(3);

    const std::vector<Datensatz> &zeilen = e.tabelle.zeilen();
    const int64_t n = static_cast<int64_t>(zeilen.size());
    ergebnis.messungsblaetter = messungsblaetter(n);
    // The names are fixed before the sheets exist because the statistics sheet comes first and has
    // to list them, and earlier rows cannot be filled in later.
    QStringList messungsnamen;
    for (int i = 1; i <= ergebnis.messungsblaetter; ++i)
        messungsnamen.append(messungsblattName(t, i));

    bool angehalten = false;
    const bool ok = sicherSchreibenUeberPfad(
        pfad,
        [&](const QString &temp, QString &grund) {
            // The rows wait in working files until the end; beside the
            // target they share its disk, rather than filling a small /tmp.
            const QByteArray ordner = QFile::encodeName(QFileInfo(temp).absolutePath());
            lxw_workbook_options o = {};
            // In this mode a row is written out as soon as a later one begins, so memory does not
            // grow with the number of records. The price is that no earlier row can be changed.
            o.constant_memory = LXW_TRUE;
            o.tmpdir = const_cast<char *>(ordner.constData());
            errno = 0;
            lxw_workbook *mappe = workbook_new_opt(QFile::encodeName(temp).constData(), &o);
            if (!mappe) {
                grund = lxwGrund(LXW_ERROR_MEMORY_MALLOC_FAILED, errno);
                return false;
            }
            Mappe m(mappe, e.regional);
            // The one way out while the workbook is still open. The reason is taken first, then
            // the workbook is given up; afterwards neither mappe nor m may be used. If a stop and
            // a failure coincide, the result counts as a stop.
            const auto aufhoeren = [&] {
                angehalten = gestoppt();
                if (m.gescheitert())
                    grund = m.grund();
                verwerfen(mappe, m.blaetter());
                return false;
            };

            statistikblattSchreiben(m, e, a, t, messungsnamen);
            melden(5);

            // The records: date and time as Excel's day numbers under their
            // number formats, V1 and V2 as numbers, the direction as text.
            const bool zweiRichtungen = e.tabelle.istBidirektional();
            const QStringList kopf = texte.spaltenkopf(zweiRichtungen).zellen();
            const auto letzteSpalte = static_cast<lxw_col_t>(kopf.size() - 1);
            lxw_format *tagformat = m.tagformat();
            lxw_format *zeitformat = m.zeitformat();
            lxw_format *ganzformat = m.ganzformat();
            // The number of records between two looks at the stop flag and the progress: 65536, so
            // that neither costs anything per cell and a stop still takes effect soon.
            constexpr int64_t kStueck = 1 << 16;
            for (int blatt = 0; blatt < ergebnis.messungsblaetter; ++blatt) {
                if (gestoppt() || m.gescheitert())
                    return aufhoeren();
                lxw_worksheet *b = m.blatt(messungsnamen[blatt]);
                if (!b)
                    return aufhoeren();
                // Each sheet covers the half-open range from von up to but not including bis. The
                // last sheet ends at n, and with no records both are 0 and only the headings are
                // written.
                const int64_t von = blatt * kMessungenJeBlatt;
                const int64_t bis = std::min(n, von + kMessungenJeBlatt);
                for (qsizetype s = 0; s < kopf.size(); ++s)
                    m.text(b, 0, static_cast<lxw_col_t>(s), kopf[s], true);
                m.spalten(b, 0, 0, 12);
                m.spalten(b, 1, letzteSpalte, 9);
                worksheet_freeze_panes(b, 1, 0);
                // The range runs from the heading to the last record, which is in row bis - von
                // because records start in row 1. On an empty sheet it still includes one row
                // below the heading.
                m.pruefen(worksheet_autofilter(b, 0, 0, static_cast<lxw_row_t>(std::max<int64_t>(1, bis - von)),
                                               letzteSpalte));
                // Collects the errors of the direct library calls in this sheet. pruefen is called
                // once per piece, not once per cell, and the next pass of the loop stops on what
                // it recorded.
                lxw_error fehler = LXW_NO_ERROR;
                const auto merken = [&fehler](lxw_error f) {
                    if (f != LXW_NO_ERROR)
                        fehler = f;
                };
                for (int64_t i = von; i < bis; i += kStueck) {
                    if (gestoppt() || m.gescheitert())
                        return aufhoeren();
                    const int64_t stueckende = std::min(bis, i + kStueck);
                    for (int64_t k = i; k < stueckende; ++k) {
                        const Datensatz &d = zeilen[static_cast<size_t>(k)];
                        // Row 0 holds the headings, so the first record of each sheet goes to row
                        // 1, whatever its index in the whole list.
                        const auto z = static_cast<lxw_row_t>(k - von + 1);
                        merken(worksheet_write_number(b, z, 0, excelTag(d.tag), tagformat));
                        // The time is stored without its day, as a fraction: minute 360 gives
                        // 0.25, shown as 06:00.
                        merken(worksheet_write_number(b, z, 1, d.minute() / 1440.0, zeitformat));
                        merken(worksheet_write_number(b, z, 2, d.v1, ganzformat));
                        // A vehicle without a V2 gets an empty cell, so averages made in Excel do
                        // not count it as 0.
                        if (d.hatV2())
                            merken(worksheet_write_number(b, z, 3, d.v2, ganzformat));
                        if (zweiRichtungen)
                            merken(worksheet_write_string(b, z, 4, d.istMinus() ? "-" : "+", nullptr));
                    }
                    // Any failed cell fails the write; which one does not matter.
                    m.pruefen(fehler);
                    // The records take the progress from 5 to 40: halfway through, 35 / 2 gives 17
                    // in integer division, and 22 is reported. The multiplication comes first,
                    // since the quotient alone would be 0 until the very end.
                    melden(5 + static_cast<int>(35 * stueckende / std::max<int64_t>(1, n)));
                }
            }

            // The six diagrams move the progress from 41 to 46, one percent each, with a look at
            // the stop flag before each one is built.
            for (int nummer = 1; nummer <= 6; ++nummer) {
                if (gestoppt() || m.gescheitert())
                    return aufhoeren();
                diagrammblattSchreiben(m, e, t, texte, nummer);
                melden(40 + nummer);
            }
            wocheStundeSchreiben(m, e, a, t);
            standortDateiSchreiben(m, e, a, t);
            if (gestoppt() || m.gescheitert())
                return aufhoeren();

            // A named variable again, as the properties take a plain pointer that must stay valid
            // until workbook_set_properties has read it.
            const QByteArray titel = (QStringLiteral("TVD Auswertung – ") + QFileInfo(e.dateiname).fileName()).toUtf8();
            lxw_doc_properties eigenschaften = {};
            eigenschaften.title = const_cast<char *>(titel.constData());
            m.pruefen(workbook_set_properties(mappe, &eigenschaften));

            // The rows went into working files without a check of each write;
            // a full disk there shows in the files' error flags.
            for (lxw_worksheet *b : m.blaetter()) {
                errno = 0;
                if (b->optimize_tmpfile && (std::fflush(b->optimize_tmpfile) != 0 || std::ferror(b->optimize_tmpfile)))
                    m.pruefen(LXW_ERROR_CREATING_TMPFILE);
            }
            if (m.gescheitert())
                return aufhoeren();
            // Packing the sheets into the zip takes about half the time.
            melden(50);
            errno = 0;
            // workbook_close frees the workbook whether it succeeds or fails. From here on the
            // function returns directly and must not go through aufhoeren, which would free it a
            // second time.
            const lxw_error geschlossen = workbook_close(mappe);
            if (geschlossen != LXW_NO_ERROR) {
                grund = lxwGrund(geschlossen, errno);
                return false;
            }
            // Stopped while the file was packed: it is whole, but not wanted.
            if (gestoppt()) {
                angehalten = true;
                return false;
            }
            return true;
        },
        &ergebnis.grund);
    // A plain failure takes neither branch and keeps the reason given by the callback or by
    // sicherSchreibenUeberPfad. A stop clears the reason, since it is not an error to show. 100 is
    // reported only for a finished file.
    if (ok) {
        ergebnis.ausgang = Arbeitsmappenausgang::Geschrieben;
        melden(100);
    } else if (angehalten) {
        ergebnis.ausgang = Arbeitsmappenausgang::Abgebrochen;
        ergebnis.grund.clear();
    }
    return ergebnis;
}

}  // namespace tvd
