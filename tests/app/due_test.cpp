#include "due.h"
#include "einstellungen.h"
#include "kodieren.h"
#include "skript_interaktion.h"
#include "speicher_schnittstelle.h"
#include "sprache.h"
#include "startfenster.h"
#include "xmodem_empfaenger.h"
#include "xmodem_geraet.h"
#include "xmodem_uebertragung.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tvd;
using Art = SkriptInteraktion::Art;

namespace {

// Four vehicles on a Monday morning, padded with 0x1A to whole blocks as a
// device's memory comes.
QByteArray speicher()
{
    TvdSchreiber s;
    s.start(2007, 11, 19, 8, 15);
    s.messung(5, 50, 45);
    s.messung(6, 60, 55);
    s.messung(7, 70, 65);
    s.messung(8, 80, 75);
    QByteArray d = s.bytes();
    d.append((128 - d.size() % 128) % 128, '\x1A');
    return d;
}

}  // namespace

class DUeTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SkriptInteraktion> m_skript;
    std::unique_ptr<Startfenster> m_fenster;
    SpeicherSchnittstelle *m_port = nullptr;  // owned by the download window

    template <typename T>
    T *kind(DUe *d, const char *name) const
    {
        return d->findChild<T *>(QString::fromUtf8(name));
    }
    QString text(const char *name) const
    {
        return m_fenster->findChild<QLabel *>(QString::fromUtf8(name))->text();
    }
    DUe *oeffnen()
    {
        m_fenster->findChild<QAction *>(QStringLiteral("Daten_übertragen"))->trigger();
        return m_fenster->due();
    }
    static QByteArray inhalt(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void init()
    {
        spracheInstallieren(QStringLiteral("DE"));
        m_skript = std::make_unique<SkriptInteraktion>();
        m_fenster = std::make_unique<Startfenster>(*m_skript, m_dir.filePath(QStringLiteral("tvd.ini")),
                                                   Regional(QLocale(QLocale::German, QLocale::Germany)));
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        e.letzterOrdner = m_dir.path();
        m_fenster->einstellungenUebernehmen(e);
        m_fenster->setPortFabrik([this] {
            auto port = std::make_unique<SpeicherSchnittstelle>();
            m_port = port.get();
            return port;
        });
    }
    void cleanup()
    {
        m_fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fensterMitSeinenTexten()
    {
        DUe *d = oeffnen();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->objectName(), QStringLiteral("DÜ"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Datenübertragung XModem"));
        QCOMPARE(kind<QComboBox>(d, "ComNrBox")->currentText(), QStringLiteral("COM1"));
        QVERIFY(kind<QComboBox>(d, "ComNrBox")->isEditable());
        QCOMPARE(kind<QLabel>(d, "Label3")->text(), QStringLiteral("9600 bps, 8N1"));
        QVERIFY(kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(!kind<QPushButton>(d, "StopButton")->isEnabled());
        // One window at a time: the toolbar key brings the open one.
        m_fenster->findChild<QAction *>(QStringLiteral("Toolbar1_Datenübertragung"))->trigger();
        QCOMPARE(m_fenster->due(), d);
    }

    void schnittstelleNichtVerfuegbar()
    {
        DUe *d = oeffnen();
        kind<QComboBox>(d, "ComNrBox")->setCurrentText(QStringLiteral("/dev/gibtsnicht"));
        kind<QPushButton>(d, "StartButton")->click();
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, QStringLiteral("Diese Schnittstelle ist nicht verfügbar!"));
        QCOMPARE(m[0].titel, QStringLiteral("Öffnen der Schnittstelle"));
        // The window stays for another try, and no file was asked for.
        QVERIFY(d->isVisible());
        QVERIFY(kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());
    }

    void abgebrochenerDateidialogSchliesstOhneUebertragung()
    {
        QPointer<DUe> d = oeffnen();
        m_skript->brichDateiwahlAb();
        kind<QPushButton>(d, "StartButton")->click();
        QCOMPARE(m_skript->aufrufeDerArt(Art::Speichern)[0].vorschlag, QStringLiteral("Neu.TVD"));
        QTRY_VERIFY(!d);
        QVERIFY(m_port == nullptr || m_port->gesendet().isEmpty());
    }

    void downloadLandetInDerDateiUndImHauptfenster()
    {
        QPointer<DUe> d = oeffnen();
        XModemGeraet geraet(*m_port, speicher());
        const QString ziel = m_dir.filePath(QStringLiteral("strasse.TVD"));
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Ja);  // replace the old file
        kind<QPushButton>(d, "StartButton")->click();
        QVERIFY(!kind<QPushButton>(d, "StartButton")->isEnabled());
        QVERIFY(kind<QPushButton>(d, "StopButton")->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(!d, 10000);
        QCOMPARE(inhalt(ziel), speicher());
        QCOMPARE(text("Dateiname"), ziel);
        QCOMPARE(text("AnzdFzge"), QStringLiteral("4"));
        QCOMPARE(text("Vmax"), QStringLiteral("80"));
        QCOMPARE(m_fenster->basisEinstellungen().letzterOrdner, m_dir.path());
    }

    void abbruchVorDemErstenBlockSchreibtEineLeereDatei()
    {
        QPointer<DUe> d = oeffnen();
        const QString ziel = m_dir.filePath(QStringLiteral("leer.TVD"));
        m_skript->waehleDatei(ziel);
        kind<QPushButton>(d, "StartButton")->click();
        QCOMPARE(m_port->gesendet(), QByteArray(1, XModemEmpfaenger::kNak));
        kind<QPushButton>(d, "StopButton")->click();
        QTRY_VERIFY(!d);
        QCOMPARE(inhalt(ziel), QByteArray());
        // The empty file is opened all the same, and is no valid data file.
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, QStringLiteral("Diese Datei hat kein gültiges TVD-Format !"));
    }
};

QTEST_MAIN(DUeTest)
#include "due_test.moc"
