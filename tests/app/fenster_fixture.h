#pragma once

// What the main window's tests share: a German window on a scratch folder
// with every dialog scripted, and the data files they load.
#include "chart_control.h"
#include "diagrammfenster.h"
#include "einstellungen.h"
#include "export_form.h"
#include "kalender.h"
#include "kodieren.h"
#include "optionen.h"
#include "programmstart.h"
#include "raster.h"
#include "skript_interaktion.h"
#include "sprache.h"
#include "standortdialog.h"
#include "startfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <functional>
#include <memory>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tvd;
using Art = SkriptInteraktion::Art;

inline bool dateiSchreibenFuerTest(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

inline QByteArray vierFahrzeuge()
{
    // 2007-11-19 is a Monday.
    TvdSchreiber s;
    s.start(2007, 11, 19, 8, 15);
    s.messung(5, 50, 45);
    s.messung(6, 60, 55);
    s.messung(7, 70, 65);
    s.messung(8, 80, 75);
    return s.bytes();
}

inline QByteArray zweiRichtungen()
{
    TvdSchreiber s;
    s.start(2007, 11, 21, 8, 0);
    s.messung(17, 57, 49);
    s.messung(18, 44, 0, true);
    return s.bytes();
}

inline QByteArray vieleFahrzeuge(int n)
{
    std::vector<Datensatz> d;
    d.reserve(static_cast<size_t>(n));
    // Eight vehicles a minute: ten million stay within three years.
    for (int i = 0; i < n; ++i)
        d.push_back(Datensatz::plus(tagesnummer(2020, 1, 1) + i / 8 / 1440, i / 8 % 1440,
                                    static_cast<uint8_t>(20 + i % 60), 20));
    return kodieren(d);
}

// A German main window on a scratch folder, with every dialog scripted.
class FensterFixture : public QObject
{
protected:
    // No dialog of the main window comes up under the hourglass.
    void ohneWartezeigerPruefen() const
    {
        for (const SkriptInteraktion::Aufruf &a : m_skript->aufrufe())
            QVERIFY2(!a.wartezeiger, qPrintable(a.text));
    }

    // Loading, filtering, the statistics of a large table and the diagrams
    // end on a worker: waits until the window has taken over what they made.
    void fertigWarten() const { QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->beschaeftigt(), 30000); }

    QTemporaryDir m_dir;
    std::unique_ptr<SkriptInteraktion> m_skript;
    std::unique_ptr<Startfenster> m_fenster;
    // How the site dialog before a report is answered; unset: OK with what
    // it shows. m_standortdialoge counts the dialogs met.
    Standortabfrage m_standortantwort;
    int m_standortdialoge = 0;

    // Clicks a button of the site dialog, as the user would; the dialog's result.
    static int druecken(Standortdialog &d, const char *knopf)
    {
        QPushButton *b = d.findChild<QPushButton *>(QString::fromUtf8(knopf));
        if (!b)
            qFatal("no button %s", knopf);
        b->click();
        return d.result();
    }

    QString datei(const QString &name, const QByteArray &bytes)
    {
        const QString pfad = m_dir.filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return pfad;
    }

    // A control of the main window by its name; a missing one ends the test run.
    template <typename T>
    T *kind(const char *name) const
    {
        T *w = m_fenster->findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    void fensterAnlegen()
    {
        spracheInstallieren(QStringLiteral("DE"));
        m_skript = std::make_unique<SkriptInteraktion>();
        m_fenster = std::make_unique<Startfenster>(*m_skript, m_dir.filePath(QStringLiteral("tvd.ini")),
                                                   Regional(QLocale(QLocale::German, QLocale::Germany)));
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        m_fenster->einstellungenUebernehmen(e);
        fensterVerbinden();
    }

    // The scripted answers for a window made here.
    void fensterVerbinden()
    {
        m_standortantwort = nullptr;
        m_standortdialoge = 0;
        m_fenster->setStandortabfrage([this](Standortdialog &d) {
            ++m_standortdialoge;
            return m_standortantwort ? m_standortantwort(d) : druecken(d, "OK_button");
        });
        m_skript->vergessen();
    }
};
