// The check the program makes of the strip's module before it loads it, on copies of the real
// module, whole and damaged as a copy or a user could leave them: cut short at any point, empty,
// another kind of file in its place, made for another computer, not a module at all, of
// another build, or unreadable. What cannot be read is checked as the unprivileged user nobody,
// for whom permission bits count.
#include "launcher/modulefile.h"
#include "strip/modulestamp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pastewren;

Q_DECLARE_METATYPE(pastewren::ModuleFault)

namespace {

// What is put where the module should be.
enum class Fixture {
    Copy,    // the module's bytes, cut at `at` when it is not -1, with `bytes` written at `patchAt`
    Missing, // nothing
    NamedPipe,  // a FIFO
    Folder,     // an empty folder
    Device,     // a link to /dev/null
    Text,       // a line of text
    Unreadable, // a whole copy of mode 000
};

QByteArray RealModule()
{
    QFile file(QStringLiteral(PASTEWREN_STRIP_MODULE_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the built module %s cannot be read", PASTEWREN_STRIP_MODULE_FILE);
    return file.readAll();
}

// Where the module holds the given bytes (its stamp, its stamp section's name): they must be
// there exactly once, or a row that changes them would test nothing.
qsizetype OnlyAt(const QByteArray& module, const QByteArray& bytes)
{
    const qsizetype at = module.indexOf(bytes);
    if (at < 0 || module.indexOf(bytes, at + 1) >= 0)
        qFatal("the module holds %s not exactly once", bytes.constData());
    return at;
}

// The check made by the user nobody (when run as root, where modes refuse nothing), in a child
// process: its fault, or -1 when nobody could not even reach the file, which would prove
// nothing.
ModuleFileCheck CheckAsNobody(const QString& path)
{
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        struct stat status {};
        ModuleFileCheck check{ModuleFault(-1), {}};
        if (::getuid() != 0 ||
            (::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
             ::setresuid(65534, 65534, 65534) == 0)) {
            if (::stat(path.toLocal8Bit().constData(), &status) == 0)
                check = CheckModuleFile(path.toStdString());
        }
        const int fault = int(check.fault);
        [[maybe_unused]] ssize_t written = ::write(channel[1], &fault, sizeof fault);
        written = ::write(channel[1], check.problem.data(), check.problem.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    int fault = -1;
    QByteArray problem;
    if (::read(channel[0], &fault, sizeof fault) == sizeof fault) {
        char buffer[512];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            problem.append(buffer, got);
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {ModuleFault(fault), problem.toStdString()};
}

} // namespace

Q_DECLARE_METATYPE(Fixture)

class TestModuleCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The user nobody must reach the files, to be refused by their own modes alone.
        QVERIFY(QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ExeGroup |
                                                           QFile::ExeOther));
    }

    void verdicts_data()
    {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<qsizetype>("cutAt");
        QTest::addColumn<qsizetype>("patchAt");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ModuleFault>("fault");
        QTest::addColumn<QString>("words");

        const QByteArray module = RealModule();
        const qsizetype size = module.size();
        const qsizetype stampLength = qsizetype(ThisBuildStamp().size());
        const qsizetype stampAt = OnlyAt(module, QByteArray(ThisBuildStamp().data(), stampLength));
        const qsizetype sectionNameAt =
            OnlyAt(module, QByteArray(PASTEWREN_STAMP_SECTION, sizeof PASTEWREN_STAMP_SECTION));
        const bool bigEndian = module[5] == 2;
        const auto row = [](const char* name, Fixture fixture, ModuleFault fault,
                            const QString& words, qsizetype cutAt = -1, qsizetype patchAt = 0,
                            const QByteArray& bytes = {}) {
            QTest::newRow(name) << fixture << cutAt << patchAt << bytes << fault << words;
        };
        const QString cut = QStringLiteral("is cut short");
        const QString otherComputer = QStringLiteral("is built for another kind of computer");
        const QString otherBuild = QStringLiteral("is from another version or build of Pastewren");

        row("whole", Fixture::Copy, ModuleFault::None, QString());
        row("empty", Fixture::Copy, ModuleFault::CutShort, cut + ": it is empty", 0);
        row("part of the identification", Fixture::Copy, ModuleFault::CutShort, cut, 3);
        row("the ELF header alone", Fixture::Copy, ModuleFault::CutShort, cut, 64);
        row("in the program headers", Fixture::Copy, ModuleFault::CutShort, cut, 64 + 56 + 20);
        row("half of it", Fixture::Copy, ModuleFault::CutShort, cut, size / 2);
        row("one byte short", Fixture::Copy, ModuleFault::CutShort,
            cut + QStringLiteral(": it holds %1 bytes of at least %2").arg(size - 1).arg(size),
            size - 1);
        row("another machine", Fixture::Copy, ModuleFault::OtherComputer, otherComputer, -1, 18,
            QByteArray(1, char(module[18] ^ 1)));
        row("another ELF class", Fixture::Copy, ModuleFault::OtherComputer, otherComputer, -1, 4,
            QByteArray(1, char(3 - module[4])));
        row("another byte order", Fixture::Copy, ModuleFault::OtherComputer, otherComputer, -1, 5,
            QByteArray(1, char(3 - module[5])));
        row("a program, not a module", Fixture::Copy, ModuleFault::NotModule,
            QStringLiteral("is not a program module: it is a program"), -1, 16,
            QByteArray::fromHex(bigEndian ? "0002" : "0200"));
        row("another stamp", Fixture::Copy, ModuleFault::OtherBuild, otherBuild, -1,
            stampAt + stampLength - 1, QByteArray(1, char(module[stampAt + stampLength - 1] ^ 1)));
        row("a longer stamp", Fixture::Copy, ModuleFault::OtherBuild, otherBuild, -1,
            stampAt + stampLength, QByteArrayLiteral("1"));
        row("the stamp section renamed", Fixture::Copy, ModuleFault::OtherBuild,
            otherBuild + QStringLiteral(": it bears no stamp"), -1, sectionNameAt + 1,
            QByteArrayLiteral("q"));
        row("missing", Fixture::Missing, ModuleFault::Missing, QStringLiteral("is missing"));
        row("a named pipe", Fixture::NamedPipe, ModuleFault::NotAFile,
            QStringLiteral("is a named pipe, not a file"));
        row("a folder", Fixture::Folder, ModuleFault::NotAFile,
            QStringLiteral("is a folder, not a file"));
        row("a device", Fixture::Device, ModuleFault::NotAFile,
            QStringLiteral("is a device, not a file"));
        row("text", Fixture::Text, ModuleFault::NotModule,
            QStringLiteral("is not a program module: it is not an ELF file"));
        row("unreadable", Fixture::Unreadable, ModuleFault::CannotRead,
            QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(EACCES)));
    }

