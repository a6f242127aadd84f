/*
 * Turns the site report's input and its analysis into finished sentences, tables, heatmap cells
 * and charts, without laying out a page. analysieren has to run first: the wording, table and
 * heatmap functions read its Standortanalyse next to the same StandortberichtEingabe, which
 * supplies texts, unit and regional settings. Figures travel as integers in tenths or hundredths
 * until Zahlen formats them, and a missing one becomes a dash there. The diagram pages take
 * another path: diagrammseiteBauen works straight from the record table and needs besides the
 * input just an optional V99.9. Apart from two compiled patterns, nothing is kept between calls.
 */
#include "standortbericht_inhalt.h"

#include "diagramm_uebertragen.h"
#include "diagrammauftrag.h"
#include "kalender.h"
#include "kontrast.h"
#include "runden.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace tvd::bericht {

namespace {

const QRegularExpression &zeilenumbruch()
{
    // The pair \r\n comes first in the alternation, so that it counts as one break; tried singly,
    // it would yield an extra empty line. Compiled once and shared by all callers.
    static const QRegularExpression r(QStringLiteral("\\r\\n|\\r|\\n"));
    return r;
}

// A short date without its year, for the labels of a chart over days.
QString ohneJahr(QString datum)
{
    // Four digits at the start or the end go, with the separators next to them: "17.05.2024"
    // becomes "17.05" and "2024-05-17" becomes "05-17". A date with a two-digit year matches
    // neither branch and stays whole.
    static const QRegularExpression jahr(QStringLiteral("^\\d{4}\\W*|\\W*\\d{4}\\W*$"));
    return datum.remove(jahr);
}

// The weekday-hour cell with the most vehicles above A + 20, if any.
std::optional<std::pair<int, int>> spitzenzelle(const Standortanalyse &a)
{
    // Stays empty when no cell has a vehicle above A + 20, because a cell must beat the starting
    // count of 0. The strict comparison lets the earliest cell of the week win a tie.
    std::optional<std::pair<int, int>> beste;
    int64_t meiste = 0;
    for (int w = 0; w < 7; ++w) {
        for (int h = 0; h < 24; ++h) {
            const int64_t n = a.wocheStunde[static_cast<size_t>(w)][static_cast<size_t>(h)].ueberA20;
            if (n > meiste) {
                meiste = n;
                beste = std::pair{w, h};
            }
        }
    }
    return beste;
}

// Diagram 2's classes that lie wholly above the axis limit are left off the
// report's page: they hold fewer than one vehicle in a thousand and would
// stretch its speed axis to a single absurd reading. Its labels read "<=v".
void klassenKappen(Diagrammbeschreibung &d, int grenze, const Regional &regional)
{
    // Starts with every class kept, so that nothing is cut when no label reaches the limit.
    qsizetype behalten = d.zeilenbeschriftungen.size();
    for (qsizetype k = 0; k < d.zeilenbeschriftungen.size(); ++k) {
        QString obergrenze = d.zeilenbeschriftungen[k];
        obergrenze.remove(QStringLiteral("<="));
        // Read through the regional settings because the labels are display text. A label that is
        // no whole number is passed over and does not end the search.
        const std::optional<int64_t> v = regional.ganzzahlLesen(obergrenze);
        if (v && *v >= grenze) {
            // The class that reaches the limit is itself kept. With a limit of 80 and labels
            // "<=70", "<=80", "<=90" the loop stops at k = 1 and two classes remain. This relies
            // on the classes being in ascending order.
            behalten = k + 1;
            break;
        }
    }
    // Labels and every series are cut to the same length, as they belong together by index. The
    // std::min below keeps a shorter series from being padded with zeros by resize.
    d.zeilenbeschriftungen = d.zeilenbeschriftungen.first(behalten);
    for (auto &reihe : d.werte)
        reihe.resize(std::min(reihe.size(), static_cast<size_t>(behalten)));
}

}  // namespace

