#pragma once

#include "fakeplatform.h"

#include "app/libraryaccess.h"
#include "window/frmPastewren.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

namespace pastewren {
class TemplateList;
}

namespace pastewren::testing {

// A program folder of its own, a recording platform, and the strip built on them.
class StripFixture {
public:
    StripFixture();
    ~StripFixture();

    QString ProgramFolder() const { return m_folder.path(); }
    QString TemplatesFolder() const;
    QString SnippetsFolder() const;

    // Writes a file under the program folder ("Templates/a.txt"), making its folder as needed.
    QString Write(const QString& relativePath, const QByteArray& content) const;
    // Writes a file of a folder under the program folder by the name's own bytes, which need not
    // be UTF-8 (Linux file systems take any bytes but '/' and NUL).
    void WriteNamed(const QString& folder, const QByteArray& fileName,
                    const QByteArray& content) const;

    // Builds the strip and runs its Load, then waits until the library has answered it;
    // Show() also shows it, which activates it.
    frmPastewren& Load();
    frmPastewren& Show();
    // Builds the strip on a library of the test's own and runs its Load, without waiting for
    // the library: the strip appears whatever its folders do.
    frmPastewren& Start(std::shared_ptr<LibraryAccess> library, std::chrono::milliseconds patience);

    // Waits until the library, and starting at login, have answered everything the strip asked
    // of them, and the strip has acted on the answers. False, with a test failure, when that takes
    // too long.
    bool Settle();

    frmPastewren& Strip() { return *m_strip; }
    // Destroys the strip, as the program does when it ends.
    void Unload() { m_strip.reset(); }

    FakePlatform platform;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<frmPastewren> m_strip;
};

// What the tests see inside the strip: its controls, and its frame's state.
struct StripInside {
    static const StripControls& Controls(const frmPastewren& strip) { return strip.ui; }
    static const StripFrame& FrameState(const frmPastewren& strip) { return strip.m_frame; }
};

inline const StripControls& Controls(const frmPastewren& strip)
{
    return StripInside::Controls(strip);
}

inline const StripFrame& FrameState(const frmPastewren& strip)
{
    return StripInside::FrameState(strip);
}

// The lines of the template list as it shows open: what it says, if anything, then the names.
QStringList ListLines(const TemplateList& list);

// A mouse event's place, given in the strip's own twips and in the virtual desktop's.
PointerAt PointerAtTwips(double x, double y, QPointF windowOrigin);

// Rows of ways a library file stops being readable after it was listed ("spoil", QString),
// carried out by Spoil(): deleted, or replaced by a folder, a FIFO or a link to itself.
void AddSpoiledFileRows();
// Returns false, with a test failure, when the file could not be spoiled.
bool Spoil(const QString& path, const QString& how);

// A file's text as the library reads it, at the real size limit; no value when it is not read.
std::optional<QString> ReadFileText(const QString& path);

// Rows of library file contents ("content", QByteArray) and the text that must reach the
// clipboard from them ("copied", QString): the same for templates and snippets.
void AddFileContentRows();

} // namespace pastewren::testing
