/*
 * Turns archive records into what two tables show: one lists deployments, the other ranks them
 * together with their sites. Each model keeps the rows handed to zeigen and answers a view's
 * questions from them in data, where the display role gives finished text and kSortierRolle gives
 * plain values, so that sorting doesn't compare formatted figures. Both share the text helpers,
 * which write a dash for a missing figure or date. Column headings and mode names come from the
 * texts given to setTexte, which can be replaced without reloading the rows.
 */
#include "archivmodelle.h"

#include "runden.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tvd {

namespace {

// Missing figures sort below every number.
QVariant sortwert(const std::optional<double> &w)
{
    // Returning a double for a gap too keeps the whole column comparing as numbers. Ascending
    // order puts the gaps first, descending order last.
    return w ? *w : -std::numeric_limits<double>::infinity();
}

QString stelleText(const Messstelle &m)
{
    return m.ort.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.ort;
}

bool zahlspalte(int spalte, std::initializer_list<int> zahlen)
{
    return std::find(zahlen.begin(), zahlen.end(), spalte) != zahlen.end();
}

}  // namespace

// Formats a figure with one decimal by first turning it into whole tenths. The flag hundertstel
// chooses the way there, and the two ways can differ in the last digit, so table columns showing
// the same figure must pass the same flag.
QString kennwertText(const std::optional<double> &wert, QChar dezimal, bool hundertstel)
{
    // NaN and infinity must be caught here, because llround has no defined result for them.
    if (!wert || !std::isfinite(*wert))
        return QStringLiteral("–");
    // With hundertstel the value is first rounded to whole hundredths, and those are then reduced
    // to tenths: 52.346 becomes 5235 before rundeHalbGerade sees it. The direct way gives 523
    // tenths.
    const int64_t zehntel = hundertstel ? rundeHalbGerade(std::llround(*wert * 100), 10) : std::llround(*wert * 10);
    // The typographic minus, as the reports write it.
    return zehntelFormatieren(zehntel, dezimal).replace(QLatin1Char('-'), QChar(0x2212));
}

namespace {

// Appends the figures per direction to the already formatted total. If just one direction has a
// figure, the bracket still appears, with a dash for the other.
QString jeRichtung(const QString &alle, const std::optional<double> &plus, const std::optional<double> &minus,
                   QChar dezimal, bool hundertstel)
{
    if (!plus && !minus)
        return alle;
    // One arg call with three texts fills the places in a single pass, so a percent sign inside a
    // text isn't taken for a placeholder.
    return QStringLiteral("%1 (+ %2 / \u2212 %3)")
        .arg(alle, kennwertText(plus, dezimal, hundertstel), kennwertText(minus, dezimal, hundertstel));
}

}  // namespace

QString v85Text(const Einsatzkennwerte &k, QChar dezimal)
{
    return jeRichtung(kennwertText(k.v85, dezimal, true), k.v85Plus, k.v85Minus, dezimal, true);
}

QString ueberText(const Einsatzkennwerte &k, QChar dezimal)
{
    return jeRichtung(kennwertText(k.ueberA, dezimal), k.ueberPlus, k.ueberMinus, dezimal, false);
}

// Takes minutes since the start of 1970; 1440 gives 2 January 1970. Converting with the computer's
// time zone instead could move a time near midnight to the neighbouring day. No value gives an
// invalid date, which zeitraumText checks for.
QDate tagVon(const std::optional<int64_t> &minuten)
{
    // The library counts the device's local time as if it were UTC.
    return minuten ? QDateTime::fromSecsSinceEpoch(*minuten * 60, Qt::UTC).date() : QDate();
}

QString zeitraumText(const Einsatz &e, const Regional &regional)
{
    const QDate von = tagVon(e.erster), bis = tagVon(e.letzter);
    // One missing end is enough for the dash; a half-open period is not shown.
    if (!von.isValid() || !bis.isValid())
        return QStringLiteral("–");
    if (von == bis)
        return regional.kurzesDatum(von);
    return regional.kurzesDatum(von) + QStringLiteral(" – ") + regional.kurzesDatum(bis);
}

// ---------------------------------------------------------------- deployments

Einsatzmodell::Einsatzmodell(Regional regional, QObject *eltern) : QAbstractTableModel(eltern), m_regional(std::move(regional))
{
}

// Replaces all rows. The move has to lie between the begin and end calls, so that views drop their
// old indexes; a selection doesn't survive this and must be set again afterwards.
void Einsatzmodell::zeigen(std::vector<Einsatz> einsaetze)
{
    beginResetModel();
    m_einsaetze = std::move(einsaetze);
    endResetModel();
}

void Einsatzmodell::setTexte(const Archivlistentexte &texte)
{
    m_texte = texte;
    emit headerDataChanged(Qt::Horizontal, 0, Spalten - 1);
    // The mode names stand in the cells, so these must be redrawn as well as the headings. With no
    // rows the last index would be row -1 and invalid.
    if (!m_einsaetze.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, Spalten - 1));
}

int Einsatzmodell::rowCount(const QModelIndex &eltern) const
{
    // A table's cells have no children, so a valid parent gets 0.
    return eltern.isValid() ? 0 : static_cast<int>(m_einsaetze.size());
}

int Einsatzmodell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : Spalten;
}