// Interpolates linearly between neighbouring steps of the scale, channel by channel. Values of t
// outside 0 to 1 take the nearest end colour.
QColor farbeAuf(const Farbskala &skala, double t)
{
    t = std::clamp(t, 0.0, 1.0) * static_cast<double>(skala.size() - 1);
    // Nine steps give positions 0 to 8: t = 0.3 lands on 2.4, so i = 2 and f = 0.4. Capping i at
    // the last but one step keeps i + 1 inside the array; t = 1 then gives i = 7 and f = 1, the
    // last colour itself.
    const size_t i = std::min(static_cast<size_t>(t), skala.size() - 2);
    const double f = t - static_cast<double>(i);
    // The scales are written without an alpha byte; this QColor constructor ignores alpha and
    // makes the colours opaque.
    const QColor a(skala[i]), b(skala[i + 1]);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
}

// Keeps a reference to the input, not a copy, so the input must outlive this object. The decimal
// separator is fetched once and used for every figure.
Zahlen::Zahlen(const StandortberichtEingabe &e) : m_e(e), m_trenner(e.regional.dezimaltrennzeichen()) {}

QString Zahlen::tempo(const std::optional<int> &v) const
{
    return v ? QStringLiteral("%1 %2").arg(*v).arg(m_e.einheit) : strich();
}
QString Zahlen::tempoZehntel(const std::optional<int64_t> &z) const
{
    return z ? QStringLiteral("%1 %2").arg(zehntelFormatieren(*z, m_trenner), m_e.einheit) : strich();
}
QString Zahlen::anteil(const std::optional<int64_t> &z) const
{
    return z ? m_e.texte.prozent.arg(zehntelFormatieren(*z, m_trenner)) : strich();
}
QString Zahlen::zehntel(int64_t z) const
{
    return zehntelFormatieren(z, m_trenner);
}
// Rounds to tenths first and then takes the same path as tempoZehntel: 5225 becomes 522 and 5235
// becomes 524, since halves go to the even neighbour.
QString Zahlen::tempoHundertstel(const std::optional<int64_t> &h) const
{
    return h ? tempoZehntel(rundeHalbGerade(*h, 10)) : strich();
}
QString Zahlen::zehntelOderStrich(const std::optional<int64_t> &z) const
{
    return z ? zehntel(*z) : strich();
}
QString Zahlen::erlaubt() const
{
    return QString::number(m_e.erlaubt);
}
// Splits a count of minutes into a day number and a time of day, both written in the regional
// short form.
QString Zahlen::moment(int64_t minuten) const
{
    // C++ division truncates towards zero, so a negative count needs correcting: −1 gives day 0
    // and minute −1, which the branch below turns into day −1, minute 1439, that is 23:59 of the
    // day before.
    int64_t tag = minuten / 1440, minute = minuten % 1440;
    if (minute < 0) {
        minute += 1440;
        --tag;
    }
    return m_e.regional.kurzesDatum(alsQDate(static_cast<int32_t>(tag))) + QLatin1Char(' ')
           + m_e.regional.kurzeZeit(QTime(static_cast<int>(minute / 60), static_cast<int>(minute % 60)));
}
QString Zahlen::strich()
{
    return QStringLiteral("–");
}

// Where the figures come from, for every page's footer: the data file's name
// (never its folder), its checksum, the program and the day.
QString quellzeile(const StandortberichtEingabe &e)
{
    // All four values go into one arg call, which replaces the placeholders in a single pass. With
    // chained calls a "%2" inside a file name would be taken for a placeholder.
    return e.texte.fussQuelle.arg(QFileInfo(e.dateiname).fileName(),
                                  e.sha256.isEmpty() ? Zahlen::strich() : QString::fromLatin1(e.sha256), e.version,
                                  e.regional.kurzesDatum(e.erstellt));
}
// The heading: the site as the user named it; else the diagram text, unless
// it is the untouched template, which names no site.
QStringList ueberschrift(const StandortberichtEingabe &e)
{
    // A place made up of blanks counts as not given. Several lines typed by the user become
    // several heading lines.
    if (!e.standort.ort.trimmed().isEmpty())
        return e.standort.ort.trimmed().split(zeilenumbruch());
    // An empty list means that there is no heading; abweichendesKopftempo then finds nothing to
    // check. The comparison with the template ignores blanks at either end.
    if (e.kopf.trimmed().isEmpty() || e.kopf.trimmed() == e.kopfVorlage.trimmed())
        return {};
    return e.kopf.split(zeilenumbruch());
}

