#pragma once

#include <QByteArray>
#include <QObject>

namespace tvd {

class SpeicherSchnittstelle;

// A device that sends its memory by XModem over an in-memory line: its next
// block after every NAK or ACK, EOT when all is sent (again after each NAK,
// until it is acknowledged). For the tests of the
// download window and for the screenshot program.
class XModemGeraet : public QObject
{
    Q_OBJECT

public:
    // daten: the memory, padded with 0x1A to whole blocks when sent.
    XModemGeraet(SpeicherSchnittstelle &port, QByteArray daten, QObject *eltern = nullptr);

    // The device falls silent after this many blocks (-1: never).
    void setStummNach(int bloecke) { m_stummNach = bloecke; }
    int gesendeteBloecke() const { return m_gesendet; }

private:
    void antworten(char c);

    SpeicherSchnittstelle &m_port;
    QByteArray m_daten;
    int m_block = 0;
    int m_gesendet = 0;
    int m_stummNach = -1;
};

}  // namespace tvd
