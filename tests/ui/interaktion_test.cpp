// The Qt side of the modal seam: the filter strings it hands to the file
// dialog, and the real dialogs, closed from a timer as soon as they are open.
#include "interaktion.h"
#include "sprache.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tvd;

namespace {

// What the timer saw while the dialog was open.
struct Beobachtung {
    // Turns true once a visible modal dialog was found; the tests check it because the other
    // fields mean nothing without it.
    bool gesehen = false;
    // Starts out true, so a run that met no dialog cannot pass for one with the wait cursor
    // lifted.
    bool wartecursor = true;
    QStringList knoepfe;
    // Every caption, title and tool tip of the dialog's labels, frames and buttons.
    QSet<QString> texte;
};

// Watches for the next modal dialog, notes the cursor and the button texts,
// and rejects it. Polls instead of guessing a delay: the dialog opens when
// the call under test gets to it.
void beimNaechstenDialog(Beobachtung &b)
{
    // The call under test blocks in its dialog, so this timer fires from the dialog's own event
    // loop. It is single-shot and arms itself anew until a dialog is visible. It holds b by
    // reference, so b must live until the dialog has closed.
    QTimer::singleShot(5, qApp, [&b] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) {
            beimNaechstenDialog(b);
            return;
        }
        b.gesehen = true;
        b.wartecursor = QApplication::overrideCursor() != nullptr;
        for (const QPushButton *k : dialog->findChildren<QPushButton *>())
            b.knoepfe << k->text();
        b.texte << dialog->windowTitle();
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            b.texte << l->text();
        for (const QGroupBox *g : dialog->findChildren<QGroupBox *>())
            b.texte << g->title();
        // Covers the push buttons again as well as tool buttons, check boxes and radio buttons;
        // the set swallows the duplicates.
        for (const QAbstractButton *k : dialog->findChildren<QAbstractButton *>())
            b.texte << k->text() << k->toolTip();
        // Widgets without a caption or tool tip add an empty string, which would count as a text
        // common to two languages when the sets are intersected.
        b.texte.remove(QString());
        // Ends the dialog and lets the blocked call return, so it comes after everything that is
        // read from the open dialog.
        qobject_cast<QDialog *>(dialog)->reject();
    });
}

// Qt gives no depth for its override cursor stack, so this pops it until it is empty, counts, and
// pushes the same shapes back. The caller finds the stack as it was.
int cursorTiefe()
{
    int n = 0;
    QList<Qt::CursorShape> formen;
    while (const QCursor *c = QApplication::overrideCursor()) {
        // The shape has to be noted before the pop, which removes the cursor that c points to.
        formen << c->shape();
        QApplication::restoreOverrideCursor();
        ++n;
    }
    // The shapes were noted from the top down, so they go back in reverse: Busy below Wait is
    // noted as Wait, Busy and pushed as Busy, Wait.
    for (auto f = formen.crbegin(); f != formen.crend(); ++f)
        QApplication::setOverrideCursor(*f);
    return n;
}

}  // namespace

class InteraktionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also after a failed check has left
    // the test early, so neither cursors nor the language leak into the next one.
    void cleanup()
    {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        spracheInstallieren(QStringLiteral("DE"));
    }

    void dateifilter_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("qt");
        // The pattern *.* becomes a plain *, and a description that already ends in its pattern
        // does not get it twice.
        QTest::newRow("Datendatei") << QStringLiteral("Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*")
                                    << QStringLiteral("Verkehrsstatistikdateien (*.TVD);;Alle Dateien (*)");
        QTest::newRow("Englisch") << QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*")
                                  << QStringLiteral("Text Files (*.txt);;All Files (*)");
        QTest::newRow("ohne Muster in der Beschreibung") << QStringLiteral("Text|*.txt|Alles|*.*")
                                                         << QStringLiteral("Text (*.txt);;Alles (*)");
        // Semicolons separate patterns on the program's side, spaces on Qt's: *.txt;*.* turns into
        // *.txt * within one pair of brackets.
        QTest::newRow("mehrere Muster") << QStringLiteral("Tabellen (*.txt;*.*)|*.txt;*.*")
                                        << QStringLiteral("Tabellen (*.txt *)");
        // The pattern applies, not what the description claims.
        QTest::newRow("Beschreibung weicht ab") << QStringLiteral("Text (*.txt)|*.csv")
                                                << QStringLiteral("Text (*.txt) (*.csv)");
        // Three parts make one full pair and a leftover; the description without a pattern is
        // dropped.
        QTest::newRow("Beschreibung ohne Muster am Ende") << QStringLiteral("Daten|*.TVD|Rest")
                                                          << QStringLiteral("Daten (*.TVD)");
    }

    void dateifilter()
    {
        QFETCH(QString, programm);
        QFETCH(QString, qt);
        QCOMPARE(qtDateifilter(programm), qt);
    }

    // Every dialog of the seam lifts the wait cursor of long work and puts
    // back the whole stack of override cursors when it closes.
    void dialogeOhneWartecursor_data()
    {
        // An index into the array aufrufe of the test below, so the rows and that array must keep
        // the same order.
        QTest::addColumn<int>("art");
        QTest::newRow("meldung") << 0;
        QTest::newRow("frage") << 1;
        QTest::newRow("dateiOeffnen") << 2;
        QTest::newRow("dateiSpeichern") << 3;
        QTest::newRow("drucken") << 4;
    }

    void dialogeOhneWartecursor()
    {
        QFETCH(int, art);
        QtInteraktion i;
        QPrinter drucker(QPrinter::HighResolution);
        // A failed check inside one of these lambdas records the failure but returns from the
        // lambda only; the test goes on to its cursor checks.
        const std::function<void()> aufrufe[] = {
            [&] { i.meldung(nullptr, QStringLiteral("Text"), {}, Interaktion::Symbol::Information); },
            [&] {
                // Rejecting the dialog from the timer has to count as the Cancel answer.
                QCOMPARE(i.frage(nullptr, QStringLiteral("Frage?"), {}, Interaktion::Symbol::Frage,
                                 Interaktion::Knoepfe::JaNeinAbbrechen),
                         Interaktion::Antwort::Abbrechen);
            },
            [&] { QVERIFY(!i.dateiOeffnen(nullptr, QDir::tempPath(), QStringLiteral("Alle|*.*"))); },
            [&] { QVERIFY(!i.dateiSpeichern(nullptr, QDir::tempPath(), QStringLiteral("a.txt"), QStringLiteral("Text|*.txt"))); },
            [&] { QVERIFY(!i.drucken(nullptr, drucker)); },
        };
        // Two different shapes, so that a lost cursor and a swapped order both show up below.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Beobachtung b;
        // Must be armed before the call, which does not return until the dialog is closed.
        beimNaechstenDialog(b);
        aufrufe[art]();
        QVERIFY(b.gesehen);
        QVERIFY(!b.wartecursor);
        // cursorTiefe rebuilds the stack, so the top can still be checked afterwards, then popped
        // to reach the Busy cursor beneath it.
        QCOMPARE(cursorTiefe(), 2);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    }

    // The counterpart with an empty stack: closing the dialog must not leave a cursor that was not
    // there before.
    void ohneWartecursorBleibtEsOhne()
    {
        QtInteraktion i;
        Beobachtung b;
        beimNaechstenDialog(b);
        i.meldung(nullptr, QStringLiteral("Text"), {}, Interaktion::Symbol::Keins);
        QVERIFY(b.gesehen);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Enter takes the default button: Yes, unless the question asks for No.
    void enterNimmtDieVorgabe()
    {
        QtInteraktion i;
        for (const auto &[knoepfe, antwort] :
             {std::pair{Interaktion::Knoepfe::JaNein, Interaktion::Antwort::Ja},
              std::pair{Interaktion::Knoepfe::JaNeinVorgabeNein, Interaktion::Antwort::Nein}}) {
            bool gesehen = false;
            // A named std::function, since the lambda has to pass itself to the next timer. It
            // refers to locals of this loop pass, which stay alive while frage blocks.
            std::function<void()> warten = [&] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog || !dialog->isVisible()) {
                    QTimer::singleShot(5, qApp, warten);
                    return;
                }
                gesehen = true;
                // The key goes to the dialog and not to a certain button, so the dialog's default
                // button decides the answer.
                QTest::keyClick(dialog, Qt::Key_Return);
            };
            QTimer::singleShot(5, qApp, warten);
            QCOMPARE(i.frage(nullptr, QStringLiteral("?"), {}, Interaktion::Symbol::Frage, knoepfe), antwort);
            QVERIFY(gesehen);
        }
    }

    // Qt's standard buttons speak the program's language.
    void knoepfeInDerProgrammsprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("knoepfe");
        const struct {
            const char *code, *ja, *nein, *abbrechen;
        } faelle[] = {{"EN", "&Yes", "&No", "Cancel"},      {"DE", "&Ja", "&Nein", "Abbrechen"},
                      {"CZ", "&Ano", "&Ne", "Zrušit"},       {"FR", "&Oui", "&Non", "Annuler"},
                      {"IT", "&Sì", "&No", "Annulla"},       {"NL", "&Ja", "&Nee", "Annuleren"},
                      {"SE", "&Ja", "&Nej", "Avbryt"},       {"HU", "&Igen", "&Nem", "Mégse"},
                      {"ES", "&Sí", "&No", "Cancelar"}};
        for (const auto &f : faelle)
            QTest::newRow(f.code) << QString::fromLatin1(f.code)
                                  << QStringList{QString::fromUtf8(f.ja), QString::fromUtf8(f.nein),
                                                 QString::fromUtf8(f.abbrechen)};
    }

    void knoepfeInDerProgrammsprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, knoepfe);
        // Comes before the question, so that its buttons are created with the new language in
        // place.
        spracheInstallieren(sprache);
        QtInteraktion i;
        Beobachtung b;
        beimNaechstenDialog(b);
        i.frage(nullptr, QStringLiteral("?"), {}, Interaktion::Symbol::Frage, Interaktion::Knoepfe::JaNeinAbbrechen);
        QVERIFY(b.gesehen);
        // The order of the buttons depends on the platform's layout, so both lists are sorted and
        // only the captions count; English gives &No, &Yes, Cancel.
        b.knoepfe.sort();
        knoepfe.sort();
        QCOMPARE(b.knoepfe, knoepfe);
    }

    // The system has only an incomplete Qt catalogue for Swedish; with the
    // program's own part the file and print dialogs show no English text
    // beyond what reads the same in Swedish.
    void dialogeOhneEnglischAufSchwedisch_data()
    {
        // Numbered for this test alone: 0 opens, 1 saves and 2 prints, unlike the rows of
        // dialogeOhneWartecursor_data.
        QTest::addColumn<int>("art");
        QTest::newRow("dateiOeffnen") << 0;
        QTest::newRow("dateiSpeichern") << 1;
        QTest::newRow("drucken") << 2;
    }

    void dialogeOhneEnglischAufSchwedisch()
    {
        QFETCH(int, art);
        // Opens the chosen dialog once in the given language and returns its texts; the dialog's
        // own result does not matter here.
        const auto texte = [art](const QString &sprache) {
            spracheInstallieren(sprache);
            QtInteraktion i;
            QPrinter drucker(QPrinter::HighResolution);
            Beobachtung b;
            beimNaechstenDialog(b);
            if (art == 0)
                i.dateiOeffnen(nullptr, QDir::tempPath(), QStringLiteral("Alle|*.*"));
            else if (art == 1)
                i.dateiSpeichern(nullptr, QDir::tempPath(), QStringLiteral("a.txt"), QStringLiteral("Text|*.txt"));
            else
                i.drucken(nullptr, drucker);
            return b.texte;
        };
        const QSet<QString> englisch = texte(QStringLiteral("EN"));
        const QSet<QString> schwedisch = texte(QStringLiteral("SE"));
        // Without this, a dialog that was never seen would leave an empty set, and the empty
        // intersection below would pass.
        QVERIFY(englisch.size() > 5);
        // A text found in both languages counts as untranslated; the dots on a browse button are
        // the one exception taken out.
        QSet<QString> gleich = englisch & schwedisch;
        gleich.remove(QStringLiteral("..."));
        QCOMPARE(gleich, QSet<QString>());
    }
};

QTEST_MAIN(InteraktionTest)

#include "interaktion_test.moc"
