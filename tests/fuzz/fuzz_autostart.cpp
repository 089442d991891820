// What the strip reads back of the login programs: autostart entries as any desktop or user left
// them, and Windows' Run values and StartupApproved switches. Whatever the bytes, reading them
// ends without harm; and any path the entry is written for reads back as that very path.
#include "rules/autostartentry.h"
#include "rules/windowsrun.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace pastewren;

namespace {

void Expect(bool holds, const char* what, const QString& input)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(input));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    // As an entry file, an Exec line, a Run value and a switch's bytes.
    (void)ReadAutostartEntry(text);
    (void)DesktopExecArguments(text);
    (void)RunValueProgram(text);
    (void)StartupApprovedAllows(bytes);

    // As a program's path: written into an entry and read back, it is that path, alone.
    const QString path = text;
    Expect(DesktopExecArguments(DesktopExecValue(path)) == QStringList{path},
           "the Exec line does not give back the path", path);
    Expect(ReadAutostartEntry(AutostartEntryText(path)).program == path,
           "the entry does not give back the path", path);
    if (!path.contains(u'"') && path == path.trimmed())
        Expect(RunValueProgram(RunValueText(path)) == QString(path).replace(u'/', u'\\'),
               "the Run value does not give back the path", path);
    return 0;
}
