#pragma once

#include "serielle_schnittstelle.h"

namespace tvd {

// A serial line in memory, for tests: the test reads what was written and
// pushes the bytes the device would send. Arrivals are announced from the
// event loop, as a real port announces them.
class SpeicherSchnittstelle : public SerielleSchnittstelle
{
    Q_OBJECT

public:
    explicit SpeicherSchnittstelle(QObject *eltern = nullptr);

    void setPortnamen(const QStringList &namen) { m_portnamen = namen; }
    // A port that opens but refuses every rate, as a broken adapter does.
    void setEinstellungVerweigert(bool verweigert) { m_einstellungVerweigert = verweigert; }

    // Bytes from the device, announced by empfangen() from the event loop.
    void einspeisen(const QByteArray &bytes);
    // The line goes away, as when the adapter is pulled: closed, and
    // verloren() announced from the event loop.
    void verlieren();
    // Everything written since the port was opened.
    const QByteArray &gesendet() const { return m_gesendet; }

    QStringList portnamen() const override { return m_portnamen; }
    bool oeffnen(const QString &port) override;
    bool einstellen(int baud) override;
    int baudrate() const override { return m_baud; }
    void eingangVerwerfen() override { m_eingang.clear(); }
    bool schreiben(const QByteArray &bytes) override;
    qint64 wartend() const override { return m_eingang.size(); }
    QByteArray lesen(qint64 hoechstens) override;
    bool istOffen() const override { return m_offen; }
    void schliessen() override { m_offen = false; }

signals:
    // The receiver wrote these bytes; a scripted device answers here.
    void geschrieben(const QByteArray &bytes);

private:
    QStringList m_portnamen{QStringLiteral("COM1")};
    QByteArray m_eingang;
    QByteArray m_gesendet;
    int m_baud = 9600;
    bool m_offen = false;
    bool m_einstellungVerweigert = false;
    bool m_meldungAnstehend = false;
};

}  // namespace tvd
