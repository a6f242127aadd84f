/*
 * Compares two data files, the second against the first, and prints the figures with a verdict.
 * Each side is loaded and filtered on its own by seiteLaden, then vergleichRechnen compares the
 * two tables with each side's allowed speed and the margins. ausfuehren turns the result into JSON
 * or tab-separated text, or hands over to vergleichHtmlLauf when a page is wanted. Failures are
 * reported where they occur and travel up as an empty optional together with an exit code.
 */
#include "befehl.h"

#include "vergleich.h"
#include "vergleich_json.h"
#include "vergleichsseite_laden.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>

namespace tvd {

namespace {

// Asks dateiFehlt about the first file, then tests for the second one itself. --json and --html
// exclude each other because ausfuehren produces a single form of output.
std::optional<QString> pruefen(const Aufruf &a)
{
    if (const auto grund = dateiFehlt(a, 1))
        return grund;
    if (a.positionen.size() < 2)
        return QStringLiteral("compare needs two files, A and B");
    if (a.schalter.contains(QStringLiteral("--json")) && a.werte.contains(QStringLiteral("--html")))
        return QStringLiteral("give only one of --json and --html");
    return std::nullopt;
}

// Side A or B, loaded and filtered as "summary" does, its own dates in place
// of --start-date and --end-date. A side's dates are whole days: the period's
// times are otherwise the file's first and last record's, which would cut the
// start of a later week.
std::optional<Vergleichsseitenladung> seiteLaden(const Sitzung &s, char buchstabe, QByteArray &fehler, int &code)
{
    // The side's letter selects the position and the option names: 'b' reads position 1 and
    // --b-start-date, --b-end-date and --b-direction. On failure the reason is added to fehler,
    // code is set and nullopt returned; on success code stays untouched.
    const Aufruf &a = s.a;
    const QString pfad = a.position(buchstabe == 'a' ? 0 : 1);
    const QString start = a.werte.value(QStringLiteral("--%1-start-date").arg(QLatin1Char(buchstabe)));
    const QString ende = a.werte.value(QStringLiteral("--%1-end-date").arg(QLatin1Char(buchstabe)));
    const QString richtung = a.werte.value(QStringLiteral("--%1-direction").arg(QLatin1Char(buchstabe)));
    // One shared filter option or one of this side's own is enough. A's own options do not switch
    // on the filter for B.
    const bool filter = filterGegeben(a) || !start.isEmpty() || !ende.isEmpty() || !richtung.isEmpty();
    // The callback receives the values the load gave and answers with the filter to apply. It has
    // to run after loading, since the options are laid over values that differ from file to file.
    Vergleichsseitenladung seite =
        vergleichsseiteLaden(pfad, s.regional, [&](const FilterWerte &geladen) -> std::optional<FilterWerte> {
            if (!filter)
                return std::nullopt;
            // The shared options come first and the side's own after them, so --a-direction wins
            // over --direction.
            FilterWerte w = filterwerteAusOptionen(s, geladen);
            if (!start.isEmpty()) {
                w.startdatum = datumLesen(start);
                // If the file's first record is at 10:30, a start date one week later would
                // otherwise begin at 10:30 as well and lose that morning. A --start-time given by
                // the user stays in force.
                if (!a.werte.contains(QStringLiteral("--start-time")))
                    w.startzeit = QStringLiteral("00:00");
            }
            if (!ende.isEmpty()) {
                w.enddatum = datumLesen(ende);
                // The same for the end: without --end-time the last day counts up to 23:59 instead
                // of the time of the file's last record.
                if (!a.werte.contains(QStringLiteral("--end-time")))
                    w.endzeit = QStringLiteral("23:59");
            }
            if (!richtung.isEmpty())
                w.richtung = richtung;
            return w;
        });
    // Each failure has its own exit code: an unreadable file kNichtLesbar, an invalid one
    // kUngueltigeDatei, a bad filter kFalscheBenutzung.
    switch (seite.status) {
    case Vergleichsseitenladung::Status::NichtLesbar:
        fehler += lokal(QStringLiteral("tvd-cli: cannot read %1: %2\n").arg(pfad, seite.grund));
        code = kNichtLesbar;
        return std::nullopt;
    case Vergleichsseitenladung::Status::Ungueltig:
        fehler += lokal(s.texte.ungueltigTitel + QLatin1String(": ") + s.texte.ungueltigText + QLatin1Char('\n'));
        code = kUngueltigeDatei;
        return std::nullopt;
    case Vergleichsseitenladung::Status::FilterUngueltig:
        fehler += lokal(s.texte.filterUngueltig + QLatin1Char('\n'));
        code = kFalscheBenutzung;
        return std::nullopt;
    case Vergleichsseitenladung::Status::Gelesen:
        break;
    }
    seite.herkunft.datei = QFileInfo(pfad).absoluteFilePath();
    return seite;
}

// --margin-speed and --margin-share, checked as numbers from 0 to 100 before.
Vergleichsmargen margenLesen(const Sitzung &s)
{
    // Starts from the structure's own defaults; an option that is not given leaves its margin
    // alone.
    Vergleichsmargen m;
    const auto lesen = [&s](const char *option, double &ziel) {
        const QString name = QString::fromLatin1(option);
        if (!s.a.werte.contains(name))
            return;
        // The number arrives as digits and a count of decimals: 1.5 is mantissa 15 with one
        // decimal, so 15 / 10 gives 1.5. It is read by the regional settings, so the decimal sign
        // follows them.
        if (const auto d = s.regional.zahlLesen(s.a.werte.value(name)))
            ziel = static_cast<double>(d->mantisse) / std::pow(10.0, d->nachkomma);
    };
    lesen("--margin-speed", m.tempo);
    lesen("--margin-share", m.anteil);
    return m;
}

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    // The page is drawn: tvd-cli hands it over before loading anything.
    if (s.a.werte.contains(QStringLiteral("--html")))
        return vergleichHtmlLauf(s, o);
    // Overwritten by vergleichRechnen on a failure, which has by then reported the reason.
    int code = kOk;
    const std::optional<VergleichGerechnet> r = vergleichRechnen(s, o.fehler, code);
    if (!r)
        return code;
    const Vergleich &v = r->vergleich;
    // Worked out before the branch because JSON and text both carry it.
    const QString urteil = vergleichUrteil(v, s.regional, s.einheit);
    if (s.a.schalter.contains(QStringLiteral("--json"))) {
        o.aus += vergleichJson(v, r->a, r->b, urteil);
        return kOk;
    }
    // The text consists of a header line, the rows, the verdict and then the notes, each a
    // tab-separated line ending in CR LF. Verdict and notes have two columns, a translated label
    // and the text.
    const Vergleichstabelle t = vergleichTabelle(v, r->a, r->b, s.regional, s.einheit);
    o.aus += lokal(t.kopf.join(QLatin1Char('\t'))) + "\r\n";
    for (const QStringList &zeile : t.zeilen)
        o.aus += lokal(zeile.join(QLatin1Char('\t'))) + "\r\n";
    o.aus += lokal(QCoreApplication::translate("tvd::Vergleich", "Urteil") + QLatin1Char('\t') + urteil) + "\r\n";
    for (const QString &hinweis : t.hinweise)
        o.aus += lokal(QCoreApplication::translate("tvd::Vergleich", "Hinweis") + QLatin1Char('\t') + hinweis) + "\r\n";
    return kOk;
}

}  // namespace

