#pragma once

#include <QByteArrayView>
#include <QString>

namespace pastewren {

// Decodes bytes in this system's 8-bit code page; Windows-1252 where the system has none. One
// file per system implements it.
QString DecodeEightBit(QByteArrayView bytes);

} // namespace pastewren
