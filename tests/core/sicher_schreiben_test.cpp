#include "sicher_schreiben.h"

#include "test_hilfen.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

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

}  // namespace
}  // namespace tvd
