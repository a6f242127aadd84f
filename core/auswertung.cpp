/*
 * Holds the state of one evaluation: the table, its period and filters, the figures for the panel
 * and the frequencies behind them. A file is decoded and accepted first, then tabelleLaden makes
 * its rows the working table, and filtering and statistics build on that; dateiZaehlen instead
 * goes straight from the bytes to the figures. The frequencies, together with m_n, let a new x or
 * speed limit update its figure without another pass over the table. Steps that change the rows
 * drop them. Changes to the table go through tabelleGeaendert, which tells an observer or
 * remembers them.
 */
#include "auswertung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tvd {

Auswertung::Auswertung(Regional regional) : m_regional(std::move(regional)) {}

// The copy has no observer and starts with no pending change, so whatever is done to it is
// remembered in m_offeneAenderung until uebernehmen reports it here.
Auswertung Auswertung::arbeitskopie()
{
    Auswertung k(*this);
    k.m_beobachter = nullptr;
    k.m_offeneAenderung.reset();
    k.m_tabelle.pufferUebernehmen(m_tabelle);
    return k;
}

// Takes the results of a working copy but keeps this object's own x and limit, which may have
// changed in the meantime.
void Auswertung::uebernehmen(Auswertung &&kopie)
{
    m_datei = std::move(kopie.m_datei);
    m_laeufe = std::move(kopie.m_laeufe);
    m_tabelle = std::move(kopie.m_tabelle);
    m_zeitraum = std::move(kopie.m_zeitraum);
    m_angewandt = std::move(kopie.m_angewandt);
    m_statistik = std::move(kopie.m_statistik);
    m_haeufigkeit = kopie.m_haeufigkeit;
    m_n = kopie.m_n;
    // The copy's figure belongs to another x, so it is worked out again for the current one. This
    // needs the frequencies and m_n taken over just above.
    if (kopie.m_x != m_x)
        vxNeu();
    if (kopie.m_verlaubt != m_verlaubt)
        uebertretungNeu();
    // Comes last so that an observer finds the new state complete. However many changes the copy
    // made, they arrive as one.
    if (const std::optional<Tabellenaenderung> art = kopie.m_offeneAenderung)
        tabelleGeaendert(*art);
}

namespace {

// Opens pfad for reading as a data file and takes its size, or says in
// bericht why it will not be read.
bool datendateiOeffnen(const QString &pfad, QFile &datei, qint64 &groesse, Entpackbericht &bericht)
{
    // Sets abgelehnt, which sets a file that was refused by rule apart from one that the system
    // could not open.
    const auto ablehnen = [&](const QString &grund) {
        bericht.status = Entpackbericht::Status::NichtLesbar;
        bericht.abgelehnt = true;
        bericht.grund = grund;
        return false;
    };
    const QString name = QDir::toNativeSeparators(pfad);
    const auto keineDatei = [&] {
        return ablehnen(
            QCoreApplication::translate("Startfenster", "%1 ist keine gewöhnliche Datei und wird nicht geöffnet.").arg(name));
    };
    const auto zuGross = [&] {
        return ablehnen(QCoreApplication::translate("Startfenster", "Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.")
                            .arg(name)
                            .arg(kGroessteDatendatei / (1024 * 1024)));
    };
    // Looked at before opening: opening a pipe would wait for a writer.
    const QFileInfo info(pfad);
    // A missing file passes this test on purpose of the condition and fails at open, which then
    // supplies the system's own message.
    if (info.exists() && !info.isFile())
        return keineDatei();
    if (info.size() > kGroessteDatendatei)
        return zuGross();
    // Unbuffered: the bytes go straight from the file to where they are decoded.
    datei.setFileName(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        bericht.status = Entpackbericht::Status::NichtLesbar;
        bericht.grund = datei.errorString();
        return false;
    }
    // What was opened may have been swapped since. The size is taken once
    // from what is open: a file that grows meanwhile is read as far as it
    // was then, so no read goes past the limit.
    if (datei.isSequential())
        return keineDatei();
    groesse = datei.size();
    if (groesse > kGroessteDatendatei)
        return zuGross();
    bericht.leer = groesse == 0;
    return true;
}

// Reads up to laenge bytes of datei to ziel; sets fehler on a read error.
qsizetype dateiLesen(QFile &datei, char *ziel, qsizetype laenge, bool &fehler)
{
    qsizetype gelesen = 0;
    // A read may deliver less than was asked for, so it is repeated until the buffer is full or
    // the file ends. A result below laenge thus means the end was reached.
    while (gelesen < laenge) {
        const qint64 stueck = datei.read(ziel + gelesen, laenge - gelesen);
        if (stueck < 0) {
            fehler = true;
            return -1;
        }
        if (stueck == 0)
            break;
        gelesen += static_cast<qsizetype>(stueck);
    }
    return gelesen;
}

}  // namespace

