#include "rules/datasize.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace pastewren {

namespace {

// The units, each with its number, in the user's language: QLocale gives the Latin "MiB" in
// every language, where Russian writes "МиБ" and French "Mio".
constexpr std::array<const char*, 7> kUnits{
    QT_TRANSLATE_NOOP("DataSize", "%1 bytes"), QT_TRANSLATE_NOOP("DataSize", "%1 KiB"),
    QT_TRANSLATE_NOOP("DataSize", "%1 MiB"),   QT_TRANSLATE_NOOP("DataSize", "%1 GiB"),
    QT_TRANSLATE_NOOP("DataSize", "%1 TiB"),   QT_TRANSLATE_NOOP("DataSize", "%1 PiB"),
    QT_TRANSLATE_NOOP("DataSize", "%1 EiB")};

} // namespace

QString DataSizeText(qint64 bytes)
{
    // The largest power of 1024 the size reaches.
    int power = 0;
    while (power < 6 && bytes >= (qint64(1) << (10 * (power + 1))))
        ++power;
    const quint64 unit = quint64(1) << (10 * power);
    const QLocale locale;
    QString number;
    if (quint64(bytes) % unit == 0) {
        number = locale.toString(bytes / qint64(unit));
    } else {
        // The next tenth of the unit up. Unsigned: ten times a remainder of up to an exbibyte
        // does not fit a signed number.
        const quint64 tenths =
            quint64(bytes) / unit * 10 + (quint64(bytes) % unit * 10 + unit - 1) / unit;
        number = locale.toString(double(tenths) / 10, 'f', 1);
    }
    return QCoreApplication::translate("DataSize", kUnits[std::size_t(power)]).arg(number);
}

} // namespace pastewren