    void verdicts()
    {
        QFETCH(Fixture, fixture);
        QFETCH(qsizetype, cutAt);
        QFETCH(qsizetype, patchAt);
        QFETCH(QByteArray, bytes);
        QFETCH(ModuleFault, fault);
        QFETCH(QString, words);

        const QString path = m_folder.filePath(QString::number(++m_made) + "/pastewren-strip.so");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ExeGroup | QFile::ExeOther));
        const QByteArray local = QFile::encodeName(path);
        switch (fixture) {
        case Fixture::Copy:
        case Fixture::Unreadable: {
            QByteArray content = RealModule();
            if (cutAt >= 0)
                content.truncate(cutAt);
            content.replace(patchAt, bytes.size(), bytes);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
            file.close();
            if (fixture == Fixture::Unreadable)
                QVERIFY(QFile::setPermissions(path, {}));
            break;
        }
        case Fixture::Missing:
            break;
        case Fixture::NamedPipe:
            QCOMPARE(::mkfifo(local.constData(), 0644), 0);
            break;
        case Fixture::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Fixture::Device:
            QCOMPARE(::symlink("/dev/null", local.constData()), 0);
            break;
        case Fixture::Text: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Templates]\nGreeting=Hello\n");
            break;
        }
        }

        const ModuleFileCheck check = fixture == Fixture::Unreadable
                                          ? CheckAsNobody(path)
                                          : CheckModuleFile(path.toStdString());
        QVERIFY2(int(check.fault) != -1, "the user nobody cannot reach the fixture");
        const QString problem = QString::fromStdString(check.problem);
        QCOMPARE(check.fault, fault);
        QVERIFY2(problem.startsWith(words), qPrintable(problem));
        QVERIFY2(!problem.contains(QLatin1Char('\n')), qPrintable(problem));
    }

private:
    QTemporaryDir m_folder;
    int m_made = 0;
};

QTEST_APPLESS_MAIN(TestModuleCheck)
#include "tst_modulecheck.moc"
