/*
 * Builds the about box and the report on the system it can show. The constructor lays out the
 * widgets and ends with Sprache_Info(), which fills in their texts and has to be called again
 * after a change of language. systemInfoZeigen() makes its window at the first request, keeps it
 * as a child of the box and refills it from systemInfoText() each time. That function collects its
 * pairs first and aligns them in a second pass, once the longest name is known.
 */
#include "frm_about.h"

#include "rollbereich.h"

#include "frm_splash.h"
#include "gestaltung.h"
#include "sprache.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>
#include <utility>

namespace tvd {

namespace {

// The pixmap is sized in device pixels but drawn in logical ones: at a ratio of 1.5 it has 108 by
// 144 pixels, while the painter still works in 72 by 96. The ratio must therefore be set before
// the painter is opened.
QPixmap motivBild(qreal pixelVerhaeltnis)
{
    const QSize groesse(72, 96);
    QPixmap bild(groesse * pixelVerhaeltnis);
    bild.setDevicePixelRatio(pixelVerhaeltnis);
    // A new pixmap has undefined content; transparent lets the dialog's background show around the
    // picture.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // The frame is 68 by 88, which leaves 2 units free at the left, right and bottom and 6 at the
    // top.
    anzeigeMotivZeichnen(p, QRectF(2, 6, groesse.width() - 4, groesse.height() - 8));
    return bild;
}

}  // namespace

QString systemInfoText()
{
    // A list rather than a map, because the lines appear in the order in which they are added.
    QList<std::pair<QString, QString>> zeilen;
    const auto zeile = [&](const QString &name, const QString &wert) { zeilen.append({name, wert}); };
    // A free function has no tr(), so the context is named by hand. It and the German source text
    // together are the key of a translation: changing either loses the translated text.
    zeile(QCoreApplication::translate("frmAbout", "Betriebssystem"), QSysInfo::prettyProductName());
    zeile(QCoreApplication::translate("frmAbout", "Kernel"),
          QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    zeile(QCoreApplication::translate("frmAbout", "Prozessorarchitektur"), QSysInfo::currentCpuArchitecture());
    // The library that runs may be newer than the one the program was built with.
    zeile(QCoreApplication::translate("frmAbout", "Qt-Version"),
          QCoreApplication::translate("frmAbout", "%1 (erstellt mit %2)")
              .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)));
    zeile(QCoreApplication::translate("frmAbout", "Plattform"), QGuiApplication::platformName());
    const QList<QScreen *> bildschirme = QGuiApplication::screens();
    for (qsizetype i = 0; i < bildschirme.size(); ++i) {
        const QScreen *s = bildschirme[i];
        // size() counts device-independent pixels: a panel of 3840 × 2160 at a scale of 2 is
        // listed as 1920 × 1080, with the scale beside it.
        zeile(QCoreApplication::translate("frmAbout", "Bildschirm %1").arg(i + 1),
              QCoreApplication::translate("frmAbout", "%1 × %2 Pixel, %3 dpi, Skalierung %4")
                  .arg(s->size().width())
                  .arg(s->size().height())
                  .arg(qRound(s->logicalDotsPerInch()))
                  .arg(s->devicePixelRatio()));
    }
    // Without a screen the loop adds nothing; this line makes the report say so.
    if (bildschirme.isEmpty())
        zeile(QCoreApplication::translate("frmAbout", "Bildschirm"), QCoreApplication::translate("frmAbout", "keiner"));
    const QLocale gebiet = QLocale::system();
    QString gebietText = gebiet.name();
    // The C locale has no language or country names of its own.
    if (gebiet.language() != QLocale::C)
        gebietText += QStringLiteral(" (%1, %2)").arg(gebiet.nativeLanguageName(), gebiet.nativeTerritoryName());
    zeile(QCoreApplication::translate("frmAbout", "Gebietsschema"), gebietText);

    // Values in one column: the text is read in a fixed-width font.
    qsizetype breite = 0;
    for (const auto &[name, wert] : zeilen)
        breite = qMax(breite, name.size());
    QStringList text;
    // The 2 makes room for the colon and at least one space. With the German names the longest is
    // "Prozessorarchitektur", 20 characters, so values start after 22; "Gebietsschema:" has 14 and
    // gets 8 spaces.
    for (const auto &[name, wert] : zeilen)
        text << (name + QLatin1Char(':')).leftJustified(breite + 2) + wert;
    return text.join(QLatin1Char('\n'));
}

