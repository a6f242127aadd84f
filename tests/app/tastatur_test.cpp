// The keyboard: every button, box and field label of the main window, the
// export dialog and the two transfer windows has an Alt+key of its own in
// each of the nine languages, the key does what it says, and Tab walks the
// filter panel as it is read.
#include "bt.h"
#include "due.h"
#include "fenster_fixture.h"

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTextEdit>

namespace {

// The diagram panels' Erstellen buttons and 3D boxes read alike in each
// panel; the panel's title carries the key (Alt+1 … Alt+6) instead.
const QStringList panelKnoepfe{"D1Button", "D2Button", "D3Button", "D4Button", "D5Button", "D6Button",
                               "D13D",     "D23D",     "D33D",     "D43D",     "D53D"};

// A control that a key reaches: its name, and what carries the key.
struct Traeger
{
    QString wer;
    QString text;
    QWidget *bedienelement;  // where the accessible name is read: the field for a label
};

QString zugangsname(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

QKeySequence kuerzel(const QString &text)
{
    return QKeySequence::mnemonic(text);
}

}  // namespace

class TastaturTest : public FensterFixture
{
    Q_OBJECT

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        for (const QPointer<QWidget> &f : std::as_const(m_nebenfenster))
            delete f.data();
        m_nebenfenster.clear();
        m_fenster.reset();
    }