QString richtungsname(const StandortberichtEingabe &e, bool minus)
{
    // Without a name the sign itself stands for the direction, using the true minus character as
    // the header describes the columns.
    const QString &name = minus ? e.standort.richtungMinus : e.standort.richtungPlus;
    return name.trimmed().isEmpty() ? (minus ? QStringLiteral("−") : QStringLiteral("+")) : name.trimmed();
}

// The period the records in scope cover, in the diagram pages' words: the
// first and the last record, not the filter's bounds.
QString umfangZeitraum(const Standortanalyse &a, const StandortberichtEingabe &e)
{
    // Without a first or last record there is nothing to derive, so the period given with the
    // input is used.
    if (!a.von || !a.bis)
        return e.zeitraum;
    const auto teile = [](int64_t m) {
        // Rounds down for minutes before day 0 too: m = −1 gives (1 + 1439) / 1440 = 1, so day −1,
        // and the line below gives minute 1439. Plain division would yield day 0 and a negative
        // minute, which makes an invalid QTime.
        const int64_t tag = m >= 0 ? m / 1440 : -((-m + 1439) / 1440);
        const int minute = static_cast<int>(m - tag * 1440);
        return std::pair{alsQDate(static_cast<int32_t>(tag)), QTime(minute / 60, minute % 60).toString(QStringLiteral("HH:mm"))};
    };
    const auto [vonTag, vonZeit] = teile(*a.von);
    const auto [bisTag, bisZeit] = teile(*a.bis);
    return diagrammZeitraum(e.regional, vonTag, vonZeit, bisTag, bisZeit);
}

// A speed the heading names in the report's unit that is not the allowed
// speed the figures were computed with: a heading "30 km/h" over figures for
// 50 would mislead.
std::optional<int> abweichendesKopftempo(const StandortberichtEingabe &e)
{
    // Built anew on each call because it contains the unit. The unit is escaped so that its
    // characters are matched literally; blanks between number and unit are optional.
    const QRegularExpression tempo(QStringLiteral("(\\d+)\\s*") + QRegularExpression::escape(e.einheit));
    for (const QString &zeile : ueberschrift(e)) {
        for (auto treffer = tempo.globalMatch(zeile); treffer.hasNext();) {
            const int v = treffer.next().captured(1).toInt();
            // Mentions of the allowed speed are passed over and the search goes on, through all
            // lines. With 50 allowed, "50 km/h, before 30 km/h" returns 30.
            if (v != e.erlaubt)
                return v;
        }
    }
    return std::nullopt;
}

