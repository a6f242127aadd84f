#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tvd {

// What the system and Qt report about the machine the program runs on, one
// "name: value" line each; the about box shows it, and a support call asks for it.
QString systemInfoText();

// The about box: product, version, a notice and the system information.
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(QWidget *eltern = nullptr);

    // Fills the texts in the language of the installed translator. A code
    // that is none of the program's nine leaves the texts as they are.
    void Sprache_Info(const QString &sprachcode);

    // Opens (or brings forward) the window with systemInfoText().
    void systemInfoZeigen();

private:
    QLabel *m_titel = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_hinweis = nullptr;
    QPushButton *m_sysInfo = nullptr;
    QPushButton *m_ok = nullptr;
    QDialog *m_sysInfoFenster = nullptr;
};

}  // namespace tvd
