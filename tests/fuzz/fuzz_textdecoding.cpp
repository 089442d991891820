// The library's text files, as the text decoder reads them: any bytes decode without fault, and
// a text saved in each encoding Pastewren reads (UTF-8 with and without its mark, UTF-16 in
// either byte order with its mark) decodes to the very text that was saved.
#include "fuzzcheck.h"
#include "rules/textdecoding.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace pastewren;

namespace {

// The input's 16-bit units as a text; a lone surrogate, which no encoding can save, becomes
// U+FFFD.
QString TextOf(const std::uint8_t* data, std::size_t size)
{
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar unit : text) {
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

QString Decode(const QByteArray& bytes)
{
    return DecodeText(bytes, &DecodeWindows1252);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString any = Decode(bytes);
    // An 8-bit code page has a character for every byte.
    if (DetectEncoding(bytes) == TextEncoding::EightBit)
        FUZZ_EXPECT(any.size() == bytes.size());

    const QString text = TextOf(data, size);
    const QByteArray utf8 = text.toUtf8();
    FUZZ_EXPECT(Decode(QByteArray("\xEF\xBB\xBF") + utf8) == text);
    // Without a mark, a text whose first character is U+FEFF reads as if it had one.
    if (!text.startsWith(QChar(0xFEFF)))
        FUZZ_EXPECT(Decode(utf8) == text);
    FUZZ_EXPECT(Decode(Utf16(text, false)) == text);
    FUZZ_EXPECT(Decode(Utf16(text, true)) == text);
    return 0;
}
