#include "rules/datasize.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace pastewren {

QString DataSizeText(qint64 bytes)
{
    // The unit QLocale chooses: the largest power of 1024 the size reaches.
    int power = 0;
    while (power < 6 && bytes >= (qint64(1) << (10 * (power + 1))))
        ++power;
    const qint64 unit = qint64(1) << (10 * power);
    if (bytes % unit == 0)
        return QLocale().formattedDataSize(bytes, 0);
    // The next tenth of the unit up, as a number of bytes that QLocale rounds to that tenth.
    // Unsigned: ten times a remainder of up to an exbibyte does not fit a signed number.
    const quint64 u = quint64(unit);
    const quint64 tenths = quint64(bytes) / u * 10 + (quint64(bytes) % u * 10 + u - 1) / u;
    const quint64 roundedUp = tenths / 10 * u + (tenths % 10 * u + 9) / 10;
    return QLocale().formattedDataSize(qint64(std::min<quint64>(roundedUp, quint64(LLONG_MAX))), 1);
}

} // namespace pastewren
