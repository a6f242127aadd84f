#pragma once

#include "serielle_schnittstelle.h"

#include <QSerialPort>

namespace tvd {

// The serial line through QSerialPort: a system port by name, or any device
// path such as a pseudo-terminal or a Bluetooth serial link.
class QtSchnittstelle : public SerielleSchnittstelle
{
    Q_OBJECT

public:
    explicit QtSchnittstelle(QObject *eltern = nullptr);

    QStringList portnamen() const override;
    bool oeffnen(const QString &port) override;
    bool einstellen(int baud) override;
    int baudrate() const override;
    void eingangVerwerfen() override;
    bool schreiben(const QByteArray &bytes) override;
    qint64 wartend() const override;
    QByteArray lesen(qint64 hoechstens) override;
    bool istOffen() const override;
    void schliessen() override;

private:
    QSerialPort m_port;
};

}  // namespace tvd