// Returns the raw bytes, or nothing with the reason in grund. An empty file is no failure and
// gives an empty array.
std::optional<QByteArray> datendateiLesen(const QString &pfad, QString &grund)
{
    Entpackbericht bericht;
    QFile datei;
    qint64 groesse = 0;
    if (!datendateiOeffnen(pfad, datei, groesse, bericht)) {
        grund = bericht.grund;
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(groesse), Qt::Uninitialized);
    bool fehler = false;
    const qsizetype gelesen = dateiLesen(datei, bytes.data(), bytes.size(), fehler);
    if (fehler || gelesen < 0 || datei.error() != QFileDevice::NoError) {
        grund = datei.errorString();
        return std::nullopt;
    }
    // The buffer was not initialised, so its unread tail must go. If a file of 1000 bytes shrinks
    // to 600 before the read, only those 600 are returned.
    bytes.truncate(gelesen);
    return bytes;
}

// Leaves decoded records in the table but announces no change; tabelleLaden does that and also
// sets the period. The old frequencies are dropped first, so they cannot be paired with the new
// file.
Entpackbericht Auswertung::dateiEntpacken(const QString &pfad, const Fortschritt &fortschritt)
{
    Entpackbericht bericht;
    m_tabelle.setBidirektional(false);
    m_haeufigkeit.reset();
    EntpackErgebnis e;
    QFile datei;
    qint64 groesse = 0;
    if (datendateiOeffnen(pfad, datei, groesse, bericht)) {
        bool fehler = false;
        e = tvd::entpackenGelesen(
            static_cast<qsizetype>(groesse),
            [&](char *ziel, qsizetype laenge) { return dateiLesen(datei, ziel, laenge, fehler); }, fortschritt);
        if (fehler || datei.error() != QFileDevice::NoError) {
            bericht.status = Entpackbericht::Status::NichtLesbar;
            bericht.grund = datei.errorString();
            // A read error discards even what had been decoded up to then, and dateiAnnehmen
            // refuses the file by its status.
            e = {};
        }
    }
    if (!dateiAnnehmen(pfad, e, bericht))
        return bericht;
    m_tabelle.setBidirektional(e.bidirektional);
    m_tabelle.setDekodiert(std::move(e.datensaetze), e.nachDatumZeit);
    return bericht;
}

// Does the same for bytes already in memory. pfad is not opened here, only recorded as the file's
// name.
Entpackbericht Auswertung::bytesEntpacken(QByteArrayView bytes, const QString &pfad, const Fortschritt &fortschritt)
{
    Entpackbericht bericht;
    m_tabelle.setBidirektional(false);
    m_haeufigkeit.reset();
    bericht.leer = bytes.isEmpty();
    EntpackErgebnis e = tvd::entpacken(bytes, fortschritt);
    if (!dateiAnnehmen(pfad, e, bericht))
        return bericht;
    m_tabelle.setBidirektional(e.bidirektional);
    m_tabelle.setDekodiert(std::move(e.datensaetze), e.nachDatumZeit);
    return bericht;
}

// Counts while decoding and keeps no records, so the table stays empty. x and the limit must be
// set beforehand, since the figures are computed here.
Entpackbericht Auswertung::dateiZaehlen(const QString &pfad)
{
    Entpackbericht bericht;
    m_tabelle.setBidirektional(false);
    m_haeufigkeit.reset();
    EntpackErgebnis e;
    Zaehlung z;
    QFile datei;
    qint64 groesse = 0;
    if (datendateiOeffnen(pfad, datei, groesse, bericht)) {
        bool fehler = false;
        e = entpackenZaehlen(
            static_cast<qsizetype>(groesse),
            [&](char *ziel, qsizetype laenge) { return dateiLesen(datei, ziel, laenge, fehler); }, z);
        if (fehler || datei.error() != QFileDevice::NoError) {
            bericht.status = Entpackbericht::Status::NichtLesbar;
            bericht.grund = datei.errorString();
            e = {};
        }
    }
    // Removes the rows of an earlier file on success too; dateiAnnehmen empties the table only
    // when it refuses.
    m_tabelle.setDekodiert({});
    if (!dateiAnnehmen(pfad, e, bericht))
        return bericht;
    m_tabelle.setBidirektional(e.bidirektional);
    statistikUebernehmen(statistikAusZaehlung(z, m_x, m_verlaubt, m_regional));
    // The count must come from z because the table holds no rows; vxNeu and uebertretungNeu need
    // it later.
    m_n = z.n;
    return bericht;
}

