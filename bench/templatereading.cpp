// Reading a template: ReadWholeText, and choosing a template in the list until its text is
// shown, beside one read() and a UTF-8 decode.
#include "app/libraryfiles.h"
#include "floors.h"
#include "libraryfixture.h"
#include "quietplatform.h"
#include "rules/libraryrules.h"
#include "window/frmPastewren.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace pastewren;
using namespace pastewren::bench;

namespace {

// With it, the arguments 1, 10 and 100 make files of 1,048,576, 10,485,760 and 104,857,600 bytes.
constexpr qsizetype kMegabyte = 1024 * 1024;

void ReadingFloor(benchmark::State& state)
{
    const QString path = TextFileOfSize(state.range(0) * kMegabyte);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::ReadingFloor(path));
}

void ReadTemplate(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(TextFileOfSize(state.range(0) * kMegabyte));
    for (auto _ : state) {
        // A fresh progress for each read, so no iteration starts from the last one's state.
        ReadProgress progress;
        benchmark::DoNotOptimize(ReadWholeText(path, kLargestLibraryFile, progress));
    }
}

// The big template is the second of two; each iteration chooses it while the first is shown.
void ChooseTemplate(benchmark::State& state)
{
    const QString big = TextFileOfSize(state.range(0) * kMegabyte);
    // The library sits beside the big file in the scratch folder and its b.txt is a link to that
    // file, so a 100 MiB template is not written twice; the old link is removed first because
    // QFile::link fails where the name exists.
    const QString root =
        QFileInfo(big).absolutePath() + QStringLiteral("/choose-%1").arg(state.range(0));
    QDir().mkpath(root + QStringLiteral("/Templates"));
    QFile::remove(root + QStringLiteral("/Templates/b.txt"));
    QFile::link(big, root + QStringLiteral("/Templates/b.txt"));
    QFile small(root + QStringLiteral("/Templates/a.txt"));
    small.open(QIODevice::WriteOnly);
    small.write("small");
    small.close();

    QuietPlatform platform;
    frmPastewren strip(platform, LibraryAt(root));
    strip.Form_Load();
    strip.show();
    WaitForLibrary(strip);
    auto* chooser = strip.findChild<TemplateChooser*>(QStringLiteral("cmbSelectionList"));
    auto* text = strip.findChild<TemplateTextField*>(QStringLiteral("txtComboText"));
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, the small template is chosen and shown first, so the timed part is only the
        // change to the big one, its read and an immediate repaint of the field.
        chooser->setCurrentIndex(0);
        WaitForLibrary(strip);
        state.ResumeTiming();
        chooser->setCurrentIndex(1);
        WaitForLibrary(strip);
        text->repaint();
    }
    // The text is counted in characters, fewer than the file's bytes where letters are accented,
    // so only half the size is asked: 10 MiB needs 5,242,880.
    if (text->FullText().size() < state.range(0) * kMegabyte / 2)
        state.SkipWithError("the big template was not loaded");
}

} // namespace

BENCHMARK(ReadingFloor)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTemplate)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseTemplate)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
