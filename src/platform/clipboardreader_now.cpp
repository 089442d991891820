// Windows and macOS: the system keeps the clipboard, and its text is at hand at once.
#include "platform/clipboardreader.h"

#include "platform/nativeplatform.h"
#include "rules/libraryrules.h"

namespace pastewren::native {

struct ClipboardReader::Reading {};

ClipboardReader::ClipboardReader() = default;

ClipboardReader::~ClipboardReader() = default;

void ClipboardReader::Ask(std::function<void(const ClipboardAnswer&)> answer)
{
    QString text = ClipboardText();
    // Each character takes at least a byte of the file it would be saved as.
    if (text.size() > kLargestLibraryFile)
        return answer({ClipboardAnswer::Kind::TooLarge, QString()});
    answer({ClipboardAnswer::Kind::Text, std::move(text)});
}

} // namespace pastewren::native
