// Windows: the command line in UTF-16, split as the C runtime splits it.
#include "launcher/arguments.h"

#include <algorithm>

#include <windows.h>

#include <shellapi.h>

namespace pastewren::native {

namespace {

std::string Utf8(const wchar_t* wide)
{
    // With -1 the count includes the terminating null, so 1 means an empty string and 0 a failure;
    // both give empty.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string text(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    // The second call writes the null as well; this drops it.
    text.resize(std::size_t(size - 1));
    return text;
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Without the UTF-16 split, it falls back to main()'s ANSI arguments, skipping the program
    // name as the POSIX version does.
    if (!wide)
        return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

} // namespace pastewren::native
