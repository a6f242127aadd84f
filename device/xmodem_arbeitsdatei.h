#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace tvd {

// The file a download writes while it runs: beside the target, under a name
// of its own, every accepted block handed to the system before it is
// acknowledged, so a crash or a hang-up keeps what the sender was told we
// have. At the end it replaces the target whole, or it is kept or removed;
// the target is never cut short or emptied.
class XModemArbeitsdatei
{
public:
    enum class Grund { Keiner, OrdnerFehlt, ZielIstOrdner, KeinSpeicherplatz, System };
    // Where the received data are when the transfer has ended.
    enum class Verbleib { ImZiel, InArbeitsdatei, Nirgends };

    XModemArbeitsdatei() = default;
    XModemArbeitsdatei(const XModemArbeitsdatei &) = delete;
    XModemArbeitsdatei &operator=(const XModemArbeitsdatei &) = delete;
    // A working file still open is kept: it holds acknowledged data.
    ~XModemArbeitsdatei() = default;

    // Checks the target and creates the working file beside it; false with
    // grund() and fehlertext() when the target cannot be written.
    bool oeffnen(const QString &ziel);
    // Appends the data; false when not all of them reached the file (the file
    // is then cut back to the whole blocks written before).
    bool anhaengen(QByteArrayView daten);
    // The transfer has ended. With data and no write failure the working file
    // replaces the target; after a write failure it is kept as it is; without
    // data it is removed and the target stays as it was.
    Verbleib abschliessen();

    QString ziel() const { return m_ziel; }
    QString arbeitsdatei() const { return m_datei.fileName(); }
    qint64 bytes() const { return m_bytes; }
    Grund grund() const { return m_grund; }
    // The system's reason for the failure, when grund() is System or KeinSpeicherplatz.
    QString fehlertext() const { return m_fehlertext; }

private:
    void fehler(Grund grund, const QString &text);

    QString m_ziel;
    QFile m_datei;
    qint64 m_bytes = 0;
    bool m_schreibfehler = false;
    Grund m_grund = Grund::Keiner;
    QString m_fehlertext;
};

}  // namespace tvd
