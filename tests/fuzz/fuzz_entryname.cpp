// The names of new templates and snippets, as the user types them or a clipboard's text suggests
// them: any text is checked without fault, and what a text suggests is a name the check takes,
// of at most the longest suggested length, that stays as it is when suggested again.
#include "fuzzcheck.h"
#include "rules/entryname.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace pastewren;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Any 16-bit units, lone surrogates and NULs included, as a clipboard may hold them.
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    const EntryNameProblem problem = CheckEntryName(text);
    if (problem == EntryNameProblem::None)
        FUZZ_EXPECT(!text.isEmpty() && text.toUtf8().size() + 4 <= 255);

    const QString name = SuggestEntryName(text);
    if (!name.isEmpty()) {
        FUZZ_EXPECT(CheckEntryName(name) == EntryNameProblem::None);
        FUZZ_EXPECT(name.toUcs4().size() <= kLongestSuggestedName);
        FUZZ_EXPECT(SuggestEntryName(name) == name);
    }
    return 0;
}
