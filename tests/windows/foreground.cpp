// foreground: prints the title of the window Windows holds in the foreground, in UTF-8, as
// Windows itself has it (under Wine, not necessarily the X window with the focus). Exit status
// 1 when no window is in the foreground.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    const HWND foreground = GetForegroundWindow();
    if (!foreground)
        return 1;
    wchar_t title[512] = {};
    const int length = GetWindowTextW(foreground, title, 512);
    const int size = WideCharToMultiByte(CP_UTF8, 0, title, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, title, length, utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}
