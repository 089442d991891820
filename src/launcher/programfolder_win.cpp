// Windows: the program's module file, in its long form.
#include "launcher/programfolder.h"

#include "system/widetext_win.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace pastewren {

std::string ThisProgramFolder()
{
    std::wstring file(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()));
        if (length == 0)
            return {};
        if (length < file.size()) {
            file.resize(length);
            break;
        }
        file.resize(file.size() * 2);
    }
    // The long form of every name in it: the folder may be reached by its short one too.
    const DWORD size = GetLongPathNameW(file.c_str(), nullptr, 0);
    if (size > 0) {
        std::wstring longFile(size, L'\0');
        const DWORD length = GetLongPathNameW(file.c_str(), longFile.data(), size);
        if (length > 0 && length < size) {
            longFile.resize(length);
            file = longFile;
        }
    }
    std::replace(file.begin(), file.end(), L'\\', L'/');
    return windows::Utf8(file.substr(0, file.rfind(L'/')));
}

} // namespace pastewren
