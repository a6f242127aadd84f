#include "einstellungen.h"

#include "allgemein.h"
#include "archivziel.h"
#include "sicher_schreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>

namespace tvd {

namespace {

const QString dateiname = QStringLiteral("tvd.ini");

// Files written by older Windows installations are in their 8-bit set; bytes
// that are not valid UTF-8 can only come from there.
QString dekodieren(QByteArray inhalt)
{
    // An editor may have put a byte order mark in front of the language code.
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(inhalt);
    if (utf8.hasError())
        return QString::fromLatin1(inhalt);
    return text;
}

// The program's own language codes; anything else counts as no language.
QString sprachcode(const QString &zeile)
{
    static const QStringList codes = {QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("FR"),
                                      QStringLiteral("IT"), QStringLiteral("NL"), QStringLiteral("SE"),
                                      QStringLiteral("HU"), QStringLiteral("ES"), QStringLiteral("CZ")};
    const QString code = zeile.trimmed().toUpper();
    return codes.contains(code) ? code : QString();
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

const QString bluetoothKennung = QStringLiteral("Bluetooth");
constexpr qsizetype kBluetoothPortsHoechstens = 8;
const QString erlaubtKennung = QStringLiteral("Erlaubt\t");
const QString fensterKennung = QStringLiteral("Fenster\t");
constexpr qsizetype kFensterHoechstens = 16;
// Far more than any speed needs; a damaged line cannot fill the field.
constexpr qsizetype kErlaubtLaengeHoechstens = 16;

const QString standortKennung = QStringLiteral("Standort");
const QString archivKennung = QStringLiteral("Archiv\t");

using Helligkeit = BluetoothAblauf::Helligkeit;

std::optional<BluetoothVorgaben> bluetoothLesen(const QString &zeile)
{
    const QStringList f = zeile.split(QLatin1Char('\t'));
    if (f.size() != 8 || f[0] != bluetoothKennung || f[1].isEmpty())
        return std::nullopt;
    const auto schalter = [](const QString &t) -> std::optional<bool> {
        if (t == QLatin1String("0") || t == QLatin1String("1"))
            return t == QLatin1String("1");
        return std::nullopt;
    };
    const auto blink = schalter(f[4]);
    const auto loeschen = schalter(f[5]);
    const auto bidi = schalter(f[6]);
    static const QHash<QString, Helligkeit> stufen = {{QStringLiteral("0"), Helligkeit::Automatisch},
                                                      {QStringLiteral("4"), Helligkeit::Permanent100},
                                                      {QStringLiteral("3"), Helligkeit::Permanent75}};
    if (!blink || !loeschen || !bidi || !stufen.contains(f[7]))
        return std::nullopt;
    BluetoothVorgaben v;
    v.port = f[1];
    v.untereSchwelle = f[2];
    v.obereSchwelle = f[3];
    v.blinkend = *blink;
    v.speicherLoeschen = *loeschen;
    v.bidirektional = *bidi;
    v.helligkeit = stufen.value(f[7]);
    return v;
}

QString bluetoothZeile(const BluetoothVorgaben &v)
{
    const auto bit = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString stufe = v.helligkeit == Helligkeit::Permanent100  ? QStringLiteral("4")
                          : v.helligkeit == Helligkeit::Permanent75 ? QStringLiteral("3")
                                                                     : QStringLiteral("0");
    return QStringList{bluetoothKennung, v.port, v.untereSchwelle, v.obereSchwelle, bit(v.blinkend),
                       bit(v.speicherLoeschen), bit(v.bidirektional), stufe}
        .join(QLatin1Char('\t'));
}

// Only what reads back as it was written goes into a line of its own.
bool zeilentauglich(const BluetoothVorgaben &v)
{
    for (const QString &t : {v.port, v.untereSchwelle, v.obereSchwelle}) {
        if (t.contains(QLatin1Char('\t')) || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
            return false;
    }
    return !v.port.isEmpty();
}

// "%", TAB, line breaks and the other control characters as %XX, so that a
// text stays one field of its line; everything else as it is.
QString prozentKodieren(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            aus += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            aus += c;
    }
    return aus;
}

// The text back; %XX are the bytes of UTF-8, so a line edited by hand with
// encoded umlauts reads too. nullopt when a "%" is not followed by two hex
// digits.
std::optional<QString> prozentDekodieren(const QString &text)
{
    const auto hex = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
               || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    };
    QByteArray utf8;
    qsizetype anfang = 0;  // of the plain text since the last %XX
    for (qsizetype i = text.indexOf(QLatin1Char('%')); i >= 0; i = text.indexOf(QLatin1Char('%'), anfang)) {
        if (i + 2 >= text.size() || !hex(text[i + 1]) || !hex(text[i + 2]))
            return std::nullopt;
        utf8 += QStringView(text).mid(anfang, i - anfang).toUtf8();
        utf8 += static_cast<char>(text.mid(i + 1, 2).toInt(nullptr, 16));
        anfang = i + 3;
    }
    utf8 += QStringView(text).mid(anfang).toUtf8();
    return QString::fromUtf8(utf8);
}

std::optional<Standorteintrag> standortLesen(const QString &zeile)
{
    const QStringList f = zeile.split(QLatin1Char('\t'));
    if (f.size() != 8 || f[0] != standortKennung)
        return std::nullopt;
    std::array<QString, 5> texte;
    const std::array<int, 5> spalten = {1, 2, 3, 4, 6};
    for (size_t k = 0; k < texte.size(); ++k) {
        const std::optional<QString> t = prozentDekodieren(f[spalten[k]]);
        if (!t)
            return std::nullopt;
        texte[k] = *t;
    }
    using Modus = Standortangaben::Modus;
    static const QHash<QString, Modus> modi = {{QStringLiteral("0"), Modus::Unbekannt},
                                               {QStringLiteral("1"), Modus::Anzeige},
                                               {QStringLiteral("2"), Modus::Verdeckt}};
    if (texte[0].isEmpty() || !modi.contains(f[5]))
        return std::nullopt;
    Standorteintrag s;
    s.pfad = texte[0];
    s.angaben.ort = texte[1];
    s.angaben.richtungPlus = texte[2];
    s.angaben.richtungMinus = texte[3];
    s.angaben.modus = modi.value(f[5]);
    s.angaben.notiz = texte[4];
    if (!f[7].isEmpty()) {
        const std::optional<int> grenze = geschwindigkeitLesen(f[7]);
        if (!grenze)
            return std::nullopt;
        s.angaben.plausibelBis = grenze;
    }
    return s;
}

QString standortZeile(const Standorteintrag &s)
{
    const Standortangaben &a = s.angaben;
    const QString modus = a.modus == Standortangaben::Modus::Anzeige    ? QStringLiteral("1")
                          : a.modus == Standortangaben::Modus::Verdeckt ? QStringLiteral("2")
                                                                         : QStringLiteral("0");
    return QStringList{standortKennung,
                       prozentKodieren(s.pfad),
                       prozentKodieren(a.ort),
                       prozentKodieren(a.richtungPlus),
                       prozentKodieren(a.richtungMinus),
                       modus,
                       prozentKodieren(a.notiz),
                       a.plausibelBis ? QString::number(*a.plausibelBis) : QString()}
        .join(QLatin1Char('\t'));
}

QString imOrdner(const QString &ordner)
{
    return QDir(ordner).filePath(dateiname);
}

}  // namespace

std::optional<int> geschwindigkeitLesen(const QString &text)
{
    // Digits only: no sign, no blanks, no decimal separator.
    const auto ziffer = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.isEmpty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ziffer))
        return std::nullopt;
    const int wert = text.toInt();
    if (wert < kGeschwindigkeitMindestens || wert > kGeschwindigkeitHoechstens)
        return std::nullopt;
    return wert;
}