    void jedesBedienelementHatEinEigenesKuerzel_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("fenstername");
        // Per window, one control whose key is pressed and the control that
        // must then have the focus (or, for a box or option, be checked).
        QTest::addColumn<QStringList>("probe");
        const std::pair<const char *, QStringList> fenster[] = {
            {"Startfenster", {"Label9", "Zeit_von", "Frame3", "d3schritte", "Label16", "Verlaubt"}},
            {"Export", {"Label3", "SL1", "SpeedRep_OptButton", "SpeedRep_OptButton"}},
            {"DÜ", {"Label2", "ComNrBox"}},
            {"BT", {"SUlbl", "SU", "Speicher_löschen", "Speicher_löschen"}},
        };
        for (const char *sprache : {"DE", "EN", "CZ", "FR", "IT", "NL", "SE", "HU", "ES"})
            for (const auto &[name, probe] : fenster)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(sprache), QString::fromUtf8(name))))
                    << QString::fromLatin1(sprache) << QString::fromUtf8(name) << probe;
    }

    // No control without a key (but the panels' look-alikes, whose panel has
    // one), no two with the same, none whose name reads the ampersand.
    void jedesBedienelementHatEinEigenesKuerzel()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, fenstername);
        QFETCH(QStringList, probe);
        QWidget *fenster = fensterInSprache(sprache, fenstername);
        QVERIFY(fenster);

        const std::vector<Traeger> traeger = traegerSammeln(*fenster);
        QVERIFY(traeger.size() >= 3);
        QHash<QKeySequence, QString> belegt;
        QStringList probleme;
        for (const Traeger &t : traeger) {
            const QKeySequence k = kuerzel(t.text);
            const QString name = zugangsname(t.bedienelement);
            if (name.contains(QLatin1Char('&')))
                probleme << t.wer + QStringLiteral(": named \"") + name + QLatin1Char('"');
            if (k.isEmpty()) {
                if (!panelKnoepfe.contains(t.wer))
                    probleme << t.wer + QStringLiteral(" \"") + t.text + QStringLiteral("\": no key");
                continue;
            }
            if (belegt.contains(k))
                probleme << t.wer + QStringLiteral(" and ") + belegt.value(k) + QStringLiteral(": both ")
                                + k.toString(QKeySequence::PortableText);
            belegt.insert(k, t.wer);
        }
        for (const QString &n : panelKnoepfe) {
            auto *knopf = fenster->findChild<QWidget *>(n);
            if (!knopf)
                continue;
            auto *panel = qobject_cast<QGroupBox *>(knopf->parentWidget());
            if (!panel || kuerzel(panel->title()).isEmpty())
                probleme << n + QStringLiteral(": its panel has no key");
        }
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme.join(QLatin1Char('\n'))));

        for (qsizetype i = 0; i + 1 < probe.size(); i += 2)
            kuerzelDruecken(*fenster, probe[i], probe[i + 1]);
    }

    // Tab walks the filter panel row by row, each row left to right.
    void tabFolgtDerFilterzeile()
    {
        m_skript->waehleDatei(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        m_fenster->oeffnen();
        fertigWarten();
        m_fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
        auto *panel = kind<QGroupBox>("Frame2");
        QList<QWidget *> erwartet;
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
                && (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w)))
                erwartet << w;
        }
        QVERIFY(erwartet.contains(kind<QComboBox>("RAuswahl")));
        // As read: by rows (a control's middle below the other's bottom edge
        // is a later row), then from the left.
        const auto mitte = [panel](QWidget *w) { return w->mapTo(panel, w->rect().center()); };
        std::sort(erwartet.begin(), erwartet.end(), [&](QWidget *a, QWidget *b) {
            const QPoint pa = mitte(a), pb = mitte(b);
            if (std::abs(pa.y() - pb.y()) > std::min(a->height(), b->height()) / 2)
                return pa.y() < pb.y();
            return pa.x() < pb.x();
        });

        erwartet.first()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> gegangen{bedienelementMitFokus(erwartet)};
        for (qsizetype i = 1; i < erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gegangen << bedienelementMitFokus(erwartet);
        }
        const auto namen = [](const QList<QWidget *> &l) {
            QStringList n;
            for (QWidget *w : l)
                n << (w ? w->objectName() : QStringLiteral("<outside the panel>"));
            return n.join(QLatin1Char(' '));
        };
        QCOMPARE(namen(gegangen), namen(erwartet));
    }

    // The diagram window's heading is reached by Tab and left by it, and
    // opening the window leaves it alone.
    void diagrammkopfPerTab()
    {
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_fenster->oeffnen();
        fertigWarten();
        kind<QPushButton>("D1Button")->click();
        fertigWarten();
        QPointer<QWidget> d = m_fenster->diagrammfenster(1);
        QVERIFY(d);
        m_nebenfenster << d;
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto *kopf = d->findChild<QTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(kopf);
        QVERIFY(QApplication::focusWidget() != kopf);
        const QString vorher = kopf->toPlainText();
        bool erreicht = false;
        for (int i = 0; i < 10 && !erreicht; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            erreicht = QApplication::focusWidget() == kopf;
        }
        QVERIFY(erreicht);
        QTest::keyClick(kopf, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != kopf);
        QCOMPARE(kopf->toPlainText(), vorher);
    }

