#include "rules/namedentry.h"

#include <algorithm>
#include <tuple>

namespace pastewren {

namespace {

// The last part of a name: the file's own name within its group.
QStringView Leaf(QStringView name)
{
    return name.mid(name.lastIndexOf(u'/') + 1);
}

bool SameLetters(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The edit distance between two texts with letter case ignored, or more than `most` once it is
// known to be more: a name far from every other costs no more than its length.
int DistanceWithin(const QString& a, const QString& b, int most)
{
    if (std::abs(int(a.size()) - int(b.size())) > most)
        return most + 1;
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[std::size_t(j)] =
                std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + cost});
            diagonal = above;
            best = std::min(best, row[std::size_t(j)]);
        }
        if (best > most)
            return most + 1;
    }
    return row.back();
}

std::vector<int> Matching(const QStringList& names, QStringView asked)
{
    const bool wholePath = asked.contains(u'/');
    std::vector<int> matches;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (SameLetters(wholePath ? QStringView(names[i]) : Leaf(names[i]), asked))
            matches.push_back(int(i));
    }
    // Names that differ only in letter case are told apart by it.
    if (matches.size() > 1) {
        std::vector<int> exact;
        for (const int position : matches) {
            if ((wholePath ? QStringView(names[position]) : Leaf(names[position])) == asked)
                exact.push_back(position);
        }
        if (exact.size() == 1)
            return exact;
    }
    return matches;
}

QStringList Nearest(const QStringList& names, QStringView asked)
{
    const QString wanted = asked.toString().toCaseFolded();
    const QString wantedLeaf = Leaf(asked).toString().toCaseFolded();
    // A few typing mistakes in a name of some length; none in a short one, where any name would
    // be a few letters away.
    const int mostMistakes = std::min<int>(3, int(wantedLeaf.size()) / 4);
    // Kind (0: same name elsewhere, 1: begins with it, 2: contains it, 3: a few mistakes away),
    // then how far it is (the letters it has beyond those given, or the mistakes), then the
    // listing's order.
    std::vector<std::tuple<int, int, int>> found;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names[i].toCaseFolded();
        const QString leaf = Leaf(name).toString();
        if (leaf == wantedLeaf) {
            found.emplace_back(0, 0, int(i));
        } else if (leaf.startsWith(wantedLeaf)) {
            found.emplace_back(1, int(leaf.size() - wantedLeaf.size()), int(i));
        } else if (name.startsWith(wanted)) {
            found.emplace_back(1, int(name.size() - wanted.size()), int(i));
        } else if (leaf.contains(wantedLeaf)) {
            found.emplace_back(2, int(leaf.size() - wantedLeaf.size()), int(i));
        } else if (name.contains(wanted)) {
            found.emplace_back(2, int(name.size() - wanted.size()), int(i));
        } else if (mostMistakes > 0) {
            const int mistakes = DistanceWithin(leaf, wantedLeaf, mostMistakes);
            if (mistakes <= mostMistakes)
                found.emplace_back(3, mistakes, int(i));
        }
    }
    const std::size_t kept = std::min<std::size_t>(found.size(), kMostCandidates);
    std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(kept), found.end());
    QStringList candidates;
    for (std::size_t i = 0; i < kept; ++i)
        candidates << names[std::get<2>(found[i])];
    return candidates;
}

} // namespace

NamedEntry FindNamedEntry(const QStringList& names, const QString& asked)
{
    QStringView name = asked;
    std::vector<int> matches = Matching(names, name);
    if (matches.empty() && name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        name.chop(4);
        matches = Matching(names, name);
    }
    NamedEntry entry;
    if (matches.size() == 1 || name.isEmpty()) {
        entry.matches = std::move(matches);
        return entry;
    }
    if (matches.empty()) {
        entry.candidates = Nearest(names, name);
        return entry;
    }
    for (std::size_t i = 0; i < matches.size() && i < std::size_t(kMostCandidates); ++i)
        entry.candidates << names[matches[i]];
    entry.matches = std::move(matches);
    return entry;
}

} // namespace pastewren
