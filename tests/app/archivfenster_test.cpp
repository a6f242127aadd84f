// The window "Archiv" on a SQLite library in a scratch folder, driven through
// its controls with the scripted seam: the two sample files into a site, the
// same file twice, the search, removing, opening in the main window, the
// overview and a library that cannot be opened.
#include "archiv.h"
#include "archivfenster.h"
#include "messstellendialog.h"
#include "skript_interaktion.h"
#include "sprache.h"
#include "startfenster.h"
#include "vergleich_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

using namespace tvd;
using Art = SkriptInteraktion::Art;

namespace {

const QString kEineWoche = QStringLiteral(TVD_BEISPIELE "/one_week_one_direction.TVD");
const QString kZweiWochen = QStringLiteral(TVD_BEISPIELE "/two_weeks_both_directions.TVD");

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What a site dialog is filled in with.
struct Stelle {
    QString name, ort, erlaubt;
    int modus = 0;  // 0 display on, 1 stealth
    bool neu = true;  // "Neue Messstelle" rather than the one prefilled
    QString breite = {}, laenge = {};
};

// A figure as the table should show it, from the library's own number:
// one decimal, a comma, the typographic minus; V85 comes in hundredths and
// is rounded as the site report rounds it, an exact half to the even tenth.
QString einDezimal(double wert, bool hundertstel = false)
{
    int64_t zehntel = std::llround(wert * 10);
    if (hundertstel) {
        const int64_t h = std::llround(wert * 100);
        zehntel = h / 10;
        const int64_t rest = h % 10;
        if (rest > 5 || (rest == 5 && zehntel % 2 != 0))
            ++zehntel;
    }
    return QLocale(QLocale::German).toString(zehntel / 10.0, 'f', 1).replace(QLatin1Char('-'), QChar(0x2212));
}

// A PostgreSQL server as far as its password question, on a Unix socket in
// ordner: it asks every client for a clear-text password, keeps what comes
// and refuses it as a server does a wrong one.
class Passwortserver
{
public:
    explicit Passwortserver(const QString &ordner)
    {
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray pfad = (ordner + QStringLiteral("/.s.PGSQL.5432")).toLocal8Bit();
        std::strncpy(a.sun_path, pfad.constData(), sizeof(a.sun_path) - 1);
        if (bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 || listen(m_fd, 4) != 0)
            qFatal("the password server cannot listen on %s", pfad.constData());
        m_faden = std::thread([this] { laufen(); });
    }
    ~Passwortserver()
    {
        m_ende = true;
        m_faden.join();
        close(m_fd);
    }
    QStringList passwoerter() const
    {
        const std::lock_guard<std::mutex> sperre(m_mutex);
        return m_passwoerter;
    }

private:
    static bool lesen(int c, void *ziel, size_t n)
    {
        auto *p = static_cast<char *>(ziel);
        while (n > 0) {
            const ssize_t r = recv(c, p, n, 0);
            if (r <= 0)
                return false;
            p += r;
            n -= static_cast<size_t>(r);
        }
        return true;
    }
    static uint32_t zahl(const char *p)
    {
        uint32_t n;
        std::memcpy(&n, p, 4);
        return ntohl(n);
    }
    static QByteArray nachricht(char art, const QByteArray &inhalt)
    {
        const uint32_t n = htonl(static_cast<uint32_t>(inhalt.size() + 4));
        return QByteArray(1, art) + QByteArray(reinterpret_cast<const char *>(&n), 4) + inhalt;
    }
    void bedienen(int c)
    {
        // The startup message, after a refused request for encryption.
        for (;;) {
            char kopf[4];
            if (!lesen(c, kopf, 4))
                return;
            QByteArray rest(static_cast<qsizetype>(zahl(kopf)) - 4, '\0');
            if (!lesen(c, rest.data(), static_cast<size_t>(rest.size())))
                return;
            const uint32_t code = zahl(rest.constData());
            if (code != 80877103 && code != 80877104)
                break;
            send(c, "N", 1, 0);
        }
        const QByteArray frage = nachricht('R', QByteArray("\0\0\0\3", 4));
        send(c, frage.constData(), static_cast<size_t>(frage.size()), 0);
        char art = 0;
        char laenge[4];
        if (!lesen(c, &art, 1) || art != 'p' || !lesen(c, laenge, 4))
            return;
        QByteArray passwort(static_cast<qsizetype>(zahl(laenge)) - 4, '\0');
        if (!lesen(c, passwort.data(), static_cast<size_t>(passwort.size())))
            return;
        {
            const std::lock_guard<std::mutex> sperre(m_mutex);
            m_passwoerter << QString::fromUtf8(passwort.constData());
        }
        const QByteArray nein = nachricht('E', QByteArray("SFATAL\0VFATAL\0C28P01\0", 21)
                                                   + "Mpassword authentication failed for user \"anna\"" + QByteArray(2, '\0'));
        send(c, nein.constData(), static_cast<size_t>(nein.size()), 0);
    }
    void laufen()
    {
        while (!m_ende) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            const int c = accept(m_fd, nullptr, nullptr);
            if (c < 0)
                continue;
            bedienen(c);
            close(c);
        }
    }

