// Finding a template by typing: one character typed into the open list of a large library, until
// the list shows the names that match, drawn.
#include "libraryfixture.h"
#include "quietplatform.h"
#include "window/frmPastewren.h"
#include "window/templatechooser.h"
#include "window/templatelistpopup.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

using namespace pastewren;
using namespace pastewren::bench;

namespace {

struct OpenList {
    explicit OpenList(int count) : root(LibraryWithFiles(count)), strip(platform, LibraryAt(root))
    {
        strip.Form_Load();
        strip.show();
        WaitForLibrary(strip);
        auto* chooser = strip.findChild<TemplateChooser*>(QStringLiteral("cmbSelectionList"));
        chooser->showPopup();
        WaitForLibrary(strip);
        list = chooser->List();
    }

    // Types one character and waits until the list has been drawn with what it matches.
    void Type(QChar c)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(list->txtFind, &press);
        list->lstTemplates->viewport()->repaint();
    }

    void Clear()
    {
        list->txtFind->clear();
        list->lstTemplates->viewport()->repaint();
    }

    QuietPlatform platform;
    QString root;
    frmPastewren strip;
    TemplateListPopup* list = nullptr;
};

// The first character typed after the list opened with a fresh listing.
void TypeFirstCharacter(benchmark::State& state)
{
    OpenList open(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        open.Clear();
        open.strip.RefreshTemplateList();
        WaitForLibrary(open.strip);
        state.ResumeTiming();
        open.Type(u'7');
    }
}

// A further character, narrowing what the first one matched.
void TypeNextCharacter(benchmark::State& state)
{
    OpenList open(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        open.Clear();
        open.Type(u'7');
        state.ResumeTiming();
        open.Type(u'3');
    }
}

} // namespace

BENCHMARK(TypeFirstCharacter)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeNextCharacter)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