// The finding in plain words, built from the figures.
QString befundText(const Standortanalyse &a, const StandortberichtEingabe &e, const Zahlen &z)
{
    const StandortberichtTexte &t = e.texte;
    QStringList saetze;
    // Index 2 is V85, in the order V15, V50, V85, V95 that geschwindigkeitstabelle uses as well.
    const auto q85 = [&z](const Geschwindigkeiten &g) {
        return g.perzentileHundertstel ? z.zehntel(rundeHalbGerade((*g.perzentileHundertstel)[2], 10)) : Zahlen::strich();
    };
    // Index 1 is the share above A + 10; index 0 stands for A and index 2 for A + 20.
    const auto ueber10 = [&z](const Geschwindigkeiten &g) { return z.anteil(g.ueberschreitung[1].anteilZehntel); };
    if (a.jeRichtung) {
        // Plus comes first, as in the columns of the speed table. A direction without vehicles
        // gets no sentence.
        for (const bool minus : {false, true}) {
            const Geschwindigkeiten &g = (*a.jeRichtung)[minus ? 1 : 0];
            if (g.anzahl > 0)
                saetze << t.befundRichtung.arg(richtungsname(e, minus), q85(g), e.einheit, ueber10(g), z.erlaubt());
        }
    } else if (a.alle.anzahl > 0) {
        saetze << t.befundAlle.arg(q85(a.alle), e.einheit, ueber10(a.alle));
    }
    // The hour is given as a span: cell 17 reads as 17 to 18, and the last cell of a day as 23 to
    // 24.
    if (const auto zelle = spitzenzelle(a))
        saetze << t.befundSpitze.arg(e.regional.wochentage().value(zelle->first)).arg(zelle->second).arg(zelle->second + 1);
    // Three outcomes: a net reduction is judged by its interval, a count of 0 gets the sentence
    // for missing V2, and records without a computable reduction add no sentence on the effect.
    const Standortanalyse::Wirkung &w = a.wirkung;
    if (w.nettoreduktion) {
        const auto &[lo, hi] = w.nettoreduktion->intervallZehntel;
        // Only an interval wholly above zero shows an effect of the display's own.
        if (lo > 0)
            saetze << t.befundWirkung.arg(z.zehntel(w.nettoreduktion->wertZehntel), e.einheit);
        else
            saetze << t.befundKeineWirkung.arg(z.zehntel(lo), z.zehntel(hi), e.einheit);
    } else if (w.anzahl == 0) {
        saetze << t.befundOhneV2;
    }
    // Added even when there are no records, so the finding is never without a sentence. The sample
    // counts as large enough from kKleineStichprobeBis records on.
    saetze << (a.anzahl >= kKleineStichprobeBis ? t.befundGenug : t.befundZuWenig).arg(a.anzahl);
    // A sentence may begin with a direction's name as the user typed it.
    for (QString &satz : saetze) {
        if (!satz.isEmpty())
            satz[0] = satz[0].toUpper();
    }
    return saetze.join(QLatin1Char(' '));
}

Standortanalyse analysieren(const StandortberichtEingabe &e)
{
    Analyseoptionen optionen;
    optionen.erlaubt = e.erlaubt;
    // An exact comparison: any other spelling of the unit counts as not km/h in the analysis.
    optionen.kmh = e.einheit == QLatin1String("km/h");
    optionen.plausibelBis = e.standort.plausibelBis;
    return standortAnalysieren(e.tabelle.zeilen(), optionen, e.tabelle.dekodiert(), e.laeufe);
}

QString modusText(const StandortberichtEingabe &e)
{
    switch (e.standort.modus) {
    case Standortangaben::Modus::Anzeige:
        return e.texte.modusAn;
    case Standortangaben::Modus::Verdeckt:
        return e.texte.modusVerdeckt;
    case Standortangaben::Modus::Unbekannt:
        break;
    }
    return e.texte.modusUnbekannt;
}

QString filterText(const StandortberichtEingabe &e)
{
    return e.filter.isEmpty() ? e.texte.ohneFilter : e.filter.join(QStringLiteral("; "));
}

std::vector<std::pair<int, int>> polizeiZellen(const Standortanalyse &a)
{
    // Collected in the order of the week, weekday before hour. The stable sort below keeps that
    // order among cells with equal counts.
    std::vector<std::pair<int, int>> zellen;
    for (int w = 0; w < 7; ++w)
        for (int h = 0; h < 24; ++h)
            if (a.wocheStunde[static_cast<size_t>(w)][static_cast<size_t>(h)].ueberA20 > 0)
                zellen.emplace_back(w, h);
    const auto anzahl = [&a](const std::pair<int, int> &c) {
        return a.wocheStunde[static_cast<size_t>(c.first)][static_cast<size_t>(c.second)].ueberA20;
    };
    std::stable_sort(zellen.begin(), zellen.end(), [&](const auto &l, const auto &r) { return anzahl(l) > anzahl(r); });
    // Shrinks only; resizing a shorter list would fill it up with cells (0, 0), which would read
    // as real hours of the first weekday.
    if (zellen.size() > 10)
        zellen.resize(10);
    return zellen;
}

