#include "einzelinstanz.h"

#include <QDataStream>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace tvd {

namespace {

// Marks a hand-over of this program, so that a stranger's bytes are dropped.
constexpr quint32 kMarke = 0x54564431;  // "TVD1"
constexpr char kAngenommen = 'A';
// A few paths; anything longer is no hand-over of ours.
constexpr qint64 kHoechstens = 1 << 20;

// Whether the other end runs as this user. The socket's folder and mode keep
// strangers out where the user has a runtime folder; in the shared temporary
// folder a stranger could have taken the name first, and would then neither
// get our files nor hand us any.
bool vomSelbenNutzer(const QLocalSocket &s)
{
#if defined(Q_OS_LINUX)
    ucred wer{};
    socklen_t laenge = sizeof wer;
    return ::getsockopt(int(s.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &wer, &laenge) == 0
           && wer.uid == ::getuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(s.socketDescriptor()), &uid, &gid) == 0 && uid == ::getuid();
#else
    Q_UNUSED(s);
    return true;
#endif
}

}  // namespace

Einzelinstanz::Einzelinstanz(QString name, QObject *eltern) : QObject(eltern), m_name(std::move(name))
{
}

Einzelinstanz::~Einzelinstanz() = default;

QString Einzelinstanz::standardname()
{
#ifdef Q_OS_UNIX
    const QString nutzer = QString::number(::getuid());
#else
    const QString nutzer = qEnvironmentVariable("USERNAME");
#endif
    const QString name = QStringLiteral("tvd-auswertung-") + nutzer;
    // Without a runtime folder the socket goes into the shared temporary
    // folder (see vomSelbenNutzer).
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && QFileInfo(laufzeit).isDir())
        return laufzeit + u'/' + name;
    return name;
}

Einzelinstanz::Ergebnis Einzelinstanz::beginnen(const QStringList &dateien)
{
    // Two rounds: another start may take the name between our attempt to
    // reach it and our own listen; then it is the one to hand over to.
    for (int runde = 0; runde < 2; ++runde) {
        switch (uebergeben(dateien)) {
        case Versuch::Angenommen:
            return Ergebnis::Uebergeben;
        case Versuch::KeineAntwort:
            return Ergebnis::Allein;
        case Versuch::KeinServer:
            break;
        }
        if (lauschen())
            return Ergebnis::Erste;
    }
    return Ergebnis::Allein;
}

Einzelinstanz::Versuch Einzelinstanz::uebergeben(const QStringList &dateien) const
{
    QLocalSocket s;
    s.connectToServer(m_name);
    if (!s.waitForConnected(wartezeitMs)) {
        const auto fehler = s.error();
        return fehler == QLocalSocket::ServerNotFoundError || fehler == QLocalSocket::ConnectionRefusedError
                   ? Versuch::KeinServer
                   : Versuch::KeineAntwort;
    }
    if (!vomSelbenNutzer(s))
        return Versuch::KeineAntwort;
    QByteArray nachricht;
    {
        QDataStream aus(&nachricht, QIODevice::WriteOnly);
        aus.setVersion(QDataStream::Qt_6_0);
        aus << kMarke << dateien;
    }
    s.write(nachricht);
    // The running program confirms only once it has the files: a program
    // that hangs does not swallow them while this start ends.
    while (s.bytesToWrite() > 0) {
        if (!s.waitForBytesWritten(wartezeitMs))
            return Versuch::KeineAntwort;
    }
    if (!s.waitForReadyRead(wartezeitMs))
        return Versuch::KeineAntwort;
    char antwort = 0;
    if (!s.getChar(&antwort) || antwort != kAngenommen)
        return Versuch::KeineAntwort;
    return Versuch::Angenommen;
}

bool Einzelinstanz::lauschen()
{
    // No access options: with them Qt puts its socket in place of whatever
    // holds the name, a running program's too, and never reports it in use.
    auto *server = new QLocalServer(this);
    if (!server->listen(m_name)) {
        bool frei = false;
        if (server->serverError() == QAbstractSocket::AddressInUseError) {
            // Nobody answered a moment ago. If still nobody does, the socket
            // was left by a program that ended without closing it.
            QLocalSocket probe;
            probe.connectToServer(m_name);
            if (!probe.waitForConnected(wartezeitMs)
                && (probe.error() == QLocalSocket::ServerNotFoundError
                    || probe.error() == QLocalSocket::ConnectionRefusedError)) {
                QLocalServer::removeServer(m_name);
                frei = server->listen(m_name);
            }
        }
        if (!frei) {
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &Einzelinstanz::verbindungAnnehmen);
    return true;
}

void Einzelinstanz::verbindungAnnehmen()
{
    while (QLocalSocket *verbindung = m_server->nextPendingConnection()) {
        if (!vomSelbenNutzer(*verbindung)) {
            verbindung->abort();
            verbindung->deleteLater();
            continue;
        }
        connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        connect(verbindung, &QLocalSocket::readyRead, this, [this, verbindung] { lesen(verbindung); });
        if (verbindung->bytesAvailable() > 0)
            lesen(verbindung);
    }
}

void Einzelinstanz::lesen(QLocalSocket *verbindung)
{
    // A stranger's bytes would otherwise read as the length of a list and be
    // waited for.
    const QByteArray kopf = verbindung->peek(sizeof kMarke);
    if (kopf.size() == sizeof kMarke && qFromBigEndian<quint32>(kopf.constData()) != kMarke) {
        verbindung->abort();
        return;
    }
    QDataStream ein(verbindung);
    ein.setVersion(QDataStream::Qt_6_0);
    ein.startTransaction();
    quint32 marke = 0;
    QStringList dateien;
    ein >> marke >> dateien;
    if (!ein.commitTransaction()) {
        // Not all there yet, unless it is too long to be ours.
        if (ein.status() != QDataStream::ReadPastEnd || verbindung->bytesAvailable() > kHoechstens)
            verbindung->abort();
        return;
    }
    verbindung->putChar(kAngenommen);
    verbindung->flush();
    verbindung->disconnectFromServer();
    emit dateienErhalten(dateien);
}

}  // namespace tvd