const Standortangaben *standortSuchen(const Standortliste &liste, const QString &pfad)
{
    for (const Standorteintrag &s : liste) {
        if (s.pfad == pfad)
            return &s.angaben;
    }
    return nullptr;
}

void standortMerken(Standortliste &liste, const QString &pfad, const Standortangaben &angaben)
{
    liste.removeIf([&pfad](const Standorteintrag &s) { return s.pfad == pfad; });
    liste.prepend({pfad, angaben});
    if (liste.size() > kStandorteHoechstens)
        liste.resize(kStandorteHoechstens);
}

std::optional<Einstellungen> einstellungenLesen(const QByteArray &inhalt)
{
    QStringList z = zeilen(dekodieren(inhalt));
    while (!z.isEmpty() && z.last().trimmed().isEmpty())
        z.removeLast();
    if (z.isEmpty())
        return std::nullopt;

    Einstellungen e;
    // Lines beyond the end of a short file keep their defaults.
    const auto zeile = [&z](int nr) -> const QString * { return nr <= z.size() ? &z[nr - 1] : nullptr; };
    const auto text = [&zeile](int nr, QString &feld) {
        if (const QString *t = zeile(nr))
            feld = *t;
    };

    // A blank or unknown language only means the start asks for it; the
    // recent files and the rest of the file are still the user's.
    e.sprache = sprachcode(z.first());
    if (const QString *t = zeile(2)) {
        const QString einheit = t->trimmed();
        if (einheit.compare(QLatin1String("mph"), Qt::CaseInsensitive) == 0)
            e.einheit = QStringLiteral("mph");
        else if (einheit.compare(QLatin1String("km/h"), Qt::CaseInsensitive) == 0)
            e.einheit = QStringLiteral("km/h");
    }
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
    bool erlaubtGelesen = false;
    bool archivGelesen = false;
    for (const QString &weitere : z.mid(23)) {
        if (!archivGelesen && weitere.startsWith(archivKennung)) {
            archivGelesen = true;
            e.archiv = archivzielTrennen(weitere.mid(archivKennung.size()).trimmed()).ziel;
            continue;
        }
        if (!erlaubtGelesen && weitere.startsWith(erlaubtKennung)) {
            erlaubtGelesen = true;
            if (const QString text = weitere.mid(erlaubtKennung.size()).trimmed(); !text.isEmpty())
                e.erlaubt = text.left(kErlaubtLaengeHoechstens);
            continue;
        }
        if (weitere.startsWith(fensterKennung)) {
            const QStringList teile = weitere.split(QLatin1Char('\t'));
            if (teile.size() == 3 && !teile[1].isEmpty() && e.fensterlagen.size() < kFensterHoechstens) {
                const auto lage = QByteArray::fromBase64Encoding(teile[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                if (lage)
                    e.fensterlagen.insert(teile[1], *lage);
            }
            continue;
        }
        if (weitere.startsWith(standortKennung + QLatin1Char('\t'))) {
            // A line that does not read is dropped; the first line of a file counts.
            const std::optional<Standorteintrag> s = standortLesen(weitere);
            if (s && e.standorte.size() < kStandorteHoechstens && !standortSuchen(e.standorte, s->pfad))
                e.standorte.append(*s);
            continue;
        }
        const std::optional<BluetoothVorgaben> v = bluetoothLesen(weitere);
        if (v && e.bluetooth.size() < kBluetoothPortsHoechstens)
            e.bluetooth.append(*v);
        else if (!v)
            e.weitereZeilen.append(weitere);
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
    qsizetype ports = 0;
    for (const BluetoothVorgaben &v : e.bluetooth) {
        if (ports < kBluetoothPortsHoechstens && zeilentauglich(v)) {
            zeileSchreiben(aus, bluetoothZeile(v));
            ++ports;
        }
    }
    if (e.erlaubt != Einstellungen().erlaubt)
        zeileSchreiben(aus, erlaubtKennung + e.erlaubt);
    // A password typed into the connection string stays out of the file.
    if (const QString archiv = archivzielTrennen(e.archiv).ziel;
        !archiv.isEmpty() && !archiv.contains(QLatin1Char('\n')) && !archiv.contains(QLatin1Char('\r')))
        zeileSchreiben(aus, archivKennung + archiv);
    for (auto l = e.fensterlagen.constBegin(); l != e.fensterlagen.constEnd(); ++l) {
        // A name that would break its line is not kept.
        if (!l.key().isEmpty() && !l.key().contains(QLatin1Char('\t')) && !l.key().contains(QLatin1Char('\n'))
            && !l.key().contains(QLatin1Char('\r')))
            zeileSchreiben(aus, fensterKennung + l.key() + QLatin1Char('\t') + QString::fromLatin1(l.value().toBase64()));
    }
    for (const Standorteintrag &s : e.standorte.first(std::min(e.standorte.size(), kStandorteHoechstens))) {
        if (!s.pfad.isEmpty())
            zeileSchreiben(aus, standortZeile(s));
    }
    for (const QString &z : e.weitereZeilen)
        zeileSchreiben(aus, z);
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

QString Einstellungsorte::schreibpfad(const std::function<bool(const QString &)> &beschreibbar,
                                     bool programmdateiMeiden) const
{
    const QString programmdatei = imOrdner(programmordner);
    const bool benutzerdateiDa = !benutzerordner.isEmpty() && dateiExistiert(imOrdner(benutzerordner));
    // Once a file in the user folder exists it is the one read first, so the
    // program folder's copy must not be updated instead. Something else named
    // "tvd.ini" there (a folder, a device) is never replaced.
    const QFileInfo programminfo(programmdatei);
    const bool programmdateiFrei = !programminfo.exists() || (programminfo.isFile() && beschreibbar(programmdatei));
    if (!benutzerdateiDa && !programmdateiMeiden && beschreibbar(programmordner) && programmdateiFrei)
        return programmdatei;
    if (benutzerordner.isEmpty())
        return programmdatei;
    if (QDir().mkpath(benutzerordner) || benutzerdateiDa || programmdateiMeiden)
        return imOrdner(benutzerordner);
    // Neither place takes the file (a read-only home as well): the write to
    // the program folder then fails with the reason that names the cause,
    // where the missing user folder would only say "no such file".
    return programmdatei;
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

std::optional<Einstellungen> einstellungenLaden(const QString &pfad, bool *unlesbar)
{
    if (unlesbar)
        *unlesbar = false;
    if (!dateiExistiert(pfad))
        return std::nullopt;
    QFile datei(pfad);
    // A settings file is a few hundred bytes; a huge one is not ours to read
    // whole, nor to overwrite.
    constexpr qint64 hoechstens = 1 << 20;
    QByteArray inhalt;
    if (datei.open(QIODevice::ReadOnly) && datei.size() <= hoechstens)
        inhalt = datei.read(hoechstens + 1);
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError || inhalt.size() > hoechstens
        || inhalt.size() != datei.size()) {
        if (unlesbar)
            *unlesbar = true;
        return std::nullopt;
    }
    return einstellungenLesen(inhalt);
}

bool INIspeichern(const Einstellungen &e, const QString &pfad, QString *fehler)
{
    const QByteArray inhalt = einstellungenText(e);
    return sicherSchreiben(pfad, [&inhalt](QIODevice &d) { return d.write(inhalt) == inhalt.size(); }, fehler);
}

}  // namespace tvd
