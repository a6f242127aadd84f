#include "sicher_schreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tvd {

namespace {

// Hands every write on to the file until all of it is taken. Writers such as
// QPdfWriter ignore what write() returns, and the file takes a short write on
// a full disk without an error; so a short write is pressed on here until the
// file takes the rest or says why it cannot, and a writer's unchecked loss
// still fails the whole write.
class GanzSchreiben : public QIODevice
{
public:
    explicit GanzSchreiben(QSaveFile &ziel) : m_ziel(ziel) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool gescheitert() const { return m_gescheitert; }
    bool isSequential() const override { return m_ziel.isSequential(); }
    qint64 size() const override { return m_ziel.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_ziel.seek(pos); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *daten, qint64 laenge) override
    {
        qint64 geschrieben = 0;
        while (!m_gescheitert && geschrieben < laenge) {
            const qint64 n = m_ziel.write(daten + geschrieben, laenge - geschrieben);
            if (n <= 0)
                m_gescheitert = true;
            else
                geschrieben += n;
        }
        return m_gescheitert ? -1 : laenge;
    }

private:
    QSaveFile &m_ziel;
    bool m_gescheitert = false;
};

// The working file of a write by path: removed unless it became the target,
// also when the writer is stopped by an exception.
struct Arbeitsdatei {
    QString pfad;
    bool uebernommen = false;
    ~Arbeitsdatei()
    {
        if (!pfad.isEmpty() && !uebernommen)
            QFile::remove(pfad);
    }
};

// On the disk before it takes the target's name, as QSaveFile does, or a
// power cut could leave an empty target where a good file was.
std::optional<QString> aufDiePlatte(const QString &pfad)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString grund = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return grund;
    }
    ::close(fd);
#else
    Q_UNUSED(pfad);
#endif
    return std::nullopt;
}

}  // namespace

bool sicherSchreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiber, QString *fehler)
{
    // Unbuffered: a buffered QSaveFile may lose a short write and still commit
    // the truncated file; every write is checked instead.
    QSaveFile datei(pfad);
    const auto scheitern = [&](const QString &grund) {
        if (fehler)
            *fehler = grund;
        datei.cancelWriting();
        return false;
    };
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return scheitern(datei.errorString());
    GanzSchreiben geraet(datei);
    const bool ok = schreiber(geraet);
    if (geraet.gescheitert() || datei.error() != QFileDevice::NoError)
        return scheitern(datei.errorString());
    // A writer that gave up on its own (a painter that could not finish)
    // leaves no reason in the file.
    if (!ok)
        return scheitern(QCoreApplication::translate("Startfenster", "Die Ausgabe konnte nicht vollständig erstellt werden."));
    if (!datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}

bool sicherSchreibenUeberPfad(const QString &pfad,
                              const std::function<bool(const QString &temp, QString &grund)> &schreiber,
                              QString *fehler)
{
    const auto scheitern = [fehler](const QString &grund) {
        if (fehler)
            *fehler = grund;
        return false;
    };
    // A link is followed, as QSaveFile follows it: the file it names is replaced.
    const QFileInfo angegeben(pfad);
    const QFileInfo info(angegeben.isSymLink() ? angegeben.symLinkTarget() : angegeben.absoluteFilePath());
    if (info.isDir())
        return scheitern(QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message()));
    // A device or a pipe is no file to replace: the rename would put a file
    // in its place.
    if (info.exists() && !info.isFile())
        return scheitern(QCoreApplication::translate("Startfenster", "%1 ist keine gewöhnliche Datei und wird nicht ersetzt.")
                             .arg(info.fileName()));
    if (info.exists()) {
        // A target the user may not write is not replaced behind its back.
        QFile probe(info.absoluteFilePath());
        if (!probe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return scheitern(probe.errorString());
    }
    // A name of its own beside the target: the rename stays on one file
    // system, and two writes never share a working file. NewOnly creates it
    // with the user's default permissions, as the target would get them.
    Arbeitsdatei arbeit;
    QFile datei;
    for (int versuch = 0; versuch < 100 && arbeit.pfad.isEmpty(); ++versuch) {
        datei.setFileName(info.absoluteDir().filePath(
            QStringLiteral("%1.%2.neu").arg(info.fileName()).arg(QRandomGenerator::global()->generate() % 1000000, 6, 10,
                                                               QLatin1Char('0'))));
        if (datei.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            arbeit.pfad = datei.fileName();
        else if (!datei.exists())
            break;
    }
    if (arbeit.pfad.isEmpty())
        return scheitern(datei.errorString());
    datei.close();
    if (info.exists())
        QFile::setPermissions(arbeit.pfad, QFile::permissions(info.absoluteFilePath()));

    QString grund;
    if (!schreiber(arbeit.pfad, grund))
        return scheitern(grund.isEmpty() ? QCoreApplication::translate("Startfenster",
                                                                       "Die Ausgabe konnte nicht vollständig erstellt werden.")
                                         : grund);
    if (const auto platte = aufDiePlatte(arbeit.pfad))
        return scheitern(*platte);
    // std::rename replaces an existing target in one step on POSIX systems.
    if (std::rename(QFile::encodeName(arbeit.pfad).constData(), QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        return scheitern(QString::fromLocal8Bit(std::strerror(errno)));
    arbeit.uebernommen = true;
    return true;
}

}  // namespace tvd