    int m_fd = -1;
    std::atomic<bool> m_ende{false};
    std::thread m_faden;
    mutable std::mutex m_mutex;
    QStringList m_passwoerter;
};

}  // namespace

class ArchivfensterTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SkriptInteraktion> m_skript;
    std::unique_ptr<Startfenster> m_fenster;
    QString m_archiv;  // the library file
    Stelle m_stelle;   // how the next site dialog is answered
    int m_dialoge = 0;

    template <typename T>
    static T *kind(QObject *in, const char *name)
    {
        T *w = in->findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    Archivfenster *fenster() const { return m_fenster->archivfenster(); }
    bool warten() const
    {
        return QTest::qWaitFor([this] { return !fenster()->beschaeftigt() && !m_fenster->beschaeftigt(); }, 30000);
    }
    Archivfenster *oeffnen()
    {
        m_fenster->findChild<QAction *>(QStringLiteral("Archiv"))->trigger();
        if (!fenster() || !warten())
            qFatal("the library window did not open");
        return fenster();
    }
    QTableView *einsaetze() const { return kind<QTableView>(fenster(), "Einsaetze"); }
    QString zelle(QTableView *t, int zeile, int spalte) const
    {
        return t->model()->index(zeile, spalte).data().toString();
    }
    QStringList stellen() const
    {
        QStringList l;
        const auto *liste = kind<QListWidget>(fenster(), "Messstellen");
        for (int i = 0; i < liste->count(); ++i)
            l << liste->item(i)->text();
        return l;
    }
    // Adds the files through "Dateien ablegen..." to the site m_stelle describes.
    void ablegen(const QStringList &pfade)
    {
        m_skript->waehleDateien(pfade);
        kind<QPushButton>(fenster(), "DateienAblegen")->click();
        QVERIFY(warten());
    }
    void zeileWaehlen(int zeile)
    {
        einsaetze()->clearSelection();
        einsaetze()->selectRow(zeile);
    }
    // The library as another program reads it: the deployments it holds.
    std::vector<Einsatz> imArchiv() const
    {
        QString fehler;
        const std::unique_ptr<Archiv> a = Archiv::oeffnen(m_archiv, fehler);
        if (!a)
            qFatal("%s", qPrintable(fehler));
        return a->einsaetze();
    }

private slots:
    void initTestCase()
    {
        // Nothing of these tests reaches the user's own library.
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("daten")).toUtf8());
    }
    void init()
    {
        spracheInstallieren(QStringLiteral("DE"));
        m_archiv = m_dir->filePath(QStringLiteral("archiv_%1.sqlite").arg(QTest::currentTestFunction()));
        if (QTest::currentDataTag())
            m_archiv.replace(QStringLiteral(".sqlite"), QStringLiteral("_%1.sqlite").arg(QTest::currentDataTag()));
        m_skript = std::make_unique<SkriptInteraktion>();
        m_fenster = std::make_unique<Startfenster>(*m_skript, m_dir->filePath(QStringLiteral("tvd.ini")),
                                                   Regional(QLocale(QLocale::German, QLocale::Germany)));
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        e.letzterOrdner = m_dir->path();
        m_fenster->einstellungenUebernehmen(e);
        m_fenster->setArchivziel(m_archiv);
        m_stelle = {QStringLiteral("Hauptstraße 12"), QStringLiteral("Musterstadt"), QStringLiteral("50")};
        m_dialoge = 0;
        m_fenster->setMessstellenabfrage([this](Messstellendialog &d) {
            ++m_dialoge;
            if (m_stelle.neu)
                kind<QComboBox>(&d, "MessstelleWahl")->setCurrentIndex(0);
            kind<QLineEdit>(&d, "Name")->setText(m_stelle.name);
            kind<QLineEdit>(&d, "Ort")->setText(m_stelle.ort);
            kind<QLineEdit>(&d, "Erlaubt")->setText(m_stelle.erlaubt);
            kind<QLineEdit>(&d, "Breite")->setText(m_stelle.breite);
            kind<QLineEdit>(&d, "Laenge")->setText(m_stelle.laenge);
            kind<QComboBox>(&d, "Modus")->setCurrentIndex(m_stelle.modus);
            kind<QPushButton>(&d, "OK_button")->click();
            return d.result();
        });
    }
    void cleanup()
    {
        m_fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Datei → Archiv... and the toolbar key open one window; both samples go
    // to a new site and are listed with the figures the library holds.
    void beideBeispieleErscheinenMitDemV85DesArchivs()
    {
        QAction *menue = kind<QAction>(m_fenster.get(), "Archiv");
        QVERIFY(kind<QMenu>(m_fenster.get(), "Datei")->actions().contains(menue));
        QCOMPARE(menue->text(), QStringLiteral("&Archiv..."));
        Archivfenster *a = oeffnen();
        QCOMPARE(a->objectName(), QStringLiteral("Archiv"));
        QCOMPARE(a->windowTitle(), QStringLiteral("Archiv"));
        QVERIFY(a->isVisible());
        QVERIFY(a->offen());
        kind<QAction>(m_fenster.get(), "Toolbar1_Archiv")->trigger();
        QCOMPARE(fenster(), a);

        ablegen({kEineWoche, kZweiWochen});
        QCOMPARE(m_dialoge, 1);
        QCOMPARE(stellen(), QStringList{QStringLiteral("Hauptstraße 12, Musterstadt")});
        const std::vector<Einsatz> archiv = imArchiv();
        QCOMPARE(archiv.size(), size_t(2));
        QTableView *t = einsaetze();
        QCOMPARE(t->model()->rowCount(), 2);
        // Each row shows its deployment's figures, the file with both
        // directions each direction's V85 too.
        for (int z = 0; z < 2; ++z) {
            const QString datei = zelle(t, z, 6);
            const auto e = std::find_if(archiv.begin(), archiv.end(), [&](const Einsatz &x) { return x.dateiname == datei; });
            QVERIFY2(e != archiv.end(), qPrintable(datei));
            QVERIFY(e->kennwerte.v85.has_value());
            QString v85 = einDezimal(*e->kennwerte.v85, true);
            if (datei == QFileInfo(kZweiWochen).fileName()) {
                QVERIFY(e->kennwerte.v85Plus && e->kennwerte.v85Minus);
                v85 += QStringLiteral(" (+ %1 / − %2)")
                           .arg(einDezimal(*e->kennwerte.v85Plus, true), einDezimal(*e->kennwerte.v85Minus, true));
                // The sample's "−" V85 is 58.45 exactly: the half goes to the even 58.4.
                QCOMPARE(std::llround(*e->kennwerte.v85Minus * 100), 5845);
                QCOMPARE(v85, QStringLiteral("58,6 (+ 58,7 / − 58,4)"));
            }
            QCOMPARE(zelle(t, z, 3), v85);
            QCOMPARE(zelle(t, z, 1), QStringLiteral("Anzeige an"));
            QCOMPARE(zelle(t, z, 2), QString::number(e->anzahl));
            QCOMPARE(zelle(t, z, 5), einDezimal(e->kennwerte.netto.value()));
        }
        // Sorted by N as numbers: the counts differ in their number of digits.
        t->sortByColumn(2, Qt::AscendingOrder);
        QVERIFY(zelle(t, 0, 2).size() < zelle(t, 1, 2).size());
        QVERIFY(zelle(t, 0, 2).toLongLong() < zelle(t, 1, 2).toLongLong());
        t->sortByColumn(2, Qt::DescendingOrder);
        QVERIFY(zelle(t, 0, 2).toLongLong() > zelle(t, 1, 2).toLongLong());
    }

    // The same bytes twice, once more through "Aktuelle Datei ablegen" from
    // the main window: still one row, and the library holds one copy.
    void dieselbeDateiZweimalGibtEineZeile()
    {
        oeffnen();
        ablegen({kEineWoche});
        QCOMPARE(einsaetze()->model()->rowCount(), 1);
        m_skript->waehleDatei(kEineWoche);
        m_fenster->oeffnen();
        QVERIFY(warten());
        m_stelle.neu = false;  // the prefilled site
        QPushButton *aktuelle = kind<QPushButton>(fenster(), "AktuelleDateiAblegen");
        QTRY_VERIFY(aktuelle->isEnabled());
        aktuelle->click();
        QVERIFY(warten());
        QCOMPARE(m_dialoge, 2);
        QCOMPARE(einsaetze()->model()->rowCount(), 1);
        QCOMPARE(stellen().size(), 1);
        QCOMPARE(imArchiv().size(), size_t(1));
        QVERIFY2(kind<QLabel>(fenster(), "ArchivStatus")->text().contains(QStringLiteral("0 neu, 1 schon im Archiv")),
                 qPrintable(kind<QLabel>(fenster(), "ArchivStatus")->text()));
    }

    // The search narrows the sites by name, place or note, in any case.
    void sucheGrenztDieMessstellenEin_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("bleiben");
        const QString haupt = QStringLiteral("Hauptstraße 12, Musterstadt");
        const QString bahnhof = QStringLiteral("Bahnhofstraße 3, Nebenort");
        QTest::newRow("leer") << QString() << QStringList{bahnhof, haupt};
        QTest::newRow("Name") << QStringLiteral("bahn") << QStringList{bahnhof};
        QTest::newRow("Ort, Großschreibung") << QStringLiteral("MUSTER") << QStringList{haupt};
        QTest::newRow("beide") << QStringLiteral("straße") << QStringList{bahnhof, haupt};
        QTest::newRow("keine") << QStringLiteral("xyz") << QStringList{};
    }
    void sucheGrenztDieMessstellenEin()
    {
        QFETCH(QString, suche);
        QFETCH(QStringList, bleiben);
        oeffnen();
        ablegen({kEineWoche});
        m_stelle = {QStringLiteral("Bahnhofstraße 3"), QStringLiteral("Nebenort"), QStringLiteral("30")};
        ablegen({kZweiWochen});
        QCOMPARE(stellen().size(), 2);
        // Typed key by key, as a user does.
        QLineEdit *feld = kind<QLineEdit>(fenster(), "ArchivSuche");
        QTest::keyClicks(feld, suche);
        QVERIFY(warten());
        QCOMPARE(stellen(), bleiben);
        // The table shows the deployment of the site left chosen, or none.
        QCOMPARE(einsaetze()->model()->rowCount(), bleiben.isEmpty() ? 0 : 1);
    }

    // Entfernen asks first: No leaves everything, Yes removes the chosen
    // deployment; without a chosen deployment it is the site that goes.
    void entfernenFragtUndNeinEntferntNichts()
    {
        oeffnen();
        ablegen({kEineWoche, kZweiWochen});
        QPushButton *entfernen = kind<QPushButton>(fenster(), "Entfernen");
        zeileWaehlen(0);
        const QString datei = zelle(einsaetze(), 0, 6);
        m_skript->vergessen();
        m_skript->antworte(Interaktion::Antwort::Nein);
        entfernen->click();
        QVERIFY(warten());
        auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        QCOMPARE(fragen[0].knoepfe, Interaktion::Knoepfe::JaNeinVorgabeNein);
        QVERIFY2(fragen[0].text.contains(datei), qPrintable(fragen[0].text));
        QCOMPARE(einsaetze()->model()->rowCount(), 2);
        QCOMPARE(imArchiv().size(), size_t(2));

        // Unanswered counts as No too.
        entfernen->click();
        QVERIFY(warten());
        QCOMPARE(imArchiv().size(), size_t(2));

        m_skript->antworte(Interaktion::Antwort::Ja);
        entfernen->click();
        QVERIFY(warten());
        QCOMPARE(einsaetze()->model()->rowCount(), 1);
        const std::vector<Einsatz> rest = imArchiv();
        QCOMPARE(rest.size(), size_t(1));
        QVERIFY(rest[0].dateiname != datei);

        // The Delete key on the site list: the site with what is left of it.
        einsaetze()->clearSelection();
        m_skript->vergessen();
        m_skript->antworte(Interaktion::Antwort::Nein);
        kind<QListWidget>(fenster(), "Messstellen")->setFocus();
        QTest::keyClick(kind<QListWidget>(fenster(), "Messstellen"), Qt::Key_Delete);
        QVERIFY(warten());
        fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen[0].text.contains(QStringLiteral("Hauptstraße 12, Musterstadt")), qPrintable(fragen[0].text));
        QCOMPARE(stellen().size(), 1);
        m_skript->antworte(Interaktion::Antwort::Ja);
        entfernen->click();
        QVERIFY(warten());
        QVERIFY(stellen().isEmpty());
        QVERIFY(imArchiv().empty());
    }

    // Öffnen puts the stored bytes into the main window through its load.
    void oeffnenBringtDieDateiInsHauptfenster()
    {
        oeffnen();
        ablegen({kZweiWochen});
        zeileWaehlen(0);
        const int64_t anzahl = zelle(einsaetze(), 0, 2).toLongLong();
        kind<QPushButton>(fenster(), "Öffnen")->click();
        QVERIFY(warten());
        QVERIFY(m_fenster->auswertung().hatDatei());
        const QString datei = m_fenster->auswertung().datei();
        QCOMPARE(QFileInfo(datei).fileName(), QFileInfo(kZweiWochen).fileName());
        // A copy of the window's own, not the file that was added.
        QVERIFY(QFileInfo(datei).absolutePath() != QFileInfo(kZweiWochen).absolutePath());
        QCOMPARE(inhalt(datei), inhalt(kZweiWochen));
        QCOMPARE(int64_t(m_fenster->tabelle().anzahl()), anzahl);
        QVERIFY(m_fenster->tabelle().istBidirektional());
    }

    // The site report and the comparison start from the library: the
    // deployment opens in the main window, the site dialog carries the
    // site's details, and the comparison sets stealth as A, display on as B.
    void berichtUndVergleichMitDenAngabenDerMessstelle()
    {
        Standortangaben gefragt;
        int64_t erlaubt = 0;
        m_fenster->setStandortabfrage([&](Standortdialog &d) {
            gefragt = d.angaben();
            erlaubt = kind<QLineEdit>(&d, "Erlaubt")->text().toLongLong();
            kind<QPushButton>(&d, "Cancel_button")->click();
            return d.result();
        });
        oeffnen();
        m_stelle.modus = 1;
        ablegen({kEineWoche});
        m_stelle = {QStringLiteral("Hauptstraße 12"), QStringLiteral("Musterstadt"), QStringLiteral("50"), 0, false};
        ablegen({kZweiWochen});
        QCOMPARE(einsaetze()->model()->rowCount(), 2);
        einsaetze()->sortByColumn(6, Qt::AscendingOrder);  // one_week first
        zeileWaehlen(1);
        QPushButton *bericht = kind<QPushButton>(fenster(), "Standortbericht");
        QVERIFY(bericht->isEnabled());
        bericht->click();
        QVERIFY(warten());
        QTRY_COMPARE(gefragt.ort, QStringLiteral("Hauptstraße 12, Musterstadt"));
        QCOMPARE(gefragt.modus, Standortangaben::Modus::Anzeige);
        QCOMPARE(erlaubt, int64_t(50));
        QCOMPARE(QFileInfo(m_fenster->auswertung().datei()).fileName(), QFileInfo(kZweiWochen).fileName());

        // Both rows, the later one first: stealth still becomes A.
        einsaetze()->selectAll();
        QPushButton *vergleichen = kind<QPushButton>(fenster(), "Vergleichen");
        QVERIFY(vergleichen->isEnabled());
        vergleichen->click();
        QVERIFY(warten());
        QTRY_VERIFY(m_fenster->vergleichDialog());
        VergleichDialog *v = m_fenster->vergleichDialog();
        QCOMPARE(QFileInfo(m_fenster->auswertung().datei()).fileName(), QFileInfo(kEineWoche).fileName());
        QVERIFY(kind<QRadioButton>(v, "ADieseDatei")->isChecked());
        QVERIFY(kind<QRadioButton>(v, "BAndereDatei")->isChecked());
        QCOMPARE(QFileInfo(kind<QLabel>(v, "BDatei")->text()).fileName(), QFileInfo(kZweiWochen).fileName());
        QCOMPARE(inhalt(kind<QLabel>(v, "BDatei")->text()), inhalt(kZweiWochen));
        const std::vector<Einsatz> archiv = imArchiv();
        for (const Einsatz &e : archiv) {
            const char *seite = e.modus == Einsatzmodus::Verdeckt ? "A" : "B";
            const auto tag = [](int64_t minuten) { return QDateTime::fromSecsSinceEpoch(minuten * 60, Qt::UTC).date(); };
            QCOMPARE(kind<QDateEdit>(v, qPrintable(QString::fromLatin1(seite) + QStringLiteral("Von")))->date(), tag(*e.erster));
            QCOMPARE(kind<QDateEdit>(v, qPrintable(QString::fromLatin1(seite) + QStringLiteral("Bis")))->date(), tag(*e.letzter));
            QCOMPARE(kind<QSpinBox>(v, qPrintable(QString::fromLatin1(seite) + QStringLiteral("Erlaubt")))->value(), 50);
        }
    }

    // Bearbeiten without a chosen deployment changes the site, whose figures
    // follow its new allowed speed; with one, the deployment's mode.
    void bearbeitenAendertStelleUndEinsatz()
    {
        oeffnen();
        ablegen({kEineWoche});
        const auto zahl = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        const double vorher = zahl(zelle(einsaetze(), 0, 4));
        QCOMPARE(zahl(zelle(einsaetze(), 0, 4)), imArchiv()[0].kennwerte.ueberA.value());
        einsaetze()->clearSelection();
        m_stelle = {QStringLiteral("Hauptstraße 12"), QStringLiteral("Musterstadt"), QStringLiteral("30"), 0, false};
        kind<QPushButton>(fenster(), "Bearbeiten")->click();
        QVERIFY(warten());
        QCOMPARE(m_dialoge, 2);
        const Einsatz e = imArchiv()[0];
        QVERIFY(e.kennwerte.ueberA.value() > vorher);
        QCOMPARE(zahl(zelle(einsaetze(), 0, 4)), e.kennwerte.ueberA.value());
        QVERIFY2(kind<QLabel>(fenster(), "StellenAngaben")->text().contains(QStringLiteral("erlaubt 30 km/h")),
                 qPrintable(kind<QLabel>(fenster(), "StellenAngaben")->text()));

        zeileWaehlen(0);
        m_stelle.modus = 1;
        kind<QPushButton>(fenster(), "Bearbeiten")->click();
        QVERIFY(warten());
        QCOMPARE(imArchiv()[0].modus, Einsatzmodus::Verdeckt);
        QCOMPARE(zelle(einsaetze(), 0, 1), QStringLiteral("verdeckt"));
        QCOMPARE(stellen().size(), 1);
    }

    // The year's page as a PDF and the sites as CSV and GeoJSON, each into
    // the file the save dialog names.
    void jahresuebersichtUndExporte()
    {
        oeffnen();
        m_stelle.breite = QStringLiteral("48,137154");
        m_stelle.laenge = QStringLiteral("11.576124");  // pasted with a point
        ablegen({kZweiWochen});
        const QString pdf = m_dir->filePath(QStringLiteral("uebersicht.pdf"));
        const QString csv = m_dir->filePath(QStringLiteral("stellen.csv"));
        const QString geojson = m_dir->filePath(QStringLiteral("stellen.geojson"));
        for (const auto &[knopf, pfad] : {std::pair{"JahresuebersichtDrucken", pdf}, std::pair{"CsvExportieren", csv},
                                          std::pair{"GeojsonExportieren", geojson}}) {
            QFile::remove(pfad);
            m_skript->waehleDatei(pfad);
            kind<QPushButton>(fenster(), knopf)->click();
            QVERIFY(warten());
            QVERIFY2(QFileInfo::exists(pfad), knopf);
            QVERIFY(kind<QLabel>(fenster(), "ArchivStatus")->text().endsWith(pfad));
        }
        QVERIFY(inhalt(pdf).startsWith("%PDF"));
        QVERIFY(QString::fromUtf8(inhalt(csv)).contains(QStringLiteral("Hauptstraße 12")));
        const QJsonArray stellen = QJsonDocument::fromJson(inhalt(geojson)).object()[QStringLiteral("features")].toArray();
        QCOMPARE(stellen.size(), 1);
        const QJsonArray lage = stellen[0].toObject()[QStringLiteral("geometry")].toObject()[QStringLiteral("coordinates")].toArray();
        QCOMPARE(lage.size(), 2);
        QCOMPARE(lage[0].toDouble(), 11.576124);
        QCOMPARE(lage[1].toDouble(), 48.137154);
    }

    // The overview ranks every deployment of the year worst first: V85 less
    // the site's allowed speed, from the highest down.
    void uebersichtSchlechtesteZuerst()
    {
        oeffnen();
        m_stelle = {QStringLiteral("Schulweg"), QStringLiteral("Musterstadt"), QStringLiteral("70")};
        ablegen({kZweiWochen});
        m_stelle = {QStringLiteral("Kirchgasse"), QStringLiteral("Musterstadt"), QStringLiteral("30"), 1};
        ablegen({kEineWoche});
        QTableView *t = kind<QTableView>(fenster(), "Uebersicht");
        // The year starts at the latest one with records.
        QSpinBox *jahr = kind<QSpinBox>(fenster(), "Jahr");
        const std::vector<Einsatz> archiv = imArchiv();
        int letztes = 0;
        for (const Einsatz &e : archiv)
            letztes = std::max(letztes, QDateTime::fromSecsSinceEpoch(*e.letzter * 60, Qt::UTC).date().year());
        QCOMPARE(jahr->value(), letztes);
        QCOMPARE(t->model()->rowCount(), 2);
        QCOMPARE(zelle(t, 0, 1), QStringLiteral("Kirchgasse, Musterstadt"));
        QCOMPARE(zelle(t, 0, 3), QStringLiteral("verdeckt"));
        QCOMPARE(zelle(t, 1, 1), QStringLiteral("Schulweg, Musterstadt"));
        const auto differenz = [&](int z) {
            return zelle(t, z, 6).replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        QVERIFY(differenz(0) > differenz(1));
        QCOMPARE(zelle(t, 0, 0), QStringLiteral("1"));
        // Another year lists nothing; every year lists both again.
        jahr->setValue(letztes + 1);
        QVERIFY(warten());
        QCOMPARE(t->model()->rowCount(), 0);
        QVERIFY(!kind<QPushButton>(fenster(), "JahresuebersichtDrucken")->isEnabled());
        jahr->setValue(jahr->minimum());
        QVERIFY(warten());
        QCOMPARE(jahr->text(), QStringLiteral("alle Jahre"));
        QCOMPARE(t->model()->rowCount(), 2);
        QCOMPARE(zelle(t, 0, 1), QStringLiteral("Kirchgasse, Musterstadt"));
    }

    // The same window on a PostgreSQL server (the throwaway one the tests
    // start): a file goes in, is listed with its figures and goes again.
    void aufEinemServer()
    {
        const QString verbindung = qEnvironmentVariable("TVD_TEST_PG");
        QVERIFY2(!verbindung.isEmpty(), "TVD_TEST_PG names no server; ctest starts one");
        // A database of its own: the library's tests on the server meet nothing of it.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("verwaltung"));
            db.setConnectOptions(verbindung);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("DROP DATABASE IF EXISTS tvd_archivfenster")));
            QVERIFY(q.exec(QStringLiteral("CREATE DATABASE tvd_archivfenster")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("verwaltung"));
        // The later dbname wins.
        m_archiv = verbindung + QStringLiteral(" dbname=tvd_archivfenster");
        m_fenster->setArchivziel(m_archiv);
        Archivfenster *a = oeffnen();
        QVERIFY2(a->offen(), qPrintable(kind<QLabel>(a, "ArchivMeldung")->text()));
        ablegen({kZweiWochen});
        QCOMPARE(stellen(), QStringList{QStringLiteral("Hauptstraße 12, Musterstadt")});
        QCOMPARE(einsaetze()->model()->rowCount(), 1);
        const std::vector<Einsatz> archiv = imArchiv();
        QCOMPARE(archiv.size(), size_t(1));
        QCOMPARE(zelle(einsaetze(), 0, 2), QString::number(archiv[0].anzahl));
        QCOMPARE(zelle(einsaetze(), 0, 3), QStringLiteral("58,6 (+ 58,7 / − 58,4)"));
        zeileWaehlen(0);
        m_skript->antworte(Interaktion::Antwort::Ja);
        kind<QPushButton>(a, "Entfernen")->click();
        QVERIFY(warten());
        QCOMPARE(einsaetze()->model()->rowCount(), 0);
        QVERIFY(imArchiv().empty());
    }

    // A server that asks for a password: the window asks the user, hands
    // the answer to the server, asks again when it is refused, and keeps it
    // nowhere; cancelled, the server's word stays in the window.
    void passwortWirdErfragtUndNieGespeichert()
    {
        QTemporaryDir ordner(QStringLiteral("/tmp/tvd-pw-XXXXXX"));
        Passwortserver server(ordner.path());
        const QString ziel = QStringLiteral("host=%1 dbname=tvd user=anna").arg(ordner.path());
        m_fenster->setArchivziel(ziel);
        m_skript->gibPasswort(QStringLiteral("geheim"));
        m_skript->brichPasswortAb();
        Archivfenster *a = oeffnen();
        const auto fragen = m_skript->aufrufeDerArt(Art::Passwort);
        QCOMPARE(fragen.size(), 2);
        QVERIFY2(fragen[0].text.contains(QStringLiteral("verlangt ein Passwort")), qPrintable(fragen[0].text));
        QVERIFY2(fragen[1].text.contains(QStringLiteral("nicht angenommen")), qPrintable(fragen[1].text));
        QCOMPARE(server.passwoerter(), QStringList{QStringLiteral("geheim")});
        QVERIFY(!a->offen());
        QLabel *meldung = kind<QLabel>(a, "ArchivMeldung");
        QVERIFY(meldung->isVisible());
        QVERIFY2(meldung->text().contains(QStringLiteral("password authentication failed")), qPrintable(meldung->text()));
        QVERIFY(!kind<QPushButton>(a, "DateienAblegen")->isEnabled());
        QCOMPARE(m_fenster->einstellungen().archiv, ziel);
        QVERIFY(!einstellungenText(m_fenster->einstellungen()).contains("geheim"));

        // A password typed into the field goes to the server, not back into
        // the field nor into the settings.
        m_skript->brichPasswortAb();
        kind<QLineEdit>(a, "ArchivZiel")->setText(ziel + QStringLiteral(" password=anders"));
        kind<QPushButton>(a, "ArchivVerbinden")->click();
        QVERIFY(warten());
        QCOMPARE(server.passwoerter(), (QStringList{QStringLiteral("geheim"), QStringLiteral("anders")}));
        QCOMPARE(kind<QLineEdit>(a, "ArchivZiel")->text(), ziel);
        QCOMPARE(m_fenster->einstellungen().archiv, ziel);
    }

    // A library that cannot be opened says so in the window, offers no
    // action and is left byte for byte as it was.
    void unbrauchbaresArchivMeldetUndBleibtUnveraendert_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");  // a part of the library's message
        QTest::newRow("beschaedigt") << QStringLiteral("beschaedigt") << QStringLiteral("not a library of this program");
        QTest::newRow("fremd") << QStringLiteral("fremd") << QStringLiteral("another program's data");
    }
    void unbrauchbaresArchivMeldetUndBleibtUnveraendert()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        if (art == QLatin1String("beschaedigt")) {
            QFile f(m_archiv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("SQLite format 3") + QByteArray(4096, '\x5a'));
        } else {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fremd"));
                db.setDatabaseName(m_archiv);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE kunden (name TEXT)")));
                QVERIFY(q.exec(QStringLiteral("INSERT INTO kunden VALUES ('Meier')")));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("fremd"));
        }
        const QByteArray vorher = inhalt(m_archiv);
        Archivfenster *a = oeffnen();
        QVERIFY(!a->offen());
        QLabel *meldung = kind<QLabel>(a, "ArchivMeldung");
        QVERIFY(meldung->isVisible());
        QVERIFY2(meldung->text().contains(QStringLiteral("lässt sich nicht öffnen")) && meldung->text().contains(grund),
                 qPrintable(meldung->text()));
        for (const char *name : {"AktuelleDateiAblegen", "DateienAblegen", "Öffnen", "Bearbeiten", "Entfernen",
                                 "Standortbericht", "Vergleichen", "JahresuebersichtDrucken", "CsvExportieren",
                                 "GeojsonExportieren"})
            QVERIFY2(!kind<QPushButton>(a, name)->isEnabled(), name);
        // A download offered to it is refused with a word, not added.
        m_fenster->imArchivAblegen(kEineWoche);
        QVERIFY(warten());
        QCOMPARE(m_dialoge, 0);
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);
        QCOMPARE(inhalt(m_archiv), vorher);
    }
};

QTEST_MAIN(ArchivfensterTest)
#include "archivfenster_test.moc"
