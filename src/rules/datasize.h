#pragma once

#include <QString>

namespace pastewren {

// A size in bytes as the user reads it: in the locale's own way, in binary units (KiB, MiB ...),
// a whole number of its unit without a fraction ("128 MiB"), any other size to one decimal,
// rounded up ("128.1 MiB" for a byte over 128 MiB): a size is never shown smaller than it is, so
// a file just over a limit never reads as the limit itself.
QString DataSizeText(qint64 bytes);

} // namespace pastewren
