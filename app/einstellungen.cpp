#include "einstellungen.h"

#include "allgemein.h"
#include "sicher_schreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <limits>

namespace tvd {

namespace {

const QString dateiname = QStringLiteral("tvd.ini");

// Files written by older Windows installations are in their 8-bit set; bytes
// that are not valid UTF-8 can only come from there.
QString dekodieren(const QByteArray &inhalt)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(inhalt);
    if (utf8.hasError())
        return QString::fromLatin1(inhalt);
    return text;
}

QStringList zeilen(const QString &text)
{
    QStringList ergebnis = text.split(QLatin1Char('\n'));
    // A final line end opens no further line.
    if (!ergebnis.isEmpty() && ergebnis.last().isEmpty())
        ergebnis.removeLast();
    for (QString &z : ergebnis) {
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    }
    return ergebnis;
}

std::optional<int> zahl(const QString &zeile)
{
    bool ok = false;
    const int wert = zeile.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return wert;
}

void kaestchenLesen(const QString &zeile, bool &feld)
{
    // A check box knows only 0 and 1; anything else leaves it as it was.
    const std::optional<int> wert = zahl(zeile);
    if (wert == 0 || wert == 1)
        feld = *wert == 1;
}

void zahlSchreiben(QByteArray &aus, int wert)
{
    if (wert >= 0)
        aus += ' ';
    aus += QByteArray::number(wert);
}

void zeileSchreiben(QByteArray &aus, const QString &text)
{
    aus += text.toUtf8();
    aus += "\r\n";
}

QString imOrdner(const QString &ordner)
{
    return QDir(ordner).filePath(dateiname);
}

}  // namespace

std::optional<Einstellungen> einstellungenLesen(const QByteArray &inhalt)
{
    const QStringList z = zeilen(dekodieren(inhalt));
    if (z.isEmpty() || z.first().isEmpty())
        return std::nullopt;

    Einstellungen e;
    // Lines beyond the end of a short file keep their defaults.
    const auto zeile = [&z](int nr) -> const QString * { return nr <= z.size() ? &z[nr - 1] : nullptr; };
    const auto text = [&zeile](int nr, QString &feld) {
        if (const QString *t = zeile(nr))
            feld = *t;
    };

    text(1, e.sprache);
    text(2, e.einheit);
    text(3, e.letzterOrdner);
    for (int k = 0; k < int(e.zuletzt.size()); ++k) {
        text(4 + 2 * k, e.zuletzt[k].titel);
        text(5 + 2 * k, e.zuletzt[k].pfad);
    }
    if (const QString *t = zeile(14)) {
        const std::optional<int> x = zahl(*t);
        if (x && *x >= std::numeric_limits<int16_t>::min() && *x <= std::numeric_limits<int16_t>::max())
            e.x = static_cast<int16_t>(*x);
    }
    text(15, e.diagrammtext);
    text(16, e.d1schritte);
    text(18, e.d2schritte);
    text(20, e.d3schritte);
    text(22, e.d4schritte);
    const std::pair<int, bool *> kaestchen[] = {{17, &e.d13d}, {19, &e.d23d}, {21, &e.d33d}, {23, &e.d43d}};
    for (const auto &[nr, feld] : kaestchen) {
        if (const QString *t = zeile(nr))
            kaestchenLesen(*t, *feld);
    }
    return e;
}

QByteArray einstellungenText(const Einstellungen &e)
{
    QByteArray aus;
    zeileSchreiben(aus, e.sprache);
    zeileSchreiben(aus, e.einheit);
    zeileSchreiben(aus, e.letzterOrdner);
    for (const ZuletztEintrag &z : e.zuletzt) {
        zeileSchreiben(aus, z.titel);
        zeileSchreiben(aus, z.pfad);
    }
    zahlSchreiben(aus, e.x);
    aus += "\r\n";
    zeileSchreiben(aus, e.diagrammtext);
    const std::pair<const QString &, bool> diagramme[] = {
        {e.d1schritte, e.d13d}, {e.d2schritte, e.d23d}, {e.d3schritte, e.d33d}, {e.d4schritte, e.d43d}};
    for (const auto &[schritte, dreiD] : diagramme) {
        zeileSchreiben(aus, schritte);
        zahlSchreiben(aus, dreiD ? 1 : 0);
        aus += "\r\n";
    }
    return aus;
}

bool beschreibbar(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir()) {
        // Permission bits do not tell the whole story (ACLs, read-only mounts),
        // so try what the atomic write will do: create a file beside the target.
        QTemporaryFile probe(QDir(pfad).filePath(QStringLiteral("tvd.ini.XXXXXX")));
        return probe.open();
    }
    return info.exists() && info.isWritable();
}

QString Einstellungsorte::lesepfad() const
{
    if (!benutzerordner.isEmpty() && dateiExistiert(imOrdner(benutzerordner)))
        return imOrdner(benutzerordner);
    return imOrdner(programmordner);
}

QString Einstellungsorte::schreibpfad() const
{
    return schreibpfad(&tvd::beschreibbar);
}

QString Einstellungsorte::schreibpfad(const std::function<bool(const QString &)> &beschreibbar) const
{
    const QString programmdatei = imOrdner(programmordner);
    const bool benutzerdateiDa = !benutzerordner.isEmpty() && dateiExistiert(imOrdner(benutzerordner));
    // Once a file in the user folder exists it is the one read first, so the
    // program folder's copy must not be updated instead.
    if (!benutzerdateiDa && beschreibbar(programmordner)
        && (!QFileInfo::exists(programmdatei) || beschreibbar(programmdatei)))
        return programmdatei;
    if (benutzerordner.isEmpty())
        return programmdatei;
    QDir().mkpath(benutzerordner);
    return imOrdner(benutzerordner);
}

Einstellungsorte standardEinstellungsorte()
{
    // GenericConfigLocation with a fixed folder name, not AppConfigLocation:
    // the latter follows the application and organisation names, which differ
    // between the program, its tools and its tests.
    const QString konfiguration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QCoreApplication::applicationDirPath(),
            konfiguration.isEmpty() ? QString() : konfiguration + QStringLiteral("/tvd")};
}

std::optional<Einstellungen> einstellungenLaden(const QString &pfad)
{
    if (!dateiExistiert(pfad))
        return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return einstellungenLesen(datei.readAll());
}

bool INIspeichern(const Einstellungen &e, const QString &pfad, QString *fehler)
{
    const QByteArray inhalt = einstellungenText(e);
    return sicherSchreiben(pfad, [&inhalt](QIODevice &d) { return d.write(inhalt) == inhalt.size(); }, fehler);
}

}  // namespace tvd
