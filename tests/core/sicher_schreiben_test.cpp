#include "sicher_schreiben.h"

#include "test_hilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tvd {
namespace {

class SicherSchreiben : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ziel = m_dir.filePath(QStringLiteral("bericht.txt"));
        QFile alt(m_ziel);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("old contents\r\n");
    }

    QByteArray inhalt() const
    {
        QFile f(m_ziel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Only the target may be left in the folder: no half-written temporary file.
    QStringList dateien() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
    QString m_ziel;
};

// 100 KiB in pieces of 1 KiB, each write checked.
bool grosserSchreiber(QIODevice &d)
{
    const QByteArray stueck(1024, 'x');
    for (int i = 0; i < 100; ++i) {
        if (d.write(stueck) != stueck.size())
            return false;
    }
    return true;
}

TEST_F(SicherSchreiben, ErsetztDasZielBeiErfolg)
{
    QString fehler;
    EXPECT_TRUE(sicherSchreiben(m_ziel, grosserSchreiber, &fehler));
    EXPECT_EQ(inhalt(), QByteArray(100 * 1024, 'x'));
    EXPECT_EQ(dateien(), QStringList({QStringLiteral("bericht.txt")}));
}

TEST_F(SicherSchreiben, GescheitertesSchreibenLaesstDieAlteDateiUndNenntDenGrund)
{
    QString fehler;
    EXPECT_FALSE(sicherSchreiben(m_dir.filePath(QStringLiteral("fehlt/bericht.txt")), grosserSchreiber, &fehler));
    EXPECT_FALSE(fehler.isEmpty());

    fehler.clear();
    EXPECT_FALSE(sicherSchreiben(m_ziel, [](QIODevice &d) {
        d.write("new");
        return false;  // a writer that gives up
    }, &fehler));
    EXPECT_EQ(inhalt(), "old contents\r\n");

    // A file size limit makes the disk "full" after 4 KiB, even for root.
    fehler.clear();
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = vorher;
    eng.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    const bool ok = sicherSchreiben(m_ziel, grosserSchreiber, &fehler);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, altesSignal);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(inhalt(), "old contents\r\n");
    EXPECT_EQ(dateien(), QStringList({QStringLiteral("bericht.txt")}));
}

// Writers such as QPdfWriter never look at what write() returns. On a full
// disk the file takes part of a write without an error; the loss must still
// fail the whole write.
TEST_F(SicherSchreiben, EinSchreiberDerKeinenFehlerPrueftScheitertDennoch)
{
    const struct {
        const char *name;
        std::function<bool(QIODevice &)> schreiber;
    } faelle[] = {
        {"one write across the limit", [](QIODevice &d) { d.write(QByteArray(6000, 'x')); return true; }},
        {"a short write, then more", [](QIODevice &d) {
             d.write(QByteArray(3000, 'x'));
             d.write(QByteArray(3000, 'y'));
             d.write("end");
             return true;
         }},
    };
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    for (const auto &f : faelle) {
        QString fehler;
        rlimit eng = vorher;
        eng.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
        const bool ok = sicherSchreiben(m_ziel, f.schreiber, &fehler);
        setrlimit(RLIMIT_FSIZE, &vorher);
        EXPECT_FALSE(ok) << f.name;
        EXPECT_FALSE(fehler.isEmpty()) << f.name;
        EXPECT_EQ(inhalt(), "old contents\r\n") << f.name;
        EXPECT_EQ(dateien(), QStringList({QStringLiteral("bericht.txt")})) << f.name;
    }
    std::signal(SIGXFSZ, altesSignal);

    // Without a limit the same writers replace the file whole.
    for (const auto &f : faelle) {
        QString fehler;
        EXPECT_TRUE(sicherSchreiben(m_ziel, f.schreiber, &fehler)) << f.name << fehler.toStdString();
    }
    EXPECT_EQ(inhalt(), QByteArray(3000, 'x') + QByteArray(3000, 'y') + "end");
}