// Decides whether a decoded file becomes the current one. On refusal the table, the runs and the
// file name are cleared, so nothing of the previous file remains under them; a status of
// NichtLesbar is kept, as it says more than Ungueltig.
bool Auswertung::dateiAnnehmen(const QString &pfad, EntpackErgebnis &e, Entpackbericht &bericht)
{
    if (bericht.status == Entpackbericht::Status::NichtLesbar || !e.gueltig) {
        if (bericht.status != Entpackbericht::Status::NichtLesbar)
            bericht.status = Entpackbericht::Status::Ungueltig;
        m_tabelle.setDekodiert({});
        m_laeufe.clear();
        m_datei.clear();
        return false;
    }
    bericht.status = Entpackbericht::Status::Gelesen;
    // Copied here before the list is moved into m_laeufe below; in the other order the report
    // would come out empty.
    bericht.laeufe = e.laeufe;
    bericht.restBytes = e.restBytes;
    m_laeufe = std::move(e.laeufe);
    m_datei = pfad;
    return true;
}

// Starts the table afresh, hence the list of applied filters is emptied. The result refers to the
// member and changes with the next load.
const Zeitraum &Auswertung::tabelleLaden()
{
    zeitraumUebernehmen(rtf_to_grid(m_tabelle));
    m_angewandt.clear();
    tabelleGeaendert(Tabellenaenderung::Zeilen);
    return m_zeitraum;
}

// Without an observer only the stronger change is remembered: Zeilen replaces Reihenfolge, but a
// later Reihenfolge does not replace Zeilen, since new rows already imply a new order.
void Auswertung::tabelleGeaendert(Tabellenaenderung art)
{
    ++m_tabellenstand;
    if (m_beobachter)
        m_beobachter(art);
    else if (!m_offeneAenderung || art == Tabellenaenderung::Zeilen)
        m_offeneAenderung = art;
}

// Runs a step that may sort the table and reports a new order only if the table's count of
// reorderings has moved.
template <typename F>
void Auswertung::ordnen(F &&sortieren)
{
    // Most files come in date-and-time order: the statistics then move
    // nothing, and a view need not redraw what it shows.
    const uint64_t vorher = m_tabelle.umordnungen();
    sortieren();
    if (m_tabelle.umordnungen() != vorher)
        tabelleGeaendert(Tabellenaenderung::Reihenfolge);
}

void Auswertung::tabelleNachDatumZeitSortieren()
{
    ordnen([this] { m_tabelle.nachDatumZeitSortieren(); });
}

void Auswertung::zeitraumUebernehmen(const Zeitraum &z)
{
    // As the period controls take it: a date only where the table has one.
    m_zeitraum = z;
    if (z.startdatum)
        m_filter.startdatum = *z.startdatum;
    if (z.enddatum)
        m_filter.enddatum = *z.enddatum;
    // The times are taken in any case, unlike the dates. The other filter values, such as speeds
    // and direction, stay as they were.
    m_filter.startzeit = z.startzeit;
    m_filter.endzeit = z.endzeit;
}

StatistikErgebnis Auswertung::statistikBerechnen(const GrosseTabelleFrage &frage, const Fortschritt &fortschritt)
{
    StatistikErgebnis s;
    // Runs inside ordnen because computing the statistics may sort the table, and views then have
    // to learn of the new order.
    ordnen([&] { s = Statistik(m_tabelle, m_x, m_verlaubt, m_regional, frage, fortschritt); });
    statistikUebernehmen(s);
    m_n = m_tabelle.anzahl();
    return s;
}

