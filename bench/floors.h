#pragma once

#include <QString>

#include <string>
#include <vector>

namespace pastewren::bench {

// What listing a folder costs at the least: readdir, keep "*.txt" regular files, sort ignoring
// case, cut the extension.
std::vector<std::string> ListingFloor(const QString& folder);

// What reading a text file costs at the least: one read() of the whole file and a UTF-8 decode.
QString ReadingFloor(const QString& path);

} // namespace pastewren::bench
