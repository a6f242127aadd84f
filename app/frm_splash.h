#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QPainter;
class QRectF;

namespace tvd {

// The program's picture of a speed display: a dark housing with lit digits.
// The splash window and the about box both draw it.
void anzeigeMotivZeichnen(QPainter &p, const QRectF &rahmen);

// The start-up window: product, version and two short notices on a painted
// background. Any key closes it.
class FrmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit FrmSplash(QWidget *eltern = nullptr);

    // Fills the labels in the language of the installed translator. A code
    // that is none of the program's nine leaves the texts as they are.
    void Sprache_Splash(const QString &sprachcode);

    // Shows the window centred on its screen for the given time, then closes
    // it. abgelaufen() comes at the end of that time even when a key closed
    // the window earlier, so the start-up goes on at the same moment.
    void zeigenFuer(int millisekunden);

signals:
    void abgelaufen();

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    QRectF motivRahmen() const;

    QLabel *m_produkt = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_firmaProdukt = nullptr;
    QLabel *m_firma = nullptr;
    QLabel *m_warnung = nullptr;
    QTimer m_dauer;
};

}  // namespace tvd
