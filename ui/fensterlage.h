#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QWidget;

namespace tvd {

// Fits a window into the available area of its screen: no larger than that
// area, and wholly on it.
void inBildschirmEinpassen(QWidget &fenster);

// Where the windows stood, by object name, across starts: a window set up
// here opens where it was last closed (Qt keeps it on a screen that is
// there now), or fitted into its screen, and its place is kept whenever it
// is hidden or closed. A window set up here scrolls when its screen is
// smaller than what it holds (a large scale, a small display).
class Fensterlagen : public QObject
{
public:
    explicit Fensterlagen(QObject *eltern = nullptr) : QObject(eltern) {}

    const QMap<QString, QByteArray> &lagen() const { return m_lagen; }
    void setLagen(QMap<QString, QByteArray> lagen) { m_lagen = std::move(lagen); }

    // True where the window had a place kept, which it now has again.
    bool einrichten(QWidget &fenster);
    // Keeps the window's place as it stands now.
    void merken(const QWidget &fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QMap<QString, QByteArray> m_lagen;
};

}  // namespace tvd
