#include "qt_schnittstelle.h"

#include <QSerialPortInfo>
#include <QTimer>
#include <algorithm>

namespace tvd {

QtSchnittstelle::QtSchnittstelle(QObject *eltern)
    : SerielleSchnittstelle(eltern)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerielleSchnittstelle::empfangen);
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError fehler) {
        switch (fehler) {
        case QSerialPort::ResourceError:
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
            // Closed from the event loop, not inside the port's own signal;
            // left open, a vanished device keeps its descriptor readable and
            // the loop spinning.
            QTimer::singleShot(0, this, [this] {
                if (!m_port.isOpen())
                    return;
                m_port.close();
                emit verloren();
            });
            break;
        default:
            break;
        }
    });
}

QStringList QtSchnittstelle::portnamen() const
{
    QStringList namen;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        namen.append(info.portName());
    // The system lists ports in no fixed order; the window preselects the first.
    std::stable_sort(namen.begin(), namen.end());
    return namen;
}

bool QtSchnittstelle::oeffnen(const QString &port)
{
    if (m_port.isOpen())
        m_port.close();
    // QSerialPort takes a full device path as it is, a bare name as a system port.
    m_port.setPortName(port);
    return m_port.open(QIODevice::ReadWrite);
}

bool QtSchnittstelle::einstellen(int baud)
{
    return m_port.setBaudRate(baud) && m_port.setDataBits(QSerialPort::Data8)
           && m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop)
           && m_port.setFlowControl(QSerialPort::NoFlowControl);
}

int QtSchnittstelle::baudrate() const
{
    return static_cast<int>(m_port.baudRate());
}

void QtSchnittstelle::eingangVerwerfen()
{
    m_port.clear(QSerialPort::Input);
    m_port.readAll();
}

bool QtSchnittstelle::schreiben(const QByteArray &bytes)
{
    if (m_port.write(bytes) != bytes.size())
        return false;
    // Hand the bytes to the line now rather than at the next event loop pass,
    // so an answer is out even when the port is closed right after it.
    m_port.flush();
    return true;
}

qint64 QtSchnittstelle::wartend() const
{
    return m_port.bytesAvailable();
}

QByteArray QtSchnittstelle::lesen(qint64 hoechstens)
{
    return m_port.read(hoechstens);
}

bool QtSchnittstelle::istOffen() const
{
    return m_port.isOpen();
}

void QtSchnittstelle::schliessen()
{
    m_port.close();
}

}  // namespace tvd
