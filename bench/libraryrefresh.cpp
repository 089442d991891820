// Listing the library: the template list as it is refreshed when the user opens it (also with
// its templates in groups), and the snippet menu as it is rebuilt at every right press, beside
// plain readdir and sort.
#include "floors.h"
#include "libraryfixture.h"
#include "quietplatform.h"
#include "window/frmPastewren.h"

#include <benchmark/benchmark.h>

using namespace pastewren;
using namespace pastewren::bench;

namespace {

void ListingFloor(benchmark::State& state)
{
    const QString templates = LibraryWithFiles(int(state.range(0))) + QStringLiteral("/Templates");
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::ListingFloor(templates));
}

void TemplateRefresh(benchmark::State& state)
{
    const QString root = LibraryWithFiles(int(state.range(0)));
    QuietPlatform platform;
    frmPastewren strip(platform, LibraryAt(root));
    strip.Form_Load();
    WaitForLibrary(strip);
    for (auto _ : state) {
        strip.RefreshTemplateList();
        WaitForLibrary(strip);
    }
}

// The same count of templates in 1,000 groups: a folder listed for each.
void TemplateRefreshInGroups(benchmark::State& state)
{
    const QString root = LibraryWithFilesInGroups(int(state.range(0)), 1000);
    QuietPlatform platform;
    frmPastewren strip(platform, LibraryAt(root));
    strip.Form_Load();
    WaitForLibrary(strip);
    for (auto _ : state) {
        strip.RefreshTemplateList();
        WaitForLibrary(strip);
    }
}

void SnippetMenuRebuild(benchmark::State& state)
{
    const QString root = LibraryWithFiles(int(state.range(0)));
    QuietPlatform platform;
    frmPastewren strip(platform, LibraryAt(root));
    const PointerAt at{{600, 100}, {645, 145}};
    strip.Form_Load();
    WaitForLibrary(strip);
    for (auto _ : state) {
        strip.Form_MouseDown(Qt::RightButton, at);
        WaitForLibrary(strip);
    }
}

} // namespace

BENCHMARK(ListingFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TemplateRefresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TemplateRefreshInGroups)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SnippetMenuRebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
