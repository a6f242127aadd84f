#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace tvd {

// One running program per user: a second start hands its file over to the
// first through a local socket and ends, so that a double click on a .TVD
// file opens it in the window the user already has.
class Einzelinstanz : public QObject
{
    Q_OBJECT

public:
    enum class Ergebnis {
        Uebergeben,  // a running program took the files: this start ends
        Erste,       // this program listens now and receives later starts' files
        Allein,      // the name is held by a program that does not answer: run without
    };

    explicit Einzelinstanz(QString name, QObject *eltern = nullptr);
    ~Einzelinstanz() override;

    // The user's own name: the user id keeps users of one machine apart, in
    // the user's runtime folder where there is one.
    static QString standardname();

    // Hands the files over to a running program, or else takes the name. A
    // name left behind by a program that ended without closing it (a crash)
    // is taken over. Blocks for a few times wartezeitMs at most: it runs at
    // start, before there is a window to keep responsive.
    Ergebnis beginnen(const QStringList &dateien);

    int wartezeitMs = 3000;

    const QString &name() const { return m_name; }

signals:
    // A later start's files (paths as it was given them, made absolute there;
    // none when it was started without a file).
    void dateienErhalten(const QStringList &dateien);

private:
    enum class Versuch { Angenommen, KeinServer, KeineAntwort };
    Versuch uebergeben(const QStringList &dateien) const;
    bool lauschen();
    void verbindungAnnehmen();
    void lesen(QLocalSocket *verbindung);

    QString m_name;
    QLocalServer *m_server = nullptr;
};

}  // namespace tvd