QStringList reduktionsklassenNamen()
{
    // The order must match the indices of wirkung.klassen, since klassenChartEinrichten pairs name
    // and count by position.
    return {QStringLiteral("≤−5"), QStringLiteral("−4…−1"), QStringLiteral("0"), QStringLiteral("1…4"),
            QStringLiteral("5…9"), QStringLiteral("10…14"), QStringLiteral("≥15")};
}

Geschwindigkeitstabelle geschwindigkeitstabelle(const Standortanalyse &a, const StandortberichtEingabe &e,
                                                const Zahlen &z)
{
    const StandortberichtTexte &t = e.texte;
    // Pointers into the analysis, in the same order as the column heads. Each row is made by
    // running one formatter over all of them, so values and heads cannot get out of step.
    std::vector<const Geschwindigkeiten *> spalten;
    Geschwindigkeitstabelle tabelle;
    if (a.jeRichtung) {
        spalten = {&(*a.jeRichtung)[0], &(*a.jeRichtung)[1], &a.alle};
        tabelle.koepfe = {richtungsname(e, false), richtungsname(e, true), t.beide};
    } else {
        spalten = {&a.alle};
    }
    const auto reihe = [&](const QString &label, const auto &wert) {
        QStringList werte;
        for (const Geschwindigkeiten *g : spalten)
            werte << wert(*g);
        tabelle.zeilen.push_back({label, werte});
    };
    // With 50 allowed these label the rows for more than 60 and more than 70.
    const QString plus10 = QString::number(a.erlaubt + 10), plus20 = QString::number(a.erlaubt + 20);
    reihe(t.anzahl, [](const Geschwindigkeiten &g) { return QString::number(g.anzahl); });
    reihe(t.vd, [&](const Geschwindigkeiten &g) { return z.tempoZehntel(g.vdZehntel); });
    reihe(t.sd, [&](const Geschwindigkeiten &g) { return z.tempoZehntel(g.sdZehntel); });
    const auto perzentil = [&](size_t i) {
        // The index is captured by value because it is a parameter that is gone once perzentil
        // returns; z outlives the returned formatter and is captured by reference.
        return [&z, i](const Geschwindigkeiten &g) {
            return g.perzentileHundertstel ? z.tempoHundertstel((*g.perzentileHundertstel)[i]) : Zahlen::strich();
        };
    };
    reihe(t.v15, perzentil(0));
    reihe(t.v50, perzentil(1));
    reihe(t.v85Interpoliert, perzentil(2));
    reihe(t.intervallInterpoliert, [&](const Geschwindigkeiten &g) {
        // The interval can be missing on its own, so it has its own wording instead of the dash.
        if (!g.v85IntervallHundertstel)
            return t.ohneIntervall;
        return t.paceWert.arg(z.zehntel(rundeHalbGerade(g.v85IntervallHundertstel->first, 10)),
                              z.zehntel(rundeHalbGerade(g.v85IntervallHundertstel->second, 10)), e.einheit);
    });
    reihe(t.v95, perzentil(3));
    reihe(t.vmax, [&](const Geschwindigkeiten &g) { return z.tempo(g.vmax); });
    reihe(t.ueber.arg(z.erlaubt(), e.einheit),
          [&](const Geschwindigkeiten &g) { return z.anteil(g.ueberschreitung[0].anteilZehntel); });
    reihe(t.ueberPlus.arg(plus10, e.einheit),
          [&](const Geschwindigkeiten &g) { return z.anteil(g.ueberschreitung[1].anteilZehntel); });
    reihe(t.ueberPlus.arg(plus20, e.einheit),
          [&](const Geschwindigkeiten &g) { return z.anteil(g.ueberschreitung[2].anteilZehntel); });
    reihe(t.mittelUeber.arg(z.erlaubt(), e.einheit),
          [&](const Geschwindigkeiten &g) { return z.tempoZehntel(g.mittelUeberAZehntel); });
    return tabelle;
}

