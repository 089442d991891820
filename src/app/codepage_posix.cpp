// Linux and the BSDs: the locale's code page, through iconv.
#include "app/codepage_posix.h"
#include "app/codepage.h"

#include "rules/textdecoding.h"

#include <cerrno>
#include <cstddef>
#include <iconv.h>
#include <langinfo.h>

namespace pastewren {

namespace {

// The system's 8-bit code page when the locale has one; none for UTF-8 and plain ASCII locales.
QByteArray EightBitCodeset()
{
    const QByteArray codeset = nl_langinfo(CODESET);
    const QByteArray upper = codeset.toUpper();
    if (upper.isEmpty() || upper == "UTF-8" || upper == "UTF8" || upper == "ANSI_X3.4-1968" ||
        upper == "ASCII" || upper == "US-ASCII")
        return {};
    return codeset;
}

} // namespace

QString DecodeCodePage(const QByteArray& codeset, QByteArrayView bytes)
{
    iconv_t converter = iconv_open("UTF-16LE", codeset.constData());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return DecodeWindows1252(bytes);

    QString text(bytes.size(), Qt::Uninitialized); // an 8-bit page gives one unit per byte
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    char* out = reinterpret_cast<char*>(text.data());
    std::size_t outLeft = static_cast<std::size_t>(text.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG || outLeft < sizeof(char16_t))
            break;
        // A byte the code page does not define: keep it as the Latin-1 character of that value.
        *reinterpret_cast<char16_t*>(out) = static_cast<unsigned char>(*in);
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    text.truncate(static_cast<qsizetype>((reinterpret_cast<QChar*>(out) - text.data())));
    return text;
}

QString DecodeEightBit(QByteArrayView bytes)
{
    static const QByteArray codeset = EightBitCodeset();
    if (codeset.isEmpty())
        return DecodeWindows1252(bytes);
    return DecodeCodePage(codeset, bytes);
}

} // namespace pastewren