// A writer stopped half-way by an exception (the window's Abbrechen unwinds a
// worker so) leaves the old file and no temporary file behind.
TEST_F(SicherSchreiben, EinAbgebrochenerSchreiberLaesstDieAlteDatei)
{
    struct Halt {};
    EXPECT_THROW(sicherSchreiben(m_ziel,
                                 [](QIODevice &d) {
                                     d.write("half of the new ");
                                     throw Halt{};
                                     return true;
                                 },
                                 nullptr),
                 Halt);
    EXPECT_EQ(inhalt(), QByteArray("old contents\r\n"));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("bericht.txt")});
}

// A writer that opens its output by name (a library writing its own zip) gets
// a new file beside the target; only its success replaces the target, with
// the target's permissions; a failure gives the writer's reason, or one of
// its own, and leaves the old file and nothing else.
TEST_F(SicherSchreiben, UeberPfadErsetztGanzOderGarNicht)
{
    const QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(m_ziel, rechte));
    const auto schreiben = [](const QString &pfad, const QByteArray &daten) {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
    };
    const struct {
        const char *name;
        std::function<bool(const QString &, QString &)> schreiber;
        bool ok;
        QString fehler;  // empty: any reason
    } faelle[] = {
        {"success", [&](const QString &t, QString &) { return schreiben(t, "new contents"); }, true, {}},
        {"a reason of the writer's own",
         [&](const QString &t, QString &grund) {
             schreiben(t, "half of it");
             grund = QStringLiteral("Kein Speicherplatz");
             return false;
         },
         false, QStringLiteral("Kein Speicherplatz")},
        {"no reason", [&](const QString &t, QString &) { return !schreiben(t, "half of it"); }, false, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QString temp;
        QString fehler;
        const bool ok = sicherSchreibenUeberPfad(
            m_ziel, [&](const QString &t, QString &grund) { temp = t; return f.schreiber(t, grund); }, &fehler);
        EXPECT_EQ(ok, f.ok);
        EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(m_ziel).absolutePath());
        EXPECT_NE(QFileInfo(temp).fileName(), QStringLiteral("bericht.txt"));
        EXPECT_EQ(inhalt(), f.ok ? QByteArray("new contents") : QByteArray("old contents\r\n"));
        // The owner's, group's and others' bits; Qt adds the current user's.
        EXPECT_EQ(QFile::permissions(m_ziel) & QFileDevice::Permissions(0x7077), rechte);
        EXPECT_EQ(fehler.isEmpty(), f.ok) << fehler.toStdString();
        if (!f.fehler.isEmpty()) {
            EXPECT_EQ(fehler, f.fehler);
        }
        EXPECT_EQ(dateien(), QStringList({QStringLiteral("bericht.txt")}));
        // The next case starts from the old file again.
        QFile alt(m_ziel);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        alt.write("old contents\r\n");
    }

    struct Halt {};
    EXPECT_THROW(sicherSchreibenUeberPfad(
                     m_ziel, [&](const QString &t, QString &) -> bool { schreiben(t, "half"); throw Halt{}; }, nullptr),
                 Halt);
    EXPECT_EQ(inhalt(), QByteArray("old contents\r\n"));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("bericht.txt")});

    // A target the writer cannot reach, or that is no file (a folder, a
    // pipe), is refused before it starts.
    const QString rohr = m_dir.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    for (const QString &ziel : {m_dir.filePath(QStringLiteral("fehlt/mappe.xlsx")), m_dir.path(), rohr}) {
        SCOPED_TRACE(ziel.toStdString());
        bool gerufen = false;
        QString fehler;
        EXPECT_FALSE(sicherSchreibenUeberPfad(ziel, [&](const QString &, QString &) { return gerufen = true; }, &fehler));
        EXPECT_FALSE(gerufen);
        EXPECT_FALSE(fehler.isEmpty());
    }
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("bericht.txt")});
}

}  // namespace
}  // namespace tvd
