#include "sicher_schreiben.h"

#include <QCoreApplication>
#include <QSaveFile>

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

}  // namespace tvd
