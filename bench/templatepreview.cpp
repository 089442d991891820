// The preview under the open list: from an arrow key that highlights a template until the preview
// shows that template's beginning, drawn; beside the list's own redraw after the same highlight.
#include "libraryfixture.h"
#include "quietplatform.h"
#include "window/frmPastewren.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

#include <functional>

using namespace pastewren;
using namespace pastewren::bench;

namespace {

constexpr qsizetype kKilobyte = 1024;

// Notes whether a widget has been painted since it was last asked, and what a label showed then.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }

    void Forget()
    {
        painted = false;
        paintedText.clear();
    }

    bool painted = false;
    QString paintedText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            painted = true;
            if (const auto* label = qobject_cast<QLabel*>(m_widget))
                paintedText = label->text();
        }
        return false;
    }

private:
    QWidget* m_widget;
};

// Two templates, "a" of one short line and "b" of the size measured; the list open on "a".
struct OpenList {
    explicit OpenList(qsizetype bytes)
        : root(LibraryOf(bytes)), strip(platform, LibraryAt(root)),
          chooser(strip.findChild<TemplateChooser*>(QStringLiteral("cmbSelectionList")))
    {
        strip.Form_Load();
        strip.show();
        WaitForLibrary(strip);
        chooser->showPopup();
        WaitForLibrary(strip);
        list = chooser->List();
    }

    static QString LibraryOf(qsizetype bytes)
    {
        const QString text = LargeTextFile(bytes);
        const QString root =
            QFileInfo(text).absolutePath() + QStringLiteral("/preview-%1").arg(bytes);
        const QString templates = root + QStringLiteral("/Templates");
        QDir().mkpath(templates);
        QFile::remove(templates + QStringLiteral("/b.txt"));
        QFile::link(text, templates + QStringLiteral("/b.txt"));
        QFile small(templates + QStringLiteral("/a.txt"));
        if (!small.open(QIODevice::WriteOnly) || small.write("Short note\n") != 11)
            qFatal("cannot write %s", qPrintable(small.fileName()));
        return root;
    }

    // An arrow key in the find field, as the user moves the highlight.
    void Press(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(list->txtFind, &press);
    }

    // Runs the event loop until the condition holds; false if it did not within ten seconds.
    static bool RunUntil(const std::function<bool()>& done)
    {
        const QDeadlineTimer deadline(10000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        return true;
    }

    // Back on "a", its preview drawn and nothing left to read, untimed.
    bool HighlightFirst(PaintWatch& preview)
    {
        preview.Forget();
        Press(Qt::Key_Up);
        const bool shown = RunUntil([&] { return preview.paintedText.startsWith(u"Short"); });
        WaitForLibrary(strip);
        return shown;
    }

    // Untimed: back on "a", then `watched` forgets its paints; the timing goes on from there.
    // False, with the error told, where "a" was not drawn.
    bool StartOnFirst(benchmark::State& state, PaintWatch& preview, PaintWatch& watched)
    {
        state.PauseTiming();
        const bool shown = HighlightFirst(preview);
        watched.Forget();
        state.ResumeTiming();
        if (!shown)
            state.SkipWithError("the first template's preview was not drawn");
        return shown;
    }

    QuietPlatform platform;
    QString root;
    frmPastewren strip;
    TemplateChooser* chooser;
    TemplateListPopup* list = nullptr;
};

// From the arrow key onto "b" until the preview has been drawn with its beginning.
void PreviewHighlighted(benchmark::State& state)
{
    OpenList open(state.range(0) * kKilobyte);
    PaintWatch preview(open.list->lblPreview);
    for (auto _ : state) {
        if (!open.StartOnFirst(state, preview, preview))
            break;
        open.Press(Qt::Key_Down);
        if (!OpenList::RunUntil([&] { return preview.paintedText.startsWith(u"Dear"); })) {
            state.SkipWithError("the preview was not drawn");
            break;
        }
    }
}

// The floor: the same key until the list itself has been drawn with the new highlight.
void HighlightRedraw(benchmark::State& state)
{
    OpenList open(state.range(0) * kKilobyte);
    PaintWatch preview(open.list->lblPreview);
    PaintWatch names(open.list->lstTemplates->viewport());
    for (auto _ : state) {
        if (!open.StartOnFirst(state, preview, names))
            break;
        open.Press(Qt::Key_Down);
        if (!OpenList::RunUntil([&] { return names.painted; })) {
            state.SkipWithError("the list was not drawn");
            break;
        }
    }
    if (open.list->HighlightedRow() != 1)
        state.SkipWithError("the arrow key did not move the highlight");
}

} // namespace

// 1 KB, and 128 MiB: the largest template the library reads.
BENCHMARK(PreviewHighlighted)->Arg(1)->Arg(128 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(HighlightRedraw)->Arg(1)->Arg(128 * 1024)->Unit(benchmark::kMillisecond);
