#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace pastewren {

enum class TextEncoding {
    Utf8WithBom,
    Utf16LittleEndian, // with its byte-order mark
    Utf16BigEndian,    // with its byte-order mark
    Utf8,
    EightBit, // none of the above: the system's 8-bit code page
};

// Decides how a file's bytes are to be read. Byte-order marks win; then bytes that are valid
// UTF-8; anything else was written in an 8-bit code page.
TextEncoding DetectEncoding(QByteArrayView bytes);

using EightBitDecoder = std::function<QString(QByteArrayView)>;

// Turns a file's bytes into its text: a byte-order mark is dropped, line breaks and every other
// character (NULs included) are kept as they are. Bytes that are neither UTF-16 with a mark nor
// valid UTF-8 go to the given 8-bit decoder.
QString DecodeText(QByteArrayView bytes, const EightBitDecoder& eightBit);

// The same for the first bytes of a longer file, cut anywhere: a character cut in two at the
// end (a UTF-8 sequence, a UTF-16 unit or pair) is left out rather than shown broken, and the
// bytes before it are read as they would be in the whole file.
QString DecodeTextBeginning(QByteArrayView bytes, const EightBitDecoder& eightBit);

// Windows-1252, the Western code page most such files come from. Its five unassigned bytes map
// to the C1 controls of the same value, so that no byte is lost.
QString DecodeWindows1252(QByteArrayView bytes);

} // namespace pastewren
