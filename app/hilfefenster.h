#pragma once

#include <QWidget>

class QTextBrowser;

namespace tvd {

// The help: what every figure means, how to read each diagram and how the
// data come from the display, as text in the program's resources, in the
// program's language (German, and English for every other language).
class Hilfefenster : public QWidget
{
    Q_OBJECT

public:
    explicit Hilfefenster(QWidget *eltern = nullptr);

    // Takes the texts of the language now installed.
    void Sprache_Hilfe();
    QString text() const;

private:
    QTextBrowser *m_text = nullptr;
};

}  // namespace tvd