// Side A is loaded first, and if it fails B is not tried, so a single message appears. code is
// written only on failure; callers should set it to kOk beforehand.
std::optional<VergleichGerechnet> vergleichRechnen(const Sitzung &s, QByteArray &fehler, int &code)
{
    const std::optional<Vergleichsseitenladung> a = seiteLaden(s, 'a', fehler, code);
    if (!a)
        return std::nullopt;
    const std::optional<Vergleichsseitenladung> b = seiteLaden(s, 'b', fehler, code);
    if (!b)
        return std::nullopt;
    // --allowed sets both sides, --a-allowed and --b-allowed one each.
    const QString gemeinsam = s.a.werte.value(QStringLiteral("--allowed"), s.auswertung.verlaubt());
    // The side's own option comes first, then --allowed, then the evaluation's preset. With
    // --allowed 50 and --b-allowed 30, A is measured against 50 and B against 30. A text that
    // cannot be read as a whole number counts as 0.
    const auto erlaubt = [&](const char *option) {
        return s.regional.ganzzahlLesen(s.a.werte.value(QString::fromLatin1(option), gemeinsam)).value_or(0);
    };
    // A is passed first and B second, for the rows as for the allowed speeds; swapping one pair
    // would measure a side against the other's limit.
    return VergleichGerechnet{vergleichen(a->auswertung.tabelle().zeilen(), b->auswertung.tabelle().zeilen(),
                                          erlaubt("--a-allowed"), erlaubt("--b-allowed"), margenLesen(s)),
                              a->herkunft, b->herkunft};
}

// The options are the common ones, the filter's and the comparison's own. seiteLaden builds the
// names of the dates and directions from the side's letter, so renaming one here means changing
// its pattern there too.
Befehl befehlCompare()
{
    return {"compare",
            {QStringLiteral("FILE_A FILE_B [--a-start-date D --a-end-date D --b-start-date D --b-end-date D]"),
             QStringLiteral("        [--a-allowed A --b-allowed A --a-direction R --b-direction R]"),
             QStringLiteral("        [FILTER] [--allowed A] [--margin-speed X] [--margin-share Y] [--json | --html OUT]")},
            {QStringLiteral("before and after: the figures of A and B, the differences"),
             QStringLiteral("B - A with 95 % intervals, plain and with B matched to A's"),
             QStringLiteral("day-type-hour mix (Monday-Friday, Saturday, Sunday), and the"),
             QStringLiteral("verdict; TAB-separated, or with --json one JSON object. A"),
             QStringLiteral("side's dates are whole days and take the place of --start-date"),
             QStringLiteral("and --end-date for it, as its direction (+, - or +-) and its"),
             QStringLiteral("allowed speed do for --direction and --allowed; both sides'"),
             QStringLiteral("shares are given above each side's allowed speed. A change"),
             QStringLiteral("whose interval lies wholly beyond the margin (default 1 speed"),
             QStringLiteral("unit, 2 percentage points) is a clear one, else a small one;"),
             QStringLiteral("--html OUT writes it as one self-contained web page instead")},
            zusammen({gemeinsameOptionen(), filterOptionen(),
                      {{"--allowed"}, {"--a-start-date"}, {"--a-end-date"}, {"--b-start-date"}, {"--b-end-date"},
                       {"--a-allowed"}, {"--b-allowed"}, {"--a-direction"}, {"--b-direction"},
                       {"--margin-speed"}, {"--margin-share"}, {"--json", false}, {"--html"}}}),
            {QStringLiteral("FILE_A"), QStringLiteral("FILE_B")},
            pruefen,
            ausfuehren};
}

}  // namespace tvd