FrmAbout::FrmAbout(QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));

    // The widgets are made without a parent. They become the dialog's children when their layouts
    // are added to the main layout below, so one left out of the layouts would have no owner.
    auto *logo = new QLabel;
    logo->setPixmap(motivBild(devicePixelRatioF()));
    logo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_titel = new QLabel;
    m_titel->setObjectName(QStringLiteral("lblTitle"));
    QFont titelschrift = m_titel->font();
    // Relative to the system's font, so the title grows with it: 9 points give 13.05.
    titelschrift.setPointSizeF(titelschrift.pointSizeF() * 1.45);
    titelschrift.setBold(true);
    m_titel->setFont(titelschrift);

    m_version = new QLabel;
    m_version->setObjectName(QStringLiteral("lblVersion"));
    QPalette leise = m_version->palette();
    // Only the colour a label writes its text in is changed; the muted tone is derived from the
    // palette itself.
    leise.setColor(QPalette::WindowText, leiseSchrift(leise));
    m_version->setPalette(leise);

    auto *linie = new QFrame;
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);

    m_hinweis = new QLabel;
    m_hinweis->setObjectName(QStringLiteral("lblDisclaimer"));
    m_hinweis->setWordWrap(true);
    // Wrapped text needs a width to find its height; this one reads well.
    m_hinweis->setFixedWidth(380);

    auto *texte = new QVBoxLayout;
    texte->setSpacing(6);
    texte->addWidget(m_titel);
    texte->addWidget(m_version);
    texte->addSpacing(6);
    texte->addWidget(linie);
    texte->addSpacing(6);
    texte->addWidget(m_hinweis);
    texte->addStretch(1);

    auto *oben = new QHBoxLayout;
    oben->setSpacing(18);
    oben->addWidget(logo, 0, Qt::AlignTop);
    oben->addLayout(texte, 1);

    m_sysInfo = new QPushButton;
    m_sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Buttons in a dialog are auto-default and would take Enter while focused; switched off here,
    // Enter stays with OK.
    m_sysInfo->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    auto *knopfzeile = new QHBoxLayout;
    knopfzeile->addWidget(m_sysInfo);
    knopfzeile->addStretch(1);
    knopfzeile->addWidget(m_ok);

    auto *haupt = new QVBoxLayout(this);
    // The dialog keeps to the size its layout asks for, so it follows when translated texts are
    // longer or shorter, and the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->setContentsMargins(20, 20, 20, 16);
    haupt->setSpacing(18);
    haupt->addLayout(oben);
    haupt->addLayout(knopfzeile);

    connect(m_sysInfo, &QPushButton::clicked, this, &FrmAbout::systemInfoZeigen);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    rollbarMachen(*this);

    // Comes last because it writes to widgets created above. The code only gets past the test in
    // Sprache_Info(); the installed translator decides the language.
    Sprache_Info(QStringLiteral("DE"));
}

void FrmAbout::Sprache_Info(const QString &sprachcode)
{
    // "DE" is let through by itself, without relying on isoSprachcode() to know it.
    if (sprachcode != QLatin1String("DE") && isoSprachcode(sprachcode).isEmpty())
        return;
    setWindowTitle(QCoreApplication::translate("frmAbout", "Info"));
    m_titel->setText(QCoreApplication::translate("frmAbout", "Vardexon TVD Auswertesoftware"));
    m_version->setText(QCoreApplication::translate("frmAbout", "Version 5.2"));
    // The compiler joins the pieces into one string, and that whole string is the key of the
    // translation: a changed word or space in any piece loses it.
    m_hinweis->setText(QCoreApplication::translate(
        "frmAbout", "Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. "
                    "Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung "
                    "von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der "
                    "Auswertungen wird keine Gewähr übernommen."));
    m_sysInfo->setText(QCoreApplication::translate("frmAbout", "&System Info..."));
}

void FrmAbout::systemInfoZeigen()
{
    // Closing only hides this window, so the pointer stays valid and later calls reuse it. As a
    // child it is deleted with the about box.
    if (!m_sysInfoFenster) {
        m_sysInfoFenster = new QDialog(this);
        m_sysInfoFenster->setObjectName(QStringLiteral("frmSysInfo"));
        m_sysInfoFenster->setWindowTitle(QCoreApplication::translate("frmAbout", "Systeminformation"));
        auto *text = new QPlainTextEdit;
        text->setObjectName(QStringLiteral("txtSysInfo"));
        text->setReadOnly(true);
        // Wrapped lines would break the column of values.
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
        knoepfe->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("frmAbout", "Schließen"));
        auto *spalte = new QVBoxLayout(m_sysInfoFenster);
        spalte->addWidget(text);
        spalte->addWidget(knoepfe);
        // The Close button has the reject role, so the box emits rejected() for it.
        connect(knoepfe, &QDialogButtonBox::rejected, m_sysInfoFenster, &QDialog::reject);
        m_sysInfoFenster->resize(540, 250);
    }
    // Read again each time: screens and their scaling can change while the program runs.
    m_sysInfoFenster->findChild<QPlainTextEdit *>()->setPlainText(systemInfoText());
    // open() returns at once and blocks only the about box and the windows above it. raise()
    // matters when the window was open already.
    m_sysInfoFenster->open();
    m_sysInfoFenster->raise();
}

}  // namespace tvd
