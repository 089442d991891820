// macOS: the system has no 8-bit code page of its own.
#include "app/codepage.h"

#include "rules/textdecoding.h"

namespace pastewren {

QString DecodeEightBit(QByteArrayView bytes)
{
    return DecodeWindows1252(bytes);
}

} // namespace pastewren
