#include "rules/textdecoding.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace pastewren {

namespace {

constexpr std::array<unsigned char, 3> kUtf8Bom = {0xEF, 0xBB, 0xBF};

bool StartsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char byte : prefix) {
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    }
    return true;
}

std::optional<TextEncoding> EncodingFromBom(QByteArrayView bytes)
{
    if (StartsWith(bytes, {kUtf8Bom[0], kUtf8Bom[1], kUtf8Bom[2]}))
        return TextEncoding::Utf8WithBom;
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return TextEncoding::Utf16LittleEndian;
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

// Decodes strictly; no value when the bytes are not valid UTF-8.
std::optional<QString> DecodeValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The mark decides; a broken sequence after it becomes a replacement character. The text's own
// first character may be U+FEFF too, which is kept: QString::fromUtf8 would drop it as a mark.
QString DecodeUtf8AfterBom(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString DecodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    // The mark is consumed by the decoder; an odd last byte becomes a replacement character.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// The encoding, and for UTF-8 without a mark the text already decoded while checking it.
struct Decision {
    TextEncoding encoding;
    std::optional<QString> utf8;
};

Decision Decide(QByteArrayView bytes)
{
    if (const auto marked = EncodingFromBom(bytes))
        return {*marked, std::nullopt};
    std::optional<QString> text = DecodeValidUtf8(bytes);
    const TextEncoding encoding = text ? TextEncoding::Utf8 : TextEncoding::EightBit;
    return {encoding, std::move(text)};
}

} // namespace

TextEncoding DetectEncoding(QByteArrayView bytes)
{
    return Decide(bytes).encoding;
}

QString DecodeText(QByteArrayView bytes, const EightBitDecoder& eightBit)
{
    Decision decision = Decide(bytes);
    switch (decision.encoding) {
    case TextEncoding::Utf8WithBom:
        return DecodeUtf8AfterBom(bytes.sliced(kUtf8Bom.size()));
    case TextEncoding::Utf16LittleEndian:
        return DecodeUtf16(bytes, QStringDecoder::Utf16LE);
    case TextEncoding::Utf16BigEndian:
        return DecodeUtf16(bytes, QStringDecoder::Utf16BE);
    case TextEncoding::Utf8:
        return *std::move(decision.utf8);
    case TextEncoding::EightBit:
        break;
    }
    return eightBit(bytes);
}

QString DecodeTextBeginning(QByteArrayView bytes, const EightBitDecoder& eightBit)
{
    switch (EncodingFromBom(bytes).value_or(TextEncoding::Utf8)) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        QString text = DecodeText(bytes.first(bytes.size() & ~qsizetype(1)), eightBit);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
        return text;
    }
    case TextEncoding::Utf8WithBom:
    case TextEncoding::Utf8:
    case TextEncoding::EightBit:
        break;
    }
    // A UTF-8 sequence cut at the end: its lead byte, and fewer of its bytes than it announces.
    qsizetype cut = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: the lead is further back
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            cut = bytes.size() - back;
        break;
    }
    // Left out only where what comes before it reads as UTF-8; in an 8-bit text, those bytes are
    // characters of their own.
    if (cut < bytes.size() && DetectEncoding(bytes.first(cut)) != TextEncoding::EightBit)
        return DecodeText(bytes.first(cut), eightBit);
    return DecodeText(bytes, eightBit);
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    // 0x80 to 0x9F are the only bytes that differ from Latin-1.
    static constexpr std::array<char16_t, 32> kHighControls = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

} // namespace pastewren