private:
    QList<QPointer<QWidget>> m_nebenfenster;

    QWidget *fensterInSprache(const QString &sprache, const QString &name)
    {
        spracheInstallieren(sprache);
        m_fenster->setSpracheUndEinheit(sprache, QStringLiteral("km/h"));
        m_fenster->Sprache_Startfenster();
        // A file of both directions: the direction filter and its label show.
        m_skript->waehleDatei(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        m_fenster->oeffnen();
        fertigWarten();
        m_fenster->show();
        if (name == QLatin1String("Startfenster"))
            return m_fenster.get();
        const auto ausloesen = [this](const char *aktion) {
            m_fenster->findChild<QAction *>(QString::fromUtf8(aktion))->trigger();
        };
        QWidget *f = nullptr;
        if (name == QLatin1String("Export")) {
            ausloesen("Exportieren");
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *e = qobject_cast<Export_Form *>(w))
                    f = e;
        } else if (name == QStringLiteral("DÜ")) {
            ausloesen("Daten_übertragen");
            f = m_fenster->due();
        } else {
            ausloesen("BT_DUE");
            f = m_fenster->bt();
        }
        if (f) {
            m_nebenfenster << f;
            f->show();
        }
        return f;
    }

    // Every control of the window a key should reach, hidden ones too (a
    // button that shows later must not take another's key): buttons, boxes,
    // options, the labels of fields, panel titles with a key, and the menu
    // bar's titles.
    static std::vector<Traeger> traegerSammeln(QWidget &fenster)
    {
        std::vector<Traeger> t;
        for (QAbstractButton *b : fenster.findChildren<QAbstractButton *>()) {
            if (b->window() != &fenster
                || !(qobject_cast<QPushButton *>(b) || qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)))
                continue;
            t.push_back({b->objectName(), b->text(), b});
        }
        for (QLabel *l : fenster.findChildren<QLabel *>()) {
            QWidget *feld = l->buddy();
            if (l->window() != &fenster || !feld || !(feld->focusPolicy() & Qt::TabFocus))
                continue;
            t.push_back({l->objectName(), l->text(), feld});
        }
        for (QGroupBox *g : fenster.findChildren<QGroupBox *>())
            if (g->window() == &fenster && !kuerzel(g->title()).isEmpty())
                t.push_back({g->objectName(), g->title(), g});
        if (auto *hf = qobject_cast<QMainWindow *>(&fenster))
            for (QAction *a : hf->menuBar()->actions())
                if (a->menu())
                    t.push_back({a->menu()->objectName(), a->text(), nullptr});
        // A menu is no widget of the window: the window stands for it.
        for (Traeger &x : t)
            if (!x.bedienelement)
                x.bedienelement = &fenster;
        return t;
    }

    // The key of `traeger` pressed on the active window: `ziel` has the
    // focus, or, where the key is a box's or option's own, is checked.
    void kuerzelDruecken(QWidget &fenster, const QString &traeger, const QString &ziel)
    {
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QWidget *t = fenster.findChild<QWidget *>(traeger);
        QWidget *z = fenster.findChild<QWidget *>(ziel);
        QVERIFY2(t && z, qPrintable(traeger + QLatin1Char('/') + ziel));
        QString text;
        if (auto *l = qobject_cast<QLabel *>(t))
            text = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(t))
            text = g->title();
        else
            text = qobject_cast<QAbstractButton *>(t)->text();
        const QKeySequence k = kuerzel(text);
        QVERIFY2(!k.isEmpty(), qPrintable(text));
        auto *kasten = qobject_cast<QAbstractButton *>(z);
        const bool vorher = kasten && kasten->isChecked();
        // Somewhere else first, so that the key must move the focus.
        for (QWidget *w : fenster.findChildren<QWidget *>())
            if (w != z && !z->isAncestorOf(w) && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<QGroupBox *>(w)) {
                w->setFocus();
                break;
            }
        // With its text: a key beyond ASCII (Alt+Č) is sent as a keyboard sends it.
        QTest::sendKeyEvent(QTest::Click, &fenster, k[0].key(), QString(QChar(k[0].key())).toLower(),
                            k[0].keyboardModifiers());
        // A button's key clicks it as a short press does: the box turns on release.
        if (kasten && kasten->isCheckable())
            QTRY_VERIFY2(kasten->isChecked() != vorher, qPrintable(text));
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY2(fokus && (fokus == z || z->isAncestorOf(fokus)),
                 qPrintable(text + QStringLiteral(" -> ") + (fokus ? fokus->objectName() : QStringLiteral("nothing"))));
    }

    // The control of `liste` that holds the focus (or whose part does).
    static QWidget *bedienelementMitFokus(const QList<QWidget *> &liste)
    {
        QWidget *f = QApplication::focusWidget();
        for (QWidget *w : liste)
            if (f && (f == w || w->isAncestorOf(f)))
                return w;
        return nullptr;
    }
};

QTEST_MAIN(TastaturTest)
#include "tastatur_test.moc"