QStringList bussgeldklassenNamen(const StandortberichtEingabe &e)
{
    // Eleven names in all: the class within the limit, then ten excess classes in rising order.
    QStringList namen{e.texte.bussgeldInnerhalb};
    for (const char *k : {"1–10", "11–15", "16–20", "21–25", "26–30", "31–40", "41–50", "51–60", "61–70", "> 70"})
        namen << QStringLiteral("%1 %2").arg(QString::fromUtf8(k), e.einheit);
    return namen;
}

const Vergleichsseite *passenderVergleich(const StandortberichtEingabe &e)
{
    // A comparison of another subset would read as if it spoke of these figures.
    return e.vergleich && e.vergleich->hauptdatei == e.dateiname && e.vergleich->filter == e.filter
               ? e.vergleich.get()
               : nullptr;
}

namespace {

Heatmap::Zelle zelleMit(const QColor &grund, QString text)
{
    Heatmap::Zelle z;
    z.grund = grund;
    // The text colour is derived from the ground here, so a cell cannot end up with a pair that
    // was chosen separately.
    z.schrift = lesbareSchrift(grund);
    z.text = std::move(text);
    return z;
}

}  // namespace

std::array<Heatmap, 3> heatmapsBauen(const Standortanalyse &a, const StandortberichtEingabe &e)
{
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    const QStringList tage = e.regional.wochentage();
    std::array<Heatmap, 3> karten;

    // The mean per day of that weekday: a weekday that occurs twice in the
    // period is not drawn twice as busy.
    Heatmap &anzahl = karten[0];
    anzahl.titel = t.heatAnzahlJeTag;
    anzahl.zeilen = tage;
    // The map stores a pointer to the scale; the scales are namespace constants, so it stays valid
    // after this function returns.
    anzahl.skala = &kBlau;
    std::array<std::array<std::optional<int64_t>, 24>, 7> mittel{};
    int64_t meiste = 0;
    for (size_t w = 0; w < 7; ++w) {
        const int tageDieserArt = a.tageJeWochentag[w];
        for (size_t h = 0; h < 24; ++h) {
            const int64_t n = a.wocheStunde[w][h].anzahl;
            // Guards the division, and leaves cells without vehicles empty, so that they are drawn
            // grey and not as a figure of 0.
            if (n > 0 && tageDieserArt > 0) {
                // Tenths of a vehicle per day: 45 vehicles over two Mondays give 450 / 2 = 225,
                // shown as 22.5.
                mittel[w][h] = rundeHalbGerade(n * 10, tageDieserArt);
                meiste = std::max(meiste, *mittel[w][h]);
            }
        }
    }
    // At least 1, because an analysis without vehicles would otherwise divide by zero when colours
    // are chosen.
    const double hoechstwert = static_cast<double>(std::max<int64_t>(meiste, 1));
    anzahl.skalaOben = z.zehntel(meiste);
    anzahl.skalaUnten = QStringLiteral("0");
    for (const auto &tag : mittel) {
        std::vector<Heatmap::Zelle> zeile;
        for (const auto &m : tag)
            zeile.push_back(m ? zelleMit(farbeAuf(kBlau, static_cast<double>(*m) / hoechstwert), z.zehntel(*m))
                              : zelleMit(kLeer, QString()));
        anzahl.zellen.push_back(std::move(zeile));
    }

    // Shares are coloured up to the largest one, rounded up to 10 %, so that
    // a site where few are too fast still shows where they are.
    const auto anteilsKarte = [&](Heatmap &h, const QString &titel,
                                  const std::vector<std::vector<std::optional<int64_t>>> &zehntel,
                                  const QStringList &zeilen, const Farbskala &skala,
                                  const std::vector<std::vector<int64_t>> &wenige) {
        h.titel = titel;
        h.zeilen = zeilen;
        h.skala = &skala;
        int64_t groesster = 0;
        for (const auto &r : zehntel)
            for (const auto &w : r)
                groesster = std::max(groesster, w.value_or(0));
        // Shares are in tenths of a percent, so 100 means 10 %. A largest share of 234 gives (234
        // + 99) / 100 = 3, times 100 = 300, and the scale ends at 30 %. It never ends below 10 %.
        const int64_t oben = std::max<int64_t>(100, (groesster + 99) / 100 * 100);
        h.skalaOben = t.prozent.arg(oben / 10);
        h.skalaUnten = t.prozent.arg(0);
        for (size_t zeile = 0; zeile < zehntel.size(); ++zeile) {
            std::vector<Heatmap::Zelle> zellen;
            for (size_t s = 0; s < zehntel[zeile].size(); ++s) {
                // −1 stands for "no count known" and switches the check off; this is how the map
                // with the single row, which passes no counts, shows its shares unmasked.
                const std::optional<int64_t> &w = zehntel[zeile][s];
                // Too few vehicles for a share: grey, with how many there were.
                const int64_t n = zeile < wenige.size() ? wenige[zeile][s] : -1;
                // From 1 to 29 vehicles the cell shows the count in brackets, such as "(12)", and
                // is flagged. With 0 it stays blank and unflagged.
                if (n >= 0 && n < kAnteilAbFahrzeugen) {
                    Heatmap::Zelle grau = zelleMit(kLeer, n > 0 ? QStringLiteral("(%1)").arg(n) : QString());
                    grau.wenige = n > 0;
                    zellen.push_back(std::move(grau));
                    continue;
                }
                zellen.push_back(w ? zelleMit(farbeAuf(skala, static_cast<double>(*w) / static_cast<double>(oben)),
                                              z.zehntel(*w))
                                   : zelleMit(kLeer, QString()));
            }
            h.zellen.push_back(std::move(zellen));
        }
    };
    // Shares and counts go into two grids of the same shape, because anteilsKarte looks both up
    // with the same row and hour.
    std::vector<std::vector<std::optional<int64_t>>> ueber;
    std::vector<std::vector<int64_t>> anzahlen;
    for (const auto &tag : a.wocheStunde) {
        std::vector<std::optional<int64_t>> r;
        std::vector<int64_t> n;
        for (const auto &zelle : tag) {
            r.push_back(zelle.uebertretungZehntel);
            n.push_back(zelle.anzahl);
        }
        ueber.push_back(std::move(r));
        anzahlen.push_back(std::move(n));
    }
    // More speeding is warmer, more slowed down is greener.
    anteilsKarte(karten[1], t.heatAnteil.arg(z.erlaubt(), e.einheit), ueber, tage, kRot, anzahlen);
    // The hourly shares over all weekdays become one row, so that the same function can draw them
    // as a map one line high.
    const std::vector<std::optional<int64_t>> jeStunde(a.wirkung.aufLimitJeStundeZehntel.begin(),
                                                       a.wirkung.aufLimitJeStundeZehntel.end());
    anteilsKarte(karten[2], t.heatAufLimit.arg(z.erlaubt(), e.einheit), {jeStunde}, {t.alleTage}, kGruen, {});
    return karten;
}

