#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tvd {

// The serial line as the transfer windows need it: bytes in, bytes out. A
// QSerialPort implementation drives real ports; an in-memory one stands in for
// a device in tests. Everything is called on one thread; arriving bytes are
// announced by empfangen().
class SerielleSchnittstelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The ports the system knows, in a stable order.
    virtual QStringList portnamen() const = 0;
    // Opens the port by name or full device path; false when it cannot be opened.
    virtual bool oeffnen(const QString &port) = 0;
    // The rate with no parity, 8 data bits and 1 stop bit; false when refused.
    virtual bool einstellen(int baud) = 0;
    virtual int baudrate() const = 0;
    // Discards what has been received so far.
    virtual void eingangVerwerfen() = 0;
    // Sends the bytes; false when they could not all be handed to the line.
    virtual bool schreiben(const QByteArray &bytes) = 0;
    // Received bytes waiting to be read.
    virtual qint64 wartend() const = 0;
    // Takes up to hoechstens waiting bytes.
    virtual QByteArray lesen(qint64 hoechstens) = 0;
    virtual bool istOffen() const = 0;
    virtual void schliessen() = 0;

signals:
    // New bytes are waiting.
    void empfangen();
    // The line is gone (the link closed from the other side, the adapter
    // pulled, a read or write failed); the port has been closed.
    void verloren();
};

}  // namespace tvd
