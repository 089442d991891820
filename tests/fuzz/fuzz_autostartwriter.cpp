// What Start at Login finds at its entry's name, in its autostart folder, as the user's other
// programs may have left it: nothing, an entry of any text, a link to a file, a folder, a device
// or nowhere, a named pipe, a folder. Whatever it is, ticking and unticking never wait on it,
// never write through a link, and either leave the entry naming this copy or leave what was
// there as it was. The first byte chooses what is there; the rest is the text of the file there
// (or of the file a link points to).
#include "app/autostart_linux.h"
#include "fuzzcheck.h"
#include "rules/autostartentry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

using namespace pastewren;

namespace {

enum class There {
    Nothing,
    File,
    LinkToFile,
    LinkToNowhere,
    LinkToFolder,
    LinkToDevice,
    Pipe,
    Folder,
    Count
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What is at a path, links not followed.
struct Seen {
    bool exists = false;
    mode_t mode = 0;
    QByteArray bytes;
    bool operator==(const Seen&) const = default;
};
Seen Look(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_mode & S_IFMT, S_ISREG(status.st_mode) ? Read(path) : QByteArray()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto there = There(data[0] % std::uint8_t(There::Count));
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    static QTemporaryDir root;
    FUZZ_EXPECT(root.isValid());
    QDir(root.path()).removeRecursively();
    QDir().mkpath(root.path());
    const QString configHome = root.filePath("config");
    const QString folder = configHome + "/autostart";
    const QString entry = folder + "/" + AutostartEntryName();
    const QString kept = root.filePath("kept/pastewren.desktop");
    const QString program = root.filePath("Pastewren/pastewren");
    QDir().mkpath(folder);
    QDir().mkpath(QFileInfo(kept).absolutePath());
    QDir().mkpath(QFileInfo(program).absolutePath());
    FUZZ_EXPECT(Write(program, "#!/bin/sh\n"));

    const QByteArray entryName = QFile::encodeName(entry);
    switch (there) {
    case There::Nothing:
    case There::Count:
        break;
    case There::File:
        FUZZ_EXPECT(Write(entry, text));
        break;
    case There::LinkToFile:
        FUZZ_EXPECT(Write(kept, text));
        FUZZ_EXPECT(::symlink(QFile::encodeName(kept).constData(), entryName.constData()) == 0);
        break;
    case There::LinkToNowhere:
        FUZZ_EXPECT(::symlink(QFile::encodeName(kept).constData(), entryName.constData()) == 0);
        break;
    case There::LinkToFolder:
        FUZZ_EXPECT(::symlink(QFile::encodeName(root.path()).constData(), entryName.constData()) ==
                    0);
        break;
    case There::LinkToDevice:
        FUZZ_EXPECT(::symlink("/dev/zero", entryName.constData()) == 0);
        break;
    case There::Pipe:
        FUZZ_EXPECT(::mkfifo(entryName.constData(), 0600) == 0);
        break;
    case There::Folder:
        FUZZ_EXPECT(QDir().mkpath(entry));
        break;
    }
    const Seen keptBefore = Look(kept);

    // No system folders: the user's entry is the one that counts.
    XdgAutostart autostart(program, configHome, {});
    (void)autostart.IsOn();
    (void)autostart.Repair();
    const Seen before = Look(entry);
    const bool switchedOn = !autostart.SwitchOn();
    if (switchedOn) {
        // The entry is a file of its own that starts this copy, and the one a link led to is
        // as it was.
        FUZZ_EXPECT(Look(entry).mode == S_IFREG);
        FUZZ_EXPECT(Read(entry) == AutostartEntryText(program).toUtf8());
        FUZZ_EXPECT(autostart.IsOn());
        FUZZ_EXPECT(Look(kept) == keptBefore);
        FUZZ_EXPECT(!autostart.SwitchOff());
        FUZZ_EXPECT(!Look(entry).exists);
    } else {
        FUZZ_EXPECT(Look(entry) == before);
    }
    FUZZ_EXPECT(Look(kept) == keptBefore);
    // Nothing of a write is left beside the entry.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                      QDir::Hidden | QDir::NoDotAndDotDot))
        FUZZ_EXPECT(name == AutostartEntryName());
    return 0;
}