void klassenChartEinrichten(ChartControl &chart, const Standortanalyse &a, const StandortberichtEingabe &e)
{
    const QStringList namen = reduktionsklassenNamen();
    chart.setChartTyp(ChartTyp::Balken2D);
    // One series of seven rows, one for each reduction class. With a single series a legend would
    // add nothing to the axis title.
    chart.setDatenraster(1, 7);
    chart.setLegendeSichtbar(false);
    chart.setLocale(e.regional.locale());
    chart.setSpaltenbeschriftung(0, e.texte.klassenTitel.arg(e.einheit));
    for (int i = 0; i < 7; ++i) {
        chart.setZeilenbeschriftung(i, namen[i]);
        chart.setPunkt(i, 0, static_cast<double>(a.wirkung.klassen[static_cast<size_t>(i)]));
    }
    chart.setAchsentitel(Achse::X, e.texte.klassenTitel.arg(e.einheit), 11);
}

void jeTagChartEinrichten(ChartControl &chart, const Standortanalyse &a, const StandortberichtEingabe &e)
{
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    const auto &jeTag = a.wirkung.jeTag;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(2, static_cast<int>(jeTag.size()));
    chart.setLocale(e.regional.locale());
    chart.setSpaltenbeschriftung(0, t.zuSchnell.arg(z.erlaubt(), e.einheit));
    chart.setSpaltenbeschriftung(1, t.aufLimit.arg(z.erlaubt(), e.einheit) + QStringLiteral(" (%)"));
    // Vehicle counts and percentages differ in scale, so the share gets an axis of its own.
    chart.setAufSekundaerachse(1, true);
    for (size_t i = 0; i < jeTag.size(); ++i) {
        const int zeile = static_cast<int>(i);
        chart.setZeilenbeschriftung(zeile, ohneJahr(e.regional.kurzesDatum(alsQDate(jeTag[i].tag))));
        chart.setPunkt(zeile, 0, static_cast<double>(jeTag[i].zuSchnell));
        // A day without a share is marked as empty; a 0 would claim that nobody slowed down to the
        // limit. Tenths are divided by 10, so 456 is plotted as 45.6.
        if (jeTag[i].aufLimitZehntel)
            chart.setPunkt(zeile, 1, static_cast<double>(*jeTag[i].aufLimitZehntel) / 10.0);
        else
            chart.setPunktLeer(zeile, 1);
    }
}