// Texts missing from the result leave the panel's old ones standing, whereas the frequencies are
// replaced even by none. The first star follows the pointer, the second opens the optional.
void Auswertung::statistikUebernehmen(const StatistikErgebnis &s)
{
    const std::pair<QString *, const std::optional<QString> *> ziele[] = {
        {&m_statistik.anzahl, &s.anzdFzge}, {&m_statistik.vd, &s.vd},     {&m_statistik.vx, &s.v85},
        {&m_statistik.vmax, &s.vmax},       {&m_statistik.vred, &s.vred}, {&m_statistik.uebertretung, &s.vuebertretung}};
    for (const auto &[ziel, wert] : ziele) {
        if (*wert)
            *ziel = **wert;
    }
    m_haeufigkeit = s.haeufigkeit;
}

// Works on the rows still in the table, so successive filters narrow it further until the table is
// loaded again. Invalid values are still stored in m_filter, but the frequencies and the list of
// applied filters stay as they were and no change is announced.
FilterErgebnis Auswertung::filtern(const FilterWerte &werte, const Fortschritt &fortschritt)
{
    m_filter = werte;
    const FilterErgebnis f = tvd::filtern(m_tabelle, werte, m_regional, fortschritt);
    if (!f.ungueltig) {
        m_haeufigkeit.reset();
        // The same filter again removes nothing more.
        if (m_angewandt.empty() || !(m_angewandt.back() == werte))
            m_angewandt.push_back(werte);
        tabelleGeaendert(Tabellenaenderung::Zeilen);
    }
    return f;
}

// If there is nothing to reload, the state stays untouched. Otherwise the filters and frequencies
// go, the period is set anew and the change is announced once all of that is done.
std::optional<Zeitraum> Auswertung::neuLaden()
{
    auto z = Neu_laden(m_tabelle);
    if (!z)
        return std::nullopt;
    m_haeufigkeit.reset();
    m_angewandt.clear();
    zeitraumUebernehmen(*z);
    tabelleGeaendert(Tabellenaenderung::Zeilen);
    return z;
}

// Setting the same x again leaves the panel's figure alone; a new one updates it at once where
// frequencies exist.
void Auswertung::setX(int16_t x)
{
    if (x == m_x)
        return;
    m_x = x;
    vxNeu();
}

// Keeps the text as given; it is read as a number only when uebertretungNeu asks erlaubt.
void Auswertung::setVerlaubt(const QString &text)
{
    if (text == m_verlaubt)
        return;
    m_verlaubt = text;
    uebertretungNeu();
}

void Auswertung::setIntervall(int n, const QString &text)
{
    // n counts from 1, so 1 is index 0. A number outside the range is ignored, and the test must
    // come before the subtraction, since 0 would wrap to a huge index.
    if (n >= 1 && n <= static_cast<int>(m_vorgaben.intervalle.size()))
        m_vorgaben.intervalle[static_cast<size_t>(n - 1)] = text;
}

void Auswertung::setDreiD(int n, bool dreiD)
{
    if (n >= 1 && n <= static_cast<int>(m_vorgaben.dreiD.size()))
        m_vorgaben.dreiD[static_cast<size_t>(n - 1)] = dreiD;
}

void Auswertung::vxNeu()
{
    // Without a computed table (none loaded, the question declined, or the
    // table changed since) the panel's figures are not for this x either way;
    // the next run fills them.
    if (!m_haeufigkeit) {
        // m_n covers a file that was only counted, where the table itself is empty. With neither
        // count nor rows the text stays as it is.
        if (m_n > 0 || m_tabelle.anzahl() > 0)
            m_statistik.vx.clear();
        return;
    }
    // Works from the frequencies alone, without a pass over the rows; if they yield no value, the
    // text becomes empty.
    const auto vx = vxAusHaeufigkeit(*m_haeufigkeit, m_n, m_x);
    m_statistik.vx = vx ? QString::number(*vx) : QString();
}

void Auswertung::uebertretungNeu()
{
    if (!m_haeufigkeit) {
        if (m_n > 0 || m_tabelle.anzahl() > 0)
            m_statistik.uebertretung.clear();
        return;
    }
    // A limit that cannot be read as a number gives an empty text, not a count of zero.
    const auto a = erlaubt();
    m_statistik.uebertretung = a ? QString::number(uebertretungAusHaeufigkeit(*m_haeufigkeit, m_n, *a)) : QString();
}

}  // namespace tvd
