#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pastewren {

// Decodes bytes in the named code page (as iconv names it); a byte the code page does not
// define keeps its Latin-1 value, and an unknown code page reads as Windows-1252.
QString DecodeCodePage(const QByteArray& codeset, QByteArrayView bytes);

} // namespace pastewren
