#include "rules/datasize.h"

#include <QLocale>

namespace pastewren {

QString DataSizeText(qint64 bytes)
{
    // The unit QLocale chooses: the largest power of 1024 the size reaches.
    int power = 0;
    while (power < 6 && bytes >= (qint64(1) << (10 * (power + 1))))
        ++power;
    const bool whole = bytes % (qint64(1) << (10 * power)) == 0;
    return QLocale().formattedDataSize(bytes, whole ? 0 : 1);
}

} // namespace pastewren
