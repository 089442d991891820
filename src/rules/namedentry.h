#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Finding the one library file that `pastewren --copy NAME` means. A listing's names are paths
// relative to the folder, '/' between a group and what is in it ("Support/EU/Refund"), without
// ".txt"; a name at the top has no '/'.
namespace pastewren {

struct NamedEntry {
    // The positions in the listing that the name matches: one when it names a single file.
    std::vector<int> matches;
    // The names the user may have meant, nearest first, at most kMostCandidates: the matches
    // when there are several, the nearest names when there is none; empty when one matched.
    QStringList candidates;
};

inline constexpr int kMostCandidates = 3;

// A name with a '/' is the whole path, a bare name the last part of any path, so a template in a
// group is found by its own name as long as no other has it. Letter case does not count, unless
// it tells apart names that differ in nothing else (two files "notes" and "Notes"). A trailing
// ".txt", as a file manager shows the name, is no part of it.
//
// Where nothing matches, the candidates are, in this order: the same name in other groups, names
// that begin with it, names that contain it, then names a few typing mistakes away.
NamedEntry FindNamedEntry(const QStringList& names, const QString& asked);

} // namespace pastewren
