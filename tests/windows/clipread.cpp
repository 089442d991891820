// clipread: prints the Windows clipboard's text in UTF-8, exactly as a Windows program that
// pastes it gets it (CF_UNICODETEXT up to its terminating zero). Exit status 1 when the
// clipboard holds no text, 2 when it cannot be opened.
//
// Wine hands text to X with every CR LF turned into LF, so xclip alone cannot show the line
// breaks a Windows program receives; this reads them on the Windows side of the clipboard.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

int main()
{
    // Another program may hold the clipboard open for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 50 && !opened; ++attempt) {
        opened = OpenClipboard(nullptr) != 0;
        if (!opened)
            Sleep(20);
    }
    if (!opened)
        return 2;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) {
        CloseClipboard();
        return 1;
    }
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    std::string utf8;
    if (text) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (size > 1) {
            utf8.resize(static_cast<std::size_t>(size));
            WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
            utf8.pop_back(); // the terminating zero
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}
