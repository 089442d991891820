// Windows: the system's ANSI code page.
#include "app/codepage.h"

#include <QStringDecoder>

namespace pastewren {

QString DecodeEightBit(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::System);
    return decoder.decode(bytes);
}

} // namespace pastewren
