/*
 * Turns a command's arguments into a checked Aufruf and runs the loading steps on a Sitzung.
 * aufrufZerlegen splits the arguments by the command's option list and then checks the values, so
 * the later steps can convert them without testing again. Those steps read the options from s.a,
 * drive s.auswertung and return an exit code, appending any message to fehler. ladenUndFiltern
 * decodes the file into rows, filters them and computes the statistics, while zaehlenSchritt gets
 * its figures from a count alone, with no rows and no filter.
 */
#include "befehl.h"

#include "filter.h"

#include <QFileInfo>
#include "pruefsumme.h"
#include "sprache.h"
#include "tabelle_laden.h"

#include <QFile>

namespace tvd {

// Messages are UTF-8 whatever --locale says; the locale only governs how numbers are read and
// shown.
QByteArray lokal(const QString &s)
{
    return s.toUtf8();
}

// The form is fixed and does not follow --locale. Text that is no such date, for example
// 2024-02-30, gives an invalid QDate, which optionenPruefen tests for.
QDate datumLesen(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

std::vector<Option> gemeinsameOptionen()
{
    return {{"--locale"}, {"--language"}, {"--unit"}};
}

// filterGegeben walks this list, so an option added here makes ladenUndFiltern filter the table.
// Such an option also needs its check in optionenPruefen and its place in the filter values, or it
// would be accepted without effect.
std::vector<Option> filterOptionen()
{
    return {{"--start-date"},   {"--start-time"}, {"--end-date"}, {"--end-time"},
            {"--time-from"},    {"--time-to"},    {"--weekday-from"}, {"--weekday-to"},
            {"--vmin"},         {"--vmax"},       {"--direction"}};
}

std::vector<Option> standortOptionen()
{
    return {{"--site"}, {"--direction-plus"}, {"--direction-minus"}, {"--mode"}, {"--note"}, {"--plausible-max"}};
}

// Options left out give empty texts and the mode Unbekannt. Expects an Aufruf that has passed
// aufrufZerlegen, which refuses a --mode other than on or stealth.
Standortangaben standortangabenAusOptionen(const Aufruf &a)
{
    Standortangaben st;
    st.ort = a.werte.value(QStringLiteral("--site"));
    st.richtungPlus = a.werte.value(QStringLiteral("--direction-plus"));
    st.richtungMinus = a.werte.value(QStringLiteral("--direction-minus"));
    const QString modus = a.werte.value(QStringLiteral("--mode"));
    st.modus = modus == QLatin1String("on")        ? Standortangaben::Modus::Anzeige
               : modus == QLatin1String("stealth") ? Standortangaben::Modus::Verdeckt
                                                   : Standortangaben::Modus::Unbekannt;
    st.notiz = a.werte.value(QStringLiteral("--note"));
    // Set only when given, so that a missing limit stays distinct from a number. The conversion
    // cannot fail after the check for 1 to 255.
    if (a.werte.contains(QStringLiteral("--plausible-max")))
        st.plausibelBis = a.werte.value(QStringLiteral("--plausible-max")).toInt();
    return st;
}

// Call it after loading and filtering: the filter descriptions come from the filters applied so
// far, and before that there would be none to list.
Standortquelle standortquelle(const Sitzung &s, Standortangaben standort)
{
    Standortquelle q;
    q.datei = QFileInfo(s.datei).fileName();
    q.sha256 = dateiSha256(s.datei);
    q.version = QStringLiteral(TVD_VERSION);
    q.filter = filterbeschreibungen(s.auswertung.angewandteFilter(), s.auswertung.regional());
    q.standort = std::move(standort);
    return q;
}

// Joins the lists in the order given and keeps duplicates; the lookup in zerlegen takes the first
// entry with a matching name.
std::vector<Option> zusammen(std::initializer_list<std::vector<Option>> teile)
{
    std::vector<Option> alle;
    for (const std::vector<Option> &teil : teile)
        alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

// Returns the reason for a refusal, or nothing when enough positions were given. Too many need no
// test here, since zerlegen has already refused them.
std::optional<QString> dateiFehlt(const Aufruf &a, qsizetype positionen)
{
    if (a.positionen.size() < positionen)
        return QStringLiteral("no file given");
    return std::nullopt;
}

namespace {

// Splits the line by the command's options: values, switches and positions.
std::optional<QString> zerlegen(const Befehl &b, const QStringList &args, Aufruf &a)
{
    // Set before the loop because the message about an unknown option names the command.
    a.befehl = QString::fromLatin1(b.name);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg.startsWith(QLatin1String("--"))) {
            // The whole argument must equal the option's name, so a form such as --unit=mph is
            // refused as unknown.
            const auto option = std::find_if(b.optionen.begin(), b.optionen.end(),
                                             [&arg](const Option &o) { return arg == QLatin1String(o.name); });
            if (option == b.optionen.end())
                return QStringLiteral("unknown option '%1' for %2").arg(arg, a.befehl);
            if (!option->mitWert) {
                a.schalter.insert(arg);
                continue;
            }
            if (i + 1 >= args.size())
                return QStringLiteral("option '%1' needs a value").arg(arg);
            if (a.werte.contains(arg))
                return QStringLiteral("option '%1' given twice").arg(arg);
            // The next argument is taken as the value whatever it looks like, which is what lets
            // --direction be followed by a bare minus sign. It also means that in --site --note
            // the text --note becomes the site. The increment keeps the loop from reading the
            // value again as an argument.
            a.werte.insert(arg, args[++i]);
        } else if (a.positionen.size() < b.positionen.size()) {
            // Anything without two leading dashes counts as a position, a single dash included,
            // until the command has all it declares.
            a.positionen.append(arg);
        } else {
            return QStringLiteral("unexpected argument '%1'").arg(arg);
        }
    }
    // A command's own check replaces the count of positions, so it has to cover missing ones
    // itself. It runs before optionenPruefen and therefore sees values as they were typed.
    return b.pruefen ? b.pruefen(a) : dateiFehlt(a, b.positionen.size());
}

// Both ends belong to the range. Text that is no number or does not fit 64 bits leaves ok false
// and is refused. The reading ignores the locale, so grouped digits such as 1.000 do not pass.
bool ganzeZahlIn(const QString &text, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok && v >= min && v <= max;
}

// The directions the filter knows, and how they may be typed.
const QHash<QString, QString> kRichtungen = {
    {QStringLiteral("+"), QStringLiteral("+")},       {QStringLiteral("-"), QStringLiteral("-")},
    {QStringLiteral("\u2212"), QStringLiteral("-")},  {QStringLiteral("+-"), QStringLiteral("+-")},
    {QStringLiteral("+\u2212"), QStringLiteral("+-")}};

// Every option value of every command is checked here, before any file is
// read: a value the window would refuse or misread is bad usage, never a
// figure computed from a default. The locale comes first, since numbers are
// read in its form; the direction is brought to the filter's spelling.
std::optional<QString> optionenPruefen(Aufruf &a, QLocale &locale)
{
    if (a.werte.contains(QStringLiteral("--locale"))) {
        const QString name = a.werte.value(QStringLiteral("--locale"));
        locale = QLocale(name);
        // QLocale falls back to the C locale for a name it does not know, so getting C without
        // having asked for it means the name was wrong.
        if (locale.language() == QLocale::C && name != QLatin1String("C"))
            return QStringLiteral("unknown locale '%1'").arg(name);
    }
    const QString sprache = a.werte.value(QStringLiteral("--language"), QStringLiteral("DE"));
    // DE is accepted without a lookup, which also covers a missing option, as DE is the default.
    if (sprache != QLatin1String("DE") && isoSprachcode(sprache).isEmpty())
        return QStringLiteral("unknown language code '%1'").arg(sprache);
    // Must be built after the locale has been settled; the checks below hold references to it and
    // read numbers in its form.
    const Regional regional(locale);
    using Pruefer = std::function<bool(const QString &)>;
    const auto ganz = [](qint64 min, qint64 max) -> Pruefer {
        return [min, max](const QString &t) { return ganzeZahlIn(t, min, max); };
    };
    const Pruefer datum = [](const QString &t) { return datumLesen(t).isValid(); };
    const Pruefer nullOderEins = [](const QString &t) { return t == QLatin1String("0") || t == QLatin1String("1"); };
    const Pruefer uhrzeit = [](const QString &t) { return uhrzeitLesen(t).has_value(); };
    const Pruefer v = [&regional](const QString &t) { return regional.int16Lesen(t).has_value(); };
    // Accepts 0 to 100 by comparing whole numbers, so no rounding can let a value slip past the
    // limit. For 12.5 the mantissa is 125 with one decimal, the limit grows from 100 to 1000, and
    // 125 passes; 100.1 gives 1001 against 1000 and is refused. At most six decimals keep the
    // limit at 100000000 or below.
    const Pruefer marge = [&regional](const QString &t) {
        const auto d = regional.zahlLesen(t);
        if (!d || d->mantisse < 0 || d->nachkomma > 6)
            return false;
        int64_t hundert = 100;
        for (int i = 0; i < d->nachkomma; ++i)
            hundert *= 10;
        return d->mantisse <= hundert;
    };
    // Each entry pairs an option with its test and with the words that end the message, as in:
    // --percent must be a whole number from 1 to 99, not '0'. A value option that is missing here
    // goes through unchecked, so a new one needs an entry.
    const struct {
        const char *option;
        Pruefer gueltig;
        const char *erwartet;
    } pruefungen[] = {
        {"--unit", [](const QString &t) { return t == QLatin1String("km/h") || t == QLatin1String("mph"); },
         "km/h or mph"},
        {"--percent", ganz(1, 99), "a whole number from 1 to 99"},
        {"--allowed", [&regional](const QString &t) { return regional.ganzzahlLesen(t).has_value(); },
         "a number in the locale's form"},
        {"--direction", [](const QString &t) { return kRichtungen.contains(t); }, "+, - or +-"},
        {"--a-direction", [](const QString &t) { return kRichtungen.contains(t); }, "+, - or +-"},
        {"--b-direction", [](const QString &t) { return kRichtungen.contains(t); }, "+, - or +-"},
        {"--a-allowed", [&regional](const QString &t) { return regional.ganzzahlLesen(t).has_value(); },
         "a number in the locale's form"},
        {"--b-allowed", [&regional](const QString &t) { return regional.ganzzahlLesen(t).has_value(); },
         "a number in the locale's form"},
        {"--start-date", datum, "a date YYYY-MM-DD"},
        {"--end-date", datum, "a date YYYY-MM-DD"},
        {"--a-start-date", datum, "a date YYYY-MM-DD"},
        {"--a-end-date", datum, "a date YYYY-MM-DD"},
        {"--b-start-date", datum, "a date YYYY-MM-DD"},
        {"--b-end-date", datum, "a date YYYY-MM-DD"},
        {"--margin-speed", marge, "a number from 0 to 100 in the locale's form"},
        {"--margin-share", marge, "a number from 0 to 100 in the locale's form"},
        {"--start", datum, "a date YYYY-MM-DD"},
        {"--start-time", uhrzeit, "a time of day hh:mm"},
        {"--end-time", uhrzeit, "a time of day hh:mm"},
        {"--time-from", uhrzeit, "a time of day hh:mm"},
        {"--time-to", uhrzeit, "a time of day hh:mm"},
        {"--weekday-from", ganz(1, 7), "a whole number from 1 to 7"},
        {"--weekday-to", ganz(1, 7), "a whole number from 1 to 7"},
        {"--vmin", v, "a number in the locale's form"},
        {"--vmax", v, "a number in the locale's form"},
        {"--mode", [](const QString &t) { return t == QLatin1String("on") || t == QLatin1String("stealth"); },
         "on or stealth"},
        {"--plausible-max", ganz(1, 255), "a whole number from 1 to 255"},
        {"--days", ganz(1, 3650), "a whole number from 1 to 3650"},
        {"--year", ganz(1970, 9999), "a year from 1970 to 9999"},
        {"--per-day", ganz(0, 1000000), "a whole number from 0 to 1000000"},
        {"--runs", ganz(1, 1000), "a whole number from 1 to 1000"},
        {"--seed", [](const QString &t) { bool ok = false; t.toULongLong(&ok); return ok; }, "a whole number"},
        {"--blink", nullOderEins, "0 or 1"},
        {"--bidirectional", nullOderEins, "0 or 1"},
        {"--brightness",
         [](const QString &t) {
             return t == QLatin1String("auto") || t == QLatin1String("100") || t == QLatin1String("75");
         },
         "auto, 100 or 75"},
    };
    // The table covers the options of all commands; those absent from this call are skipped. The
    // first bad value in table order is the one reported.
    for (const auto &p : pruefungen) {
        const QString name = QString::fromLatin1(p.option);
        if (a.werte.contains(name) && !p.gueltig(a.werte.value(name)))
            return QStringLiteral("%1 must be %2, not '%3'").arg(name, QString::fromLatin1(p.erwartet), a.werte.value(name));
    }
    // Must follow the checks, which guarantee that the typed form is a key; an unknown one would
    // turn into an empty text here. A typed U+2212 becomes a plain minus sign.
    for (const QString &name :
         {QStringLiteral("--direction"), QStringLiteral("--a-direction"), QStringLiteral("--b-direction")}) {
        if (a.werte.contains(name))
            a.werte.insert(name, kRichtungen.value(a.werte.value(name)));
    }

    // A period that ends before it starts selects nothing; it is a slip, not a
    // question. The times count where both dates are given and equal.
    const auto wert = [&a](const QString &praefix, const char *name) {
        return a.werte.value(praefix + QLatin1String(name));
    };
    // The same test runs for the plain period and for the two prefixed ones, each on its own. A
    // period with only one end given is open and cannot be reversed.
    for (const QString &praefix : {QStringLiteral("--"), QStringLiteral("--a-"), QStringLiteral("--b-")}) {
        const QString start = wert(praefix, "start-date"), ende = wert(praefix, "end-date");
        if (start.isEmpty() || ende.isEmpty())
            continue;
        const QDate von = datumLesen(start), bis = datumLesen(ende);
        if (von > bis)
            return QStringLiteral("%1start-date %2 lies after %1end-date %3").arg(praefix, start, ende);
        const QString startzeit = a.werte.value(QStringLiteral("--start-time"));
        const QString endzeit = a.werte.value(QStringLiteral("--end-time"));
        // Only the plain period is compared by time. On one and the same day, 22:00 to 06:00 is
        // refused, while the same times on two successive days pass. The dereferences rely on the
        // table above having refused times that cannot be read.
        if (praefix == QLatin1String("--") && von == bis && !startzeit.isEmpty() && !endzeit.isEmpty()
            && *uhrzeitLesen(startzeit) > *uhrzeitLesen(endzeit))
            return QStringLiteral("--start-date %1 --start-time %2 lies after --end-date %3 --end-time %4")
                .arg(start, startzeit, ende, endzeit);
    }
    return std::nullopt;
}

}  // namespace

// Splitting comes first, since the checks work on the collected values. Returns the first reason
// for refusal, or nothing when the call is good; after a refusal, a may be partly filled. locale
// changes only if --locale is given.
std::optional<QString> aufrufZerlegen(const Befehl &b, const QStringList &argumente, Aufruf &a, QLocale &locale)
{
    if (const auto grund = zerlegen(b, argumente, a))
        return grund;
    return optionenPruefen(a, locale);
}

// What counts is that the option was given, not its value: one that repeats the default still
// causes filtering.
bool filterGegeben(const Aufruf &a)
{
    for (const Option &f : filterOptionen()) {
        if (a.werte.contains(QString::fromLatin1(f.name)))
            return true;
    }
    return false;
}

namespace {

// Reports a file that could not be read or is invalid.
int berichtMelden(Sitzung &s, Entpackbericht &&e, std::vector<Messlauf> *laeufe, QByteArray &fehler)
{
    switch (e.status) {
    case Entpackbericht::Status::NichtLesbar:
        fehler += lokal(QStringLiteral("tvd-cli: cannot read %1: %2\n").arg(s.datei, e.grund));
        return kNichtLesbar;
    case Entpackbericht::Status::Ungueltig:
        fehler += lokal(s.texte.ungueltigTitel + QLatin1String(": ") + s.texte.ungueltigText + QLatin1Char('\n'));
        return kUngueltigeDatei;
    case Entpackbericht::Status::Gelesen:
        break;
    }
    // A cut file is evaluated as far as it goes, and says so, as the window does.
    if (e.restBytes > 0)
        fehler += lokal(QStringLiteral("tvd-cli: %1: ").arg(s.datei) + s.texte.restBytesText.arg(e.restBytes)
                        + QLatin1Char('\n'));
    // Callers that do not need the runs pass null. The report belongs to this call, so its list
    // can be moved out.
    if (laeufe)
        *laeufe = std::move(e.laeufe);
    return kOk;
}

// x as the settings set it at start, or as --percent gives it.
void xSetzen(Sitzung &s)
{
    // The narrowing loses nothing, because --percent has been held to 1 to 99.
    if (s.a.werte.contains(QStringLiteral("--percent")))
        s.auswertung.setX(static_cast<int16_t>(s.a.werte.value(QStringLiteral("--percent")).toInt()));
}

}  // namespace

// Only decodes the file; the rows become the working table when tabelleLaden is called afterwards,
// as ladenUndFiltern does.
int entpackenSchritt(Sitzung &s, std::vector<Messlauf> *laeufe, QByteArray &fehler)
{
    return berichtMelden(s, s.auswertung.dateiEntpacken(s.datei), laeufe, fehler);
}

// Both settings must be in place before counting, because dateiZaehlen computes its figures from
// them in the same call and leaves no rows to compute from later.
int zaehlenSchritt(Sitzung &s, QByteArray &fehler)
{
    xSetzen(s);
    s.auswertung.setVerlaubt(s.a.werte.value(QStringLiteral("--allowed"), s.auswertung.verlaubt()));
    return berichtMelden(s, s.auswertung.dateiZaehlen(s.datei), nullptr, fehler);
}

// Starts from the values in w and replaces only what was given, so that a lone --vmin keeps the
// table's own period. The dates and weekdays come from the session's fields rather than from the
// option texts.
FilterWerte filterwerteAusOptionen(const Sitzung &s, FilterWerte w)
{
    const auto wert = [&s](const char *name, QString &ziel) {
        const QString n = QString::fromLatin1(name);
        if (s.a.werte.contains(n))
            ziel = s.a.werte.value(n);
    };
    if (s.startdatum)
        w.startdatum = *s.startdatum;
    if (s.enddatum)
        w.enddatum = *s.enddatum;
    wert("--start-time", w.startzeit);
    wert("--end-time", w.endzeit);
    wert("--time-from", w.zeitVon);
    wert("--time-to", w.zeitBis);
    wert("--vmin", w.vmin);
    wert("--vmax", w.vmax);
    wert("--direction", w.richtung);
    w.starttag = s.starttag;
    w.endtag = s.endtag;
    return w;
}

int ladenUndFiltern(Sitzung &s, QByteArray &fehler)
{
    const Aufruf &a = s.a;
    // x is set before any file is loaded.
    xSetzen(s);
    if (const int code = entpackenSchritt(s, nullptr, fehler))
        return code;
    s.auswertung.tabelleLaden();
    // The filter runs only if an option asks for it. Its starting values are valid only after
    // tabelleLaden, which puts the table's period into them.
    if (filterGegeben(a) && s.auswertung.filtern(filterwerteAusOptionen(s, s.auswertung.filterwerte())).ungueltig) {
        // The window shows this and filters nothing; a batch run stops
        // rather than print unfiltered figures as if filtered.
        fehler += lokal(s.texte.filterUngueltig + QLatin1Char('\n'));
        return kFalscheBenutzung;
    }
    // Has to precede the statistics, which count violations against this limit.
    s.auswertung.setVerlaubt(a.werte.value(QStringLiteral("--allowed"), s.auswertung.verlaubt()));
    // The callback agrees at once, so the run does not wait for an answer.
    s.auswertung.statistikBerechnen([] { return true; });
    return kOk;
}

}  // namespace tvd
