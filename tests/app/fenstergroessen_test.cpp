// The windows of the main window on a laptop's 1366 × 768 screen (the test is
// registered with an offscreen screen of that size).
#include "fenster_fixture.h"

class FenstergroessenTest : public FensterFixture
{
    Q_OBJECT

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        m_fenster.reset();
    }

    // Every window the main window opens fits a 1366 × 768 screen less a
    // title bar and a panel: the diagram windows, the comparison, both
    // downloads and the help.
    void jedesFensterPasstAufEinen1366x768Bildschirm()
    {
        // Registered with a screen of that size: on another the figures below mean nothing.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_fenster->oeffnen();
        fertigWarten();
        m_fenster->platzNehmen();
        m_fenster->show();
        std::vector<std::pair<QString, QPointer<QWidget>>> fenster{{QStringLiteral("Startfenster"), m_fenster.get()}};
        for (int n = 1; n <= 6; ++n) {
            kind<QPushButton>(qPrintable(QStringLiteral("D%1Button").arg(n)))->click();
            fertigWarten();
            fenster.emplace_back(QStringLiteral("Diagramm %1").arg(n), m_fenster->diagrammfenster(n));
        }
        const auto ausloesen = [this](const char *name) {
            m_fenster->findChild<QAction *>(QString::fromUtf8(name))->trigger();
        };
        ausloesen("Vergleich");
        fenster.emplace_back(QStringLiteral("Vergleich"), m_fenster->vergleichDialog());
        ausloesen("Daten_übertragen");
        fenster.emplace_back(QStringLiteral("DÜ"), m_fenster->due());
        ausloesen("BT_DUE");
        fenster.emplace_back(QStringLiteral("BT"), m_fenster->bt());
        ausloesen("Hilfetext");
        fenster.emplace_back(QStringLiteral("Hilfe"), m_fenster->hilfefenster());
        for (const auto &[name, f] : fenster) {
            QVERIFY2(f, qPrintable(name));
            const QSize mindest = f->minimumSizeHint().expandedTo(f->minimumSize());
            QVERIFY2(mindest.width() <= 1366 && mindest.height() <= 720,
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(name).arg(mindest.width()).arg(mindest.height())));
            // And it stands wholly within the screen it opened on.
            QVERIFY2(f->screen()->availableGeometry().contains(f->frameGeometry()), qPrintable(QStringLiteral("%1: %2 x %3 at %4,%5, minimum %6 x %7").arg(name).arg(f->frameGeometry().width()).arg(f->frameGeometry().height()).arg(f->frameGeometry().x()).arg(f->frameGeometry().y()).arg(mindest.width()).arg(mindest.height())));
        }
        for (const auto &[name, f] : fenster) {
            if (f != m_fenster.get())
                delete f.data();
        }
    }

};

QTEST_MAIN(FenstergroessenTest)
#include "fenstergroessen_test.moc"
