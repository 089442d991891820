/*
 * Checks that the settings-block reader finds the sound theme name in well-formed blocks of either
 * byte order, and finds nothing in blocks that are cut short, mislabelled or give a value length
 * longer than the block. Block writes a 12-byte header and then appends settings one by one,
 * rewriting the header's setting count after each. soundTheme looks every row up through Find, and
 * an empty expected array means not found.
 */
#include "platform/x11/xsettings.h"

#include <QByteArray>
#include <QTest>

using namespace pastewren::native;

namespace {

// Builds a settings block as a settings daemon publishes it, in either byte order.
class Block {
public:
    // The header is the byte-order byte (1 for big-endian, 0 for little), three zero bytes, the
    // serial, and then the count at offset 8, which stays zero until Counted writes it.
    explicit Block(bool bigEndian) : m_big(bigEndian)
    {
        m_data.append(char(bigEndian ? 1 : 0));
        m_data.append(3, '\0');
        Card32(7); // serial
        // Remembers where the count sits so that Counted can overwrite those four bytes after each
        // setting is added.
        m_countAt = m_data.size();
        Card32(0);
    }
    Block& String(const QByteArray& name, const QByteArray& value)
    {
        Head(1, name);
        Card32(quint32(value.size()));
        Padded(value);
        return Counted();
    }
    Block& Integer(const QByteArray& name, quint32 value)
    {
        Head(0, name);
        Card32(value);
        return Counted();
    }
    Block& Color(const QByteArray& name)
    {
        Head(2, name);
        m_data.append(8, '\x11');
        return Counted();
    }
    QByteArray data() const { return m_data; }

private:
    void Head(char type, const QByteArray& name)
    {
        m_data.append(type);
        m_data.append('\0');
        Card16(quint16(name.size()));
        Padded(name);
        Card32(1); // last change
    }
    // The count is rewritten in the block's own byte order: after the third setting a big-endian
    // block reads 00 00 00 03 and a little-endian one reads 03 00 00 00.
    Block& Counted()
    {
        ++m_count;
        QByteArray count;
        for (int i = 0; i < 4; ++i)
            count.append(char(m_count >> (8 * (m_big ? 3 - i : i))));
        m_data.replace(m_countAt, 4, count);
        return *this;
    }
    void Card16(quint16 v)
    {
        for (int i = 0; i < 2; ++i)
            m_data.append(char(v >> (8 * (m_big ? 1 - i : i))));
    }
    void Card32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            m_data.append(char(v >> (8 * (m_big ? 3 - i : i))));
    }
    // Pads to a multiple of four: an 18-byte name gets (4 - 2) % 4 = 2 zero bytes, and a 4-byte
    // text gets (4 - 0) % 4 = 0.
    void Padded(const QByteArray& text)
    {
        m_data.append(text);
        m_data.append((4 - text.size() % 4) % 4, '\0');
    }

    bool m_big;
    QByteArray m_data;
    qsizetype m_countAt = 0;
    quint32 m_count = 0;
};

std::string Find(const QByteArray& block, const char* name)
{
    return FindXSettingsString(reinterpret_cast<const std::uint8_t*>(block.constData()),
                               std::size_t(block.size()), name);
}

} // namespace

class TestXSettings : public QObject {
    Q_OBJECT
private slots:
    void soundTheme_data();
    void soundTheme();
};

void TestXSettings::soundTheme_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray name = "Net/SoundThemeName";
    QTest::newRow("alone, little-endian")
        << Block(false).String(name, "ocean").data() << QByteArray("ocean");
    QTest::newRow("alone, big-endian")
        << Block(true).String(name, "ocean").data() << QByteArray("ocean");
    QTest::newRow("after integers, colours and other strings")
        << Block(false)
               .Integer("Net/EnableEventSounds", 1)
               .Color("Gtk/Colour")
               .String("Net/ThemeName", "Adwaita")
               .String(name, "freedesktop")
               .Integer("Xft/DPI", 98304)
               .data()
        << QByteArray("freedesktop");
    QTest::newRow("a name of a length that needs no padding")
        << Block(true).String(name, "abcd").data() << QByteArray("abcd");
    QTest::newRow("not published")
        << Block(false).String("Net/ThemeName", "Adwaita").data() << QByteArray();
    QTest::newRow("a longer name that starts the same")
        << Block(false).String(name + "X", "wrong").data() << QByteArray();
    QTest::newRow("no settings at all") << Block(false).data() << QByteArray();
    QTest::newRow("empty block") << QByteArray() << QByteArray();
    // A first byte of 2 is neither order, so even a complete setting must not be found.
    QTest::newRow("unknown byte order")
        << QByteArray(Block(false).String(name, "ocean").data()).replace(0, 1, "\x02")
        << QByteArray();

    // Cut short anywhere, a block yields nothing rather than bytes from beyond its end.
    const QByteArray whole = Block(false).Integer("Xft/DPI", 1).String(name, "ocean").data();
    // In this 72-byte block the integer setting spans bytes 12 to 31 and the string setting spans
    // 32 to 71. Cuts 3 and 11 fall in the header, 14 in the first setting's head, 30 in the
    // integer value, 40 and 45 in the second name, and 71 drops only the value's last padding
    // byte.
    for (const int cut : {3, 11, 14, 30, 40, 45, int(whole.size()) - 1})
        QTest::addRow("cut at byte %d", cut) << whole.left(cut) << QByteArray();
    // A value length that claims more than the block holds.
    QByteArray lying = Block(false).String(name, "ocean").data();
    // Offset 40 is 12 header bytes, plus 4 of type, pad and name length, plus 20 of padded name,
    // plus 4 of change serial. It is the low byte of the little-endian value length, so the length
    // goes from 5 to 255 while only 8 value bytes follow.
    lying[12 + 4 + 20 + 4] = char(0xff);
    QTest::newRow("value length past the end") << lying << QByteArray();
}

void TestXSettings::soundTheme()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, expected);
    // The std::string result becomes a byte array, so an absent setting compares equal to an empty
    // expected array.
    QCOMPARE(QByteArray::fromStdString(Find(block, "Net/SoundThemeName")), expected);
}

QTEST_APPLESS_MAIN(TestXSettings)
#include "tst_xsettings.moc"
