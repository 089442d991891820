// Windows: the program's module file, in its long form.
#include "launcher/programfolder.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace pastewren {

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(std::size_t(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

} // namespace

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
    return Utf8(file.substr(0, file.rfind(L'/')));
}

} // namespace pastewren
