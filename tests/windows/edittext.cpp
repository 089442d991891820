// edittext TITLE: prints, in UTF-8, the text of the edit control in the top-level window titled
// TITLE (Notepad's document), as the control holds it: line breaks as CR LF. It asks the control
// itself (WM_GETTEXT), so reading it neither types into the window nor touches the clipboard.
// Exit status 1 when there is no such window or edit control, 2 when it does not answer.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 1;
    const HWND window = FindWindowW(nullptr, argv[1]);
    const HWND edit = window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
    if (!edit)
        return 1;
    // A window that hangs gives no answer, rather than holding the test up.
    constexpr UINT kAnswerMs = 5000;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length))
        return 2;
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kAnswerMs, &copied))
        return 2;
    text.resize(copied);
    std::string utf8;
    if (!text.empty()) {
        const int textLength = static_cast<int>(text.size());
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, text.data(), textLength, nullptr, 0, nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text.data(), textLength, utf8.data(), size, nullptr,
                            nullptr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}
