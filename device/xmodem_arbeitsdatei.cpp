#include "xmodem_arbeitsdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tvd {

bool XModemArbeitsdatei::oeffnen(const QString &ziel)
{
    m_ziel = ziel;
    m_bytes = 0;
    m_schreibfehler = false;
    m_grund = Grund::Keiner;
    m_fehlertext.clear();
    const QFileInfo info(ziel);
    if (info.isDir()) {
        fehler(Grund::ZielIstOrdner, QString());
        return false;
    }
    if (!info.dir().exists()) {
        fehler(Grund::OrdnerFehlt, QString());
        return false;
    }
    if (info.exists()) {
        // A target the user may not write is not replaced behind its back.
        QFile probe(ziel);
        if (!probe.open(QIODevice::ReadWrite)) {
            fehler(Grund::System, probe.errorString());
            return false;
        }
    }
    // A name of its own beside the target: the rename at the end stays on one
    // file system, and two downloads never share a working file.
    for (int versuch = 0; versuch < 100; ++versuch) {
        m_datei.setFileName(info.absoluteDir().filePath(
            QStringLiteral("%1.%2.empfang").arg(info.fileName()).arg(QRandomGenerator::global()->generate() % 1000000, 6, 10,
                                                                   QLatin1Char('0'))));
        if (m_datei.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!m_datei.exists())
            break;
    }
    fehler(Grund::System, m_datei.errorString());
    return false;
}

bool XModemArbeitsdatei::anhaengen(QByteArrayView daten)
{
    if (!m_datei.isOpen() || m_schreibfehler)
        return false;
    // Unbuffered: each write is a system call, so the data are the system's
    // once this returns, whatever happens to the program afterwards.
    qint64 geschrieben = 0;
    while (geschrieben < daten.size()) {
        // A short write is retried: the retry fails with the system's reason
        // (a full disk, a quota) where the short one carried none.
        const qint64 n = m_datei.write(daten.data() + geschrieben, daten.size() - geschrieben);
        if (n <= 0)
            break;
        geschrieben += n;
    }
    if (geschrieben == daten.size()) {
        m_bytes += geschrieben;
        return true;
    }
    m_schreibfehler = true;
    const bool voll = m_datei.error() == QFileDevice::ResourceError;
    fehler(voll ? Grund::KeinSpeicherplatz : Grund::System, m_datei.errorString());
    // A block written in part was never acknowledged: cut it off.
    m_datei.resize(m_bytes);
    return false;
}

XModemArbeitsdatei::Verbleib XModemArbeitsdatei::abschliessen()
{
    if (!m_datei.isOpen())
        return Verbleib::Nirgends;
    if (m_bytes == 0) {
        m_datei.remove();
        return Verbleib::Nirgends;
    }
#ifdef Q_OS_UNIX
    // On the disk before it takes the target's name, or a power cut could
    // leave an empty target where a good file was.
    if (::fsync(m_datei.handle()) != 0 && !m_schreibfehler) {
        m_schreibfehler = true;
        fehler(errno == ENOSPC ? Grund::KeinSpeicherplatz : Grund::System, QString::fromLocal8Bit(std::strerror(errno)));
    }
#endif
    m_datei.close();
    if (m_schreibfehler)
        return Verbleib::InArbeitsdatei;
    const QByteArray von = QFile::encodeName(m_datei.fileName());
    const QByteArray nach = QFile::encodeName(QFileInfo(m_ziel).absoluteFilePath());
    // std::rename replaces an existing target in one step on POSIX systems.
    if (std::rename(von.constData(), nach.constData()) != 0) {
        fehler(Grund::System, QString::fromLocal8Bit(std::strerror(errno)));
        return Verbleib::InArbeitsdatei;
    }
    return Verbleib::ImZiel;
}

void XModemArbeitsdatei::fehler(Grund grund, const QString &text)
{
    m_grund = grund;
    m_fehlertext = text;
}

}  // namespace tvd
