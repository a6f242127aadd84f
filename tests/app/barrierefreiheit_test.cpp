// What a screen reader says for each control: every window's controls,
// walked through Qt's accessibility layer (what AT-SPI exports), in German
// and in English.
#include "archivfenster.h"
#include "bt.h"
#include "chart_widget.h"
#include "due.h"
#include "fenster_fixture.h"
#include "messstellendialog.h"
#include "vergleich_dialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>

class BarrierefreiheitTest : public FensterFixture
{
    Q_OBJECT

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        m_fenster.reset();
    }

    void jedesBedienelementHatEinenEigenenNamen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("DE") << QStringLiteral("DE");
        QTest::newRow("EN") << QStringLiteral("EN");
    }

    // No control is silent, none announces its value instead of its name,
    // and no two of one window sound alike.
    void jedesBedienelementHatEinenEigenenNamen()
    {
        QFETCH(QString, sprache);
        spracheInstallieren(sprache);
        m_fenster->setSpracheUndEinheit(sprache, QStringLiteral("km/h"));
        m_fenster->Sprache_Startfenster();
        m_skript->waehleDatei(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        m_fenster->oeffnen();
        fertigWarten();
        m_fenster->show();
        // The direction filter shows only for a file of both directions.
        QVERIFY(kind<QComboBox>("RAuswahl")->isVisible());

        std::vector<std::pair<QString, QPointer<QWidget>>> fenster{{QStringLiteral("Startfenster"), m_fenster.get()}};
        kind<QPushButton>("D1Button")->click();
        fertigWarten();
        fenster.emplace_back(QStringLiteral("Diagramm 1"), m_fenster->diagrammfenster(1));
        const auto ausloesen = [this](const char *name) {
            m_fenster->findChild<QAction *>(QString::fromUtf8(name))->trigger();
        };
        ausloesen("Exportieren");
        fenster.emplace_back(QStringLiteral("Export"), exportDialog());
        ausloesen("Vergleich");
        fenster.emplace_back(QStringLiteral("Vergleich"), m_fenster->vergleichDialog());
        ausloesen("Daten_übertragen");
        fenster.emplace_back(QStringLiteral("DÜ"), m_fenster->due());
        ausloesen("BT_DUE");
        fenster.emplace_back(QStringLiteral("BT"), m_fenster->bt());
        m_fenster->setArchivziel(m_dir.filePath(QStringLiteral("archiv.sqlite")));
        ausloesen("Archiv");
        fenster.emplace_back(QStringLiteral("Archiv"), m_fenster->archivfenster());
        for (const auto &[name, f] : fenster) {
            QVERIFY2(f, qPrintable(name));
            f->show();
            pruefen(name, *f);
        }

        Optionen optionen(sprache, QStringLiteral("km/h"));
        optionen.show();
        pruefen(QStringLiteral("Optionen"), optionen);

        Messstellendialog stelle(*m_skript, Messstellenvorgabe{}, Regional(QLocale(QLocale::German, QLocale::Germany)),
                                 QStringLiteral("km/h"));
        stelle.Sprache_Messstellendialog();
        stelle.show();
        pruefen(QStringLiteral("Messstellendialog"), stelle);

        int standortdialoge = 0;
        m_standortantwort = [&](Standortdialog &d) {
            ++standortdialoge;
            d.show();
            pruefen(QStringLiteral("Standortdialog"), d);
            return druecken(d, "Cancel_button");
        };
        ausloesen("Standortbericht");
        QCOMPARE(standortdialoge, 1);

        for (const auto &[name, f] : fenster) {
            if (f != m_fenster.get())
                delete f.data();
        }
    }

    // The fields that share one label are told apart, in each language.
    void geteilteBeschriftungenNennenIhrFeld()
    {
        m_skript->waehleDatei(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        m_fenster->oeffnen();
        fertigWarten();
        const auto name = [this](const char *feld) { return zugangsname(kind<QWidget>(feld)); };
        QCOMPARE(name("Startdatum"), QStringLiteral("Zeitraum von"));
        QCOMPARE(name("Enddatum"), QStringLiteral("Zeitraum bis"));
        QCOMPARE(name("Zeit_von"), QStringLiteral("Uhrzeit von"));
        QCOMPARE(name("Endtag"), QStringLiteral("Wochentag bis"));
        QCOMPARE(name("D3Button"), QStringLiteral("Diagramm 3 erstellen"));
        QCOMPARE(name("D23D"), QStringLiteral("Diagramm 2 dreidimensional"));
        QCOMPARE(name("d4schritte"), QStringLiteral("Intervall Diagramm 4"));
        // A label tied to its field names it.
        QCOMPARE(name("Verlaubt"), QStringLiteral("Erlaubte Geschwindigkeit:"));
        QCOMPARE(name("Startzeit"), QStringLiteral("Startzeit:"));

        spracheInstallieren(QStringLiteral("EN"));
        m_fenster->setSpracheUndEinheit(QStringLiteral("EN"), QStringLiteral("km/h"));
        m_fenster->Sprache_Startfenster();
        QCOMPARE(name("Startdatum"), QStringLiteral("Period from"));
        QCOMPARE(name("Enddatum"), QStringLiteral("Period to"));
        QCOMPARE(name("D3Button"), QStringLiteral("Create diagram 3"));

        m_fenster->findChild<QAction *>(QStringLiteral("Vergleich"))->trigger();
        QPointer<QWidget> vergleich = m_fenster->vergleichDialog();
        QVERIFY(vergleich);
        QCOMPARE(zugangsname(vergleich->findChild<QWidget *>(QStringLiteral("AVon"))), QStringLiteral("A: Period from"));
        QCOMPARE(zugangsname(vergleich->findChild<QWidget *>(QStringLiteral("BBis"))), QStringLiteral("B: Period to"));
        delete vergleich.data();
    }

    // A combo box's entry reaches a screen reader as its text, the only way
    // AT-SPI carries it; its name stays the field's.
    void eineAuswahlSagtIhrenEintrag()
    {
        auto *tag = kind<QComboBox>("Endtag");
        QVERIFY(tag->count() > 2);
        tag->setCurrentIndex(2);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(tag);
        QVERIFY(i && i->textInterface());
        QCOMPARE(i->textInterface()->text(0, i->textInterface()->characterCount()), tag->itemText(2));
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Wochentag bis"));
    }

    // The figures read as caption and value, caption first, and after every
    // run of the statistics the focus is on the count, which says them all.
    void dieZahlenLesenSichMitIhrerBeschriftung()
    {
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_fenster->oeffnen();
        fertigWarten();
        m_fenster->show();
        QApplication::setActiveWindow(m_fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
        const std::pair<const char *, const char *> zahlen[] = {
            {"AnzdFzge", "Anzahl der Messwerte: 4"},
            {"Vd", "Durchschnittsgeschwindigkeit Vd: 65,0 km/h"},
            {"V85", "Perzentilgeschwindigkeit V85: 70 km/h"},
            {"Vred", "Mittlere Reduktion Vred: 5,0 km/h"},
            {"Vmax", "Maximalgeschwindigkeit Vmax: 80 km/h"},
            {"Vübertretung", "Geschwindigkeitsübertretung: 0 %"},
        };
        for (const auto &[feld, name] : zahlen) {
            QCOMPARE(zugangsname(kind<QWidget>(feld)), QString::fromUtf8(name));
            QVERIFY2(kind<QWidget>(feld)->focusPolicy() & Qt::TabFocus, feld);
        }
        // A screen reader walks the panel in the order of its children.
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(kind<QWidget>("Frame8"));
        QVERIFY(panel);
        const auto stelle = [panel, this](const char *name) {
            return panel->indexOfChild(QAccessible::queryAccessibleInterface(kind<QWidget>(name)));
        };
        const std::pair<const char *, const char *> paare[] = {{"Label35", "AnzdFzge"}, {"Label37", "Vd"},
                                                               {"Label21", "V85"},      {"Label6", "Vred"},
                                                               {"Label22", "Vmax"},     {"Label38", "Vübertretung"}};
        for (const auto &[titel, wert] : paare) {
            QVERIFY2(stelle(titel) >= 0 && stelle(titel) < stelle(wert), titel);
        }

        kind<QPushButton>("Filtern")->setFocus();
        kind<QPushButton>("Filtern")->click();
        fertigWarten();
        QCOMPARE(QApplication::focusWidget(), kind<QWidget>("AnzdFzge"));
        const QString ansage = QStringLiteral("Ergebnis: 4 Messwerte, Vd 65,0 km/h, V85 70 km/h, Vmax 80 km/h, "
                                              "Vred 5,0 km/h, 0 % über 250 km/h");
        QCOMPARE(QAccessible::queryAccessibleInterface(kind<QWidget>("AnzdFzge"))->text(QAccessible::Description),
                 ansage);
        // Typing the allowed speed recounts the share; the focus stays in the field.
        auto *erlaubt = kind<QLineEdit>("Verlaubt");
        erlaubt->setFocus();
        erlaubt->selectAll();
        QTest::keyClicks(erlaubt, QStringLiteral("70"));
        QCOMPARE(QApplication::focusWidget(), erlaubt);
        const QString anteil = kind<QLabel>("Vübertretung")->text();
        QVERIFY(anteil != QLatin1String("0"));
        QVERIFY(QAccessible::queryAccessibleInterface(kind<QWidget>("AnzdFzge"))
                    ->text(QAccessible::Description)
                    .endsWith(QStringLiteral(", %1 % über 70 km/h").arg(anteil)));

        spracheInstallieren(QStringLiteral("EN"));
        m_fenster->setSpracheUndEinheit(QStringLiteral("EN"), QStringLiteral("mph"));
        m_fenster->Sprache_Startfenster();
        m_fenster->neuLadenClick();
        fertigWarten();
        QCOMPARE(zugangsname(kind<QWidget>("Vmax")), QStringLiteral("Maximum speed Vmax: 80 mph"));
        QVERIFY(QAccessible::queryAccessibleInterface(kind<QWidget>("AnzdFzge"))
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Result: 4 records, Vd 65,0 mph")));
    }

private:
    static QString zugangsname(QWidget *w)
    {
        if (!w)
            return QStringLiteral("<no widget>");
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        return i ? i->text(QAccessible::Name) : QString();
    }

    static Export_Form *exportDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<Export_Form *>(w))
                return d;
        return nullptr;
    }

    // A part of a composite control (a combo box's or a spin box's line edit,
    // a grid's headers and corner button, a line edit's clear button) is announced with its control.
    static bool teilEinesAnderen(const QWidget *w)
    {
        for (const QObject *p = w->parent(); p; p = p->parent()) {
            if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
                || qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTextEdit *>(p)
                || qobject_cast<const QLineEdit *>(p))
                return true;
            if (p->isWidgetType() && static_cast<const QWidget *>(p)->isWindow())
                return false;
        }
        return false;
    }

    static bool bedienbar(const QWidget *w)
    {
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
               || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
               || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QSlider *>(w)
               || qobject_cast<const QTextEdit *>(w) || dynamic_cast<const ChartWidget *>(w);
    }

    // What a field holds, which its name must not merely repeat.
    static QString inhalt(const QWidget *w)
    {
        if (auto *c = qobject_cast<const QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<const QLineEdit *>(w))
            return l->text();
        if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
            return s->text();
        if (auto *t = qobject_cast<const QTextEdit *>(w))
            return t->toPlainText();
        return QString();
    }

    void pruefen(const QString &fenstername, QWidget &fenster)
    {
        QHash<QString, QString> gesehen;
        QStringList probleme;
        int anzahl = 0;
        for (QWidget *w : fenster.findChildren<QWidget *>()) {
            if (!bedienbar(w) || !w->isVisible() || w->window() != &fenster || teilEinesAnderen(w))
                continue;
            ++anzahl;
            const QString wer = fenstername + QStringLiteral(" / ") + w->objectName() + QStringLiteral(" (")
                                + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
            const QString name = zugangsname(w).trimmed();
            const QString wert = inhalt(w).trimmed();
            if (name.isEmpty())
                probleme << wer + QStringLiteral(": no name");
            else if (!wert.isEmpty() && name == wert)
                probleme << wer + QStringLiteral(": announced by its value ") + name;
            else if (gesehen.contains(name))
                probleme << wer + QStringLiteral(": \"") + name + QStringLiteral("\" as ") + gesehen.value(name);
            gesehen.insert(name, wer);
        }
        // All of a window's faults at once: each is its own fix.
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme.join(QLatin1Char('\n'))));
        QVERIFY2(anzahl > 0, qPrintable(fenstername));
    }
};

QTEST_MAIN(BarrierefreiheitTest)
#include "barrierefreiheit_test.moc"
