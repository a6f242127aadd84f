#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace tvd {

class Exporte;
class Interaktion;
struct StartfensterTexte;

// The export dialog: all records, the filtered records, or the daily speed
// report with its three parameters. Made anew for every showing, so its
// fields start from their defaults; not modal.
class Export_Form : public QDialog
{
    Q_OBJECT

public:
    Export_Form(Exporte &exporte, const StartfensterTexte &texte, Interaktion &interaktion);

    // Texts of the current language; the unit labels show einheit.
    void Sprache_Export(const QString &einheit);

private:
    void okClick();

    Exporte &m_exporte;
    const StartfensterTexte &m_texte;
    Interaktion &m_interaktion;
    QRadioButton *m_alle = nullptr;
    QRadioButton *m_gefiltert = nullptr;
    QRadioButton *m_bericht = nullptr;
    QLineEdit *m_v1 = nullptr;
    QLineEdit *m_v2 = nullptr;
    QLineEdit *m_sl1 = nullptr;
};

}  // namespace tvd