QVariant Einsatzmodell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Einsatz &e = m_einsaetze[static_cast<size_t>(index.row())];
    const Einsatzkennwerte &k = e.kennwerte;
    const QChar d = m_regional.dezimaltrennzeichen();
    const int sp = index.column();
    if (rolle == Qt::DisplayRole) {
        switch (sp) {
        case Zeitraum:
            return zeitraumText(e, m_regional);
        case Modus:
            // Entry 1 is the name for Verdeckt; every other mode takes entry 0.
            return m_texte.modus[e.modus == Einsatzmodus::Verdeckt ? 1 : 0];
        case Anzahl:
            return QString::number(e.anzahl);
        case V85:
            return v85Text(k, d);
        case Ueber:
            return ueberText(k, d);
        case Wirkung:
            return kennwertText(k.netto, d);
        case Datei:
            return e.dateiname;
        }
    } else if (rolle == kSortierRolle) {
        switch (sp) {
        case Zeitraum:
            // The cast picks a type QVariant can be built from on every platform, as int64_t may
            // be a plain long. A deployment without a start sorts before all dated ones.
            return static_cast<qlonglong>(e.erster.value_or(std::numeric_limits<int64_t>::min()));
        case Modus:
            return m_texte.modus[e.modus == Einsatzmodus::Verdeckt ? 1 : 0];
        case Anzahl:
            return static_cast<qlonglong>(e.anzahl);
        case V85:
            return sortwert(k.v85);
        case Ueber:
            return sortwert(k.ueberA);
        case Wirkung:
            return sortwert(k.netto);
        case Datei:
            return e.dateiname;
        }
    } else if (rolle == Qt::TextAlignmentRole) {
        if (zahlspalte(sp, {Anzahl, V85, Ueber, Wirkung}))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    } else if (rolle == Qt::ToolTipRole && sp == Datei) {
        return QString::fromLatin1(e.sha256);
    }
    return {};
}

QVariant Einsatzmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // A section beyond the list gives an empty heading. Row headings are left to the base class,
    // which numbers them from 1.
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return m_texte.einsatzKopf.value(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

// ---------------------------------------------------------------- overview

Uebersichtsmodell::Uebersichtsmodell(Regional regional, QObject *eltern)
    : QAbstractTableModel(eltern), m_regional(std::move(regional))
{
}

// The order of zeilen is the ranking, since data derives the rank from the row; the caller must
// pass the rows already ranked.
void Uebersichtsmodell::zeigen(std::vector<Uebersichtszeile> zeilen)
{
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
}

void Uebersichtsmodell::setTexte(const Archivlistentexte &texte)
{
    m_texte = texte;
    emit headerDataChanged(Qt::Horizontal, 0, Spalten - 1);
    if (!m_zeilen.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, Spalten - 1));
}

int Uebersichtsmodell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int Uebersichtsmodell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : Spalten;
}

QVariant Uebersichtsmodell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Uebersichtszeile &z = m_zeilen[static_cast<size_t>(index.row())];
    const Einsatzkennwerte &k = z.einsatz.kennwerte;
    const QChar d = m_regional.dezimaltrennzeichen();
    const int sp = index.column();
    // Converted to an optional double so that a missing limit goes through sortwert like the other
    // figures.
    const std::optional<double> erlaubt =
        z.messstelle.erlaubt ? std::optional<double>(static_cast<double>(*z.messstelle.erlaubt)) : std::nullopt;
    if (rolle == Qt::DisplayRole) {
        switch (sp) {
        case Rang:
            // This is the row in this model, not in the view, so a deployment keeps its rank when
            // a proxy sorts by another column.
            return QString::number(index.row() + 1);
        case Stelle:
            return stelleText(z.messstelle);
        case Zeitraum:
            return zeitraumText(z.einsatz, m_regional);
        case Modus:
            return m_texte.modus[z.einsatz.modus == Einsatzmodus::Verdeckt ? 1 : 0];
        case V85:
            return kennwertText(k.v85, d, true);
        case Erlaubt:
            return z.messstelle.erlaubt ? QString::number(*z.messstelle.erlaubt) : QStringLiteral("–");
        case V85UeberErlaubt: {
            const QString t = kennwertText(z.v85UeberErlaubt, d, true);
            // A positive difference gets an explicit plus, 3.2 reading as +3.2 with the regional
            // decimal sign. Negative ones already carry their minus from kennwertText, and a gap
            // stays a dash.
            return z.v85UeberErlaubt && *z.v85UeberErlaubt > 0 ? QLatin1Char('+') + t : t;
        }
        case Ueber:
            return kennwertText(k.ueberA, d);
        case Ueber10:
            return kennwertText(k.ueberA10, d);
        case Wirkung:
            return kennwertText(k.netto, d);
        }
    } else if (rolle == kSortierRolle) {
        switch (sp) {
        case Rang:
            return index.row();
        case Stelle:
            return stelleText(z.messstelle);
        case Zeitraum:
            return static_cast<qlonglong>(z.einsatz.erster.value_or(std::numeric_limits<int64_t>::min()));
        case Modus:
            return m_texte.modus[z.einsatz.modus == Einsatzmodus::Verdeckt ? 1 : 0];
        case V85:
            return sortwert(k.v85);
        case Erlaubt:
            return sortwert(erlaubt);
        case V85UeberErlaubt:
            return sortwert(z.v85UeberErlaubt);
        case Ueber:
            return sortwert(k.ueberA);
        case Ueber10:
            return sortwert(k.ueberA10);
        case Wirkung:
            return sortwert(k.netto);
        }
    } else if (rolle == Qt::TextAlignmentRole) {
        if (zahlspalte(sp, {Rang, V85, Erlaubt, V85UeberErlaubt, Ueber, Ueber10, Wirkung}))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant Uebersichtsmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return m_texte.uebersichtKopf.value(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

}  // namespace tvd
