// The beep after a Copy: Copy's whole handler with the desktop's sound, beside the same handler
// ringing the X bell. Both need a real X display and a sound server of their own; bench/process.sh
// runs them on its private desktop and sound server, never against the machine's own.
#include "libraryfixture.h"
#include "platform/qtplatform.h"
#include "window/frmPastewren.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>

#include <benchmark/benchmark.h>

using namespace pastewren;
using namespace pastewren::bench;

namespace {

// The real desktop, with the beep chosen by the benchmark.
class BeepPlatform final : public Platform {
public:
    explicit BeepPlatform(bool desktopSound) : m_desktopSound(desktopSound) {}

    void ClearClipboard() override { m_real.ClearClipboard(); }
    void SetClipboardText(const QString& text) override { m_real.SetClipboardText(text); }
    void AskClipboardText(std::function<void(const ClipboardAnswer&)> answer) override
    {
        m_real.AskClipboardText(std::move(answer));
    }
    void Beep() override
    {
        if (m_desktopSound)
            m_real.Beep();
        else
            QApplication::beep();
    }
    void KeepClipboardAfterExit() override {}
    bool StripLeavesFocusAlone() override { return m_real.StripLeavesFocusAlone(); }
    void PrepareStripWindow(QWidget* window) override { m_real.PrepareStripWindow(window); }
    void SetTopMost(QWidget* window, bool onTop) override { m_real.SetTopMost(window, onTop); }
    QList<ScreenArea> Screens() override { return m_real.Screens(); }
    void WatchWorkAreas(std::function<void()> changed) override
    {
        m_real.WatchWorkAreas(std::move(changed));
    }
    void BeginKeyboardPick(QWidget*) override {}
    void EndKeyboardPick() override {}
    // A benchmark sends no keys to the machine's windows.
    std::optional<PasteTarget> TypingWindow() override { return std::nullopt; }
    void PasteInto(const PasteTarget&, const QString&, std::function<void()> finished) override
    {
        if (finished)
            finished();
    }
    void ShowPopupMenu(QMenu*, QPointF) override {}
    MessageAnswer ShowMessage(QWidget*, const QString&, const QString&, MessageButtons,
                              MessageIcon) override
    {
        return MessageAnswer::No;
    }
    bool ShowDialog(QDialog*, QWidget*) override { return false; }
    bool ShiftHeld() override { return false; }
    void ShellExecute(const ShellRequest&) override {}
    void EditDocument(QWidget*, const QString&, std::function<void()>) override {}
    // The machine's own login programs are no business of a benchmark.
    std::shared_ptr<Autostart> StartAtLogin() override { return nullptr; }
    QString ProgramFolder() override { return m_real.ProgramFolder(); }
    QString CurrentDirectory() override { return m_real.CurrentDirectory(); }

private:
    QtPlatform m_real;
    bool m_desktopSound;
};

struct Strip {
    explicit Strip(bool desktopSound)
        : platform(desktopSound), root(LibraryWithFiles(10)), strip(platform, LibraryAt(root))
    {
        strip.Form_Load();
        strip.show();
        WaitForLibrary(strip);
    }
    BeepPlatform platform;
    QString root;
    frmPastewren strip;
};

// Lets the sound play out and the event loop deliver what the copy left, so that every copy
// starts from a quiet desktop.
void Settle()
{
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

bool OnX11(benchmark::State& state)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    state.SkipWithError("needs an X display (run by bench/process.sh)");
    return false;
}

// One timed copy per repetition, on a strip that has copied before (its sound server is open).
void CopyBeep(benchmark::State& state, bool desktopSound)
{
    if (!OnX11(state))
        return;
    Strip strip(desktopSound);
    strip.strip.cmdCopy_Click();
    Settle();
    for (auto _ : state)
        strip.strip.cmdCopy_Click();
    Settle();
}

void CopyWithSound(benchmark::State& state)
{
    CopyBeep(state, true);
}

void CopyWithXBell(benchmark::State& state)
{
    CopyBeep(state, false);
}

// The first copy of a strip that has not beeped before: the sound server is reached on the
// player's own thread, not in the handler.
void FirstCopyWithSound(benchmark::State& state)
{
    if (!OnX11(state))
        return;
    Strip strip(true);
    for (auto _ : state)
        strip.strip.cmdCopy_Click();
    Settle();
}

} // namespace

BENCHMARK(CopyWithSound)->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyWithXBell)->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstCopyWithSound)->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond);