// Fills s in place. If the diagram cannot be built, just gebaut and the texts are set and the
// chart is left untouched, so callers must check gebaut before using the rest.
void diagrammseiteBauen(Diagrammseite &s, int nummer, const StandortberichtEingabe &e, std::optional<int> v999)
{
    Diagrammauftrag auftrag;
    auftrag.nummer = nummer;
    auftrag.prozent = e.prozent;
    auftrag.startdatum = e.startdatum;
    auftrag.enddatum = e.enddatum;
    auftrag.einheit = e.einheit;
    auftrag.regional = e.regional;
    Diagrammergebnis r = diagrammBauen(e.tabelle, auftrag);
    s.gebaut = r.gebaut;
    s.texte = DiagrammfensterTexte::anwenden(nummer, e.einheit, e.prozent);
    if (s.gebaut) {
        // The cut must come before the chart is set up, which reads the classes from r.diagramm.
        // The data grid in r.tabelle is not cut and keeps all its classes.
        if (v999 && nummer == 2)
            klassenKappen(r.diagramm, achsenobergrenze(*v999), e.regional);
        diagrammEinrichten(s.chart, r.diagramm, nummer, s.texte);
        // Moved only after diagrammEinrichten has read it; s.diagramm therefore holds exactly what
        // the chart was given.
        s.diagramm = std::move(r.diagramm);
        s.tabelle = std::move(r.tabelle);
        s.chart.setLocale(e.regional.locale());
        // Diagram 5's speed axis ends above V99.9: one absurd reading would
        // otherwise press its curve to the bottom. Diagrams 1 and 6 draw the
        // maxima themselves, which a cut axis would hide; the diagram windows
        // keep their full axes.
        if (v999 && nummer == 5)
            s.chart.setWertobergrenze(achsenobergrenze(*v999));
    }
}
}  // namespace tvd::bericht
