#pragma once

#include <QString>

namespace pastewren {

// A size in bytes as the user reads it: in the locale's own way, in binary units (KiB, MiB ...),
// a whole number of its unit without a fraction and any other size to one decimal ("128 MiB",
// "190.7 MiB").
QString DataSizeText(qint64 bytes);

} // namespace pastewren
