// The windows of the main window on a laptop's 1366 × 768 screen (the test is
// registered with an offscreen screen of that size).
#include "archivfenster.h"
#include "fenster_fixture.h"
#include "rollbereich.h"

#include <QScreen>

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
    // downloads, the help, the library and the site dialog.
    void jedesFensterPasstAufEinen1366x768Bildschirm()
    {
        // Registered with a screen of that size: on another the figures below mean nothing.
        const QScreen *bildschirm = QGuiApplication::primaryScreen();
        QCOMPARE(bildschirm->size() * bildschirm->devicePixelRatio(), QSize(1366, 768));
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
        m_fenster->setArchivziel(m_dir.filePath(QStringLiteral("archiv.sqlite")));
        ausloesen("Archiv");
        fenster.emplace_back(QStringLiteral("Archiv"), m_fenster->archivfenster());
        for (const auto &[name, f] : fenster) {
            QVERIFY2(f, qPrintable(name));
            QVERIFY2(passt(*f), qPrintable(name + QStringLiteral(": ") + m_mass));
        }
        for (const auto &[name, f] : fenster) {
            if (f != m_fenster.get())
                delete f.data();
        }

        // The site dialog before the report, with both directions' rows.
        m_skript->waehleDatei(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        m_fenster->oeffnen();
        fertigWarten();
        bool standortdialogPasst = false;
        m_standortantwort = [&](Standortdialog &d) {
            d.show();
            standortdialogPasst = passt(d);
            return druecken(d, "Cancel_button");
        };
        ausloesen("Standortbericht");
        QCOMPARE(m_standortdialoge, 1);
        QVERIFY2(standortdialogPasst, qPrintable(m_mass));
    }

private:
    // The window's minimum size fits the screen less a title bar and a
    // panel, and the window stands wholly within the screen it opened on;
    // m_mass tells its figures. At 100 % nothing needs scrolling; at a larger
    // scale every control is on the window or in a part that scrolls.
    bool passt(const QWidget &f)
    {
        const QSize mindest = f.minimumSizeHint().expandedTo(f.minimumSize());
        const QRect rahmen = f.frameGeometry();
        const QSize frei = f.screen()->availableGeometry().size() - QSize(0, 48);
        m_mass = QStringLiteral("%1 x %2 at %3,%4, minimum %5 x %6")
                     .arg(rahmen.width())
                     .arg(rahmen.height())
                     .arg(rahmen.x())
                     .arg(rahmen.y())
                     .arg(mindest.width())
                     .arg(mindest.height());
        // A window of fixed size is fitted to the room its screen has when it is made.
        const bool fest = f.minimumSize() == f.maximumSize();
        if (!((fest || (mindest.width() <= frei.width() && mindest.height() <= frei.height()))
              && f.screen()->availableGeometry().contains(rahmen)))
            return false;
        if (f.screen()->devicePixelRatio() > 1)
            return allesErreichbar(f);
        for (const Rollbereich *r : f.findChildren<Rollbereich *>()) {
            const QSize inhalt = r->widget()->minimumSizeHint();
            const QSize platz = r->size() + (f.screen()->availableGeometry().size() - rahmen.size());
            if (inhalt.width() > platz.width() || inhalt.height() > platz.height()) {
                m_mass += QStringLiteral(", content %1 x %2 in %3 x %4")
                              .arg(inhalt.width())
                              .arg(inhalt.height())
                              .arg(platz.width())
                              .arg(platz.height());
                return false;
            }
        }
        return true;
    }

    // Every control the user works with lies within the window, or in the
    // content of a part that scrolls it into view.
    bool allesErreichbar(const QWidget &f)
    {
        const QRect fenster = f.rect();
        for (const QWidget *w : f.findChildren<QWidget *>()) {
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->window() != &f)
                continue;
            bool rollt = false;
            for (const QWidget *e = w->parentWidget(); e && e != &f; e = e->parentWidget())
                rollt = rollt || qobject_cast<const Rollbereich *>(e);
            if (rollt)
                continue;
            const QRect lage(w->mapTo(&f, QPoint(0, 0)), w->size());
            if (!fenster.contains(lage)) {
                m_mass += QStringLiteral(", %1 at %2,%3 %4 x %5 is cut off")
                              .arg(w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                                             : w->objectName())
                              .arg(lage.x())
                              .arg(lage.y())
                              .arg(lage.width())
                              .arg(lage.height());
                return false;
            }
        }
        return true;
    }
    QString m_mass;

};

QTEST_MAIN(FenstergroessenTest)
#include "fenstergroessen_test.moc"
