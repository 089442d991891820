/*
 * Builds the library's fixed paths and the rules that turn file names on disk into the names the
 * user sees, and back again. Names arrive as UTF-8 bytes: the byte overloads check them,
 * DisplayName strips the extension, ShownName and MenuCaption format a name for lists and menus,
 * and EntryPathCandidates goes back from a display name to every spelling of its file.
 * ListingOrder sorts the raw names with letter case ignored, and DisplayNamesInListingOrder
 * combines it with DisplayName.
 */
#include "rules/libraryrules.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace pastewren {

namespace {

// The length of ".txt", which both the byte check and DisplayName rely on being four bytes.
constexpr qsizetype kExtensionLength = 4;

// QDir::separator gives the platform's own separator, a backslash on Windows.
QString Join(const QString& folder, const QString& name)
{
    return folder + QDir::separator() + name;
}

} // namespace

QString TemplatesFolder(const QString& root)
{
    return Join(root, QStringLiteral("Templates"));
}

QString SnippetsFolder(const QString& root)
{
    return Join(root, QStringLiteral("Snippets"));
}

QStringList HelpFileCandidates(const QString& programFolder)
{
    const QString page = QStringLiteral("pastewren-help.html");
    // The order of the list is the order in which the help is looked for.
    QStringList candidates{Join(programFolder, QStringLiteral("Pastewren Help.hlp")),
                           Join(programFolder, page)};
#if defined(PASTEWREN_INSTALLED_HELP_FOLDER)
    // The documentation folder as seen from the program's own, so that a package installed
    // under another prefix finds it too.
    candidates << QDir::toNativeSeparators(
        QDir::cleanPath(QDir::fromNativeSeparators(programFolder) +
                        QStringLiteral("/" PASTEWREN_INSTALLED_HELP_FOLDER "/") + page));
#endif
    return candidates;
}

bool IsLibraryFileName(QStringView fileName)
{
    return fileName.endsWith(u".txt", Qt::CaseInsensitive);
}

bool NameMatches(QStringView fileName, QStringView prefix, QStringView suffix)
{
    // The length test keeps prefix and suffix from sharing characters: "ab" with prefix "ab" and
    // suffix "b" needs 3 characters, has 2, and so does not match.
    return fileName.size() >= prefix.size() + suffix.size() &&
           fileName.startsWith(prefix, Qt::CaseInsensitive) &&
           fileName.endsWith(suffix, Qt::CaseInsensitive);
}

bool IsLibraryFileName(QByteArrayView fileName)
{
    // A name shorter than four bytes cannot end with ".txt".
    if (fileName.size() < kExtensionLength)
        return false;
    const char* ext = fileName.data() + fileName.size() - kExtensionLength;
    // Or-ing with 0x20 maps only 'T' and 't' to 't' (and likewise for 'x'), so ".TxT" passes; the
    // dot is compared exactly.
    return ext[0] == '.' && (ext[1] | 0x20) == 't' && (ext[2] | 0x20) == 'x' &&
           (ext[3] | 0x20) == 't';
}

bool IsHiddenName(QByteArrayView name)
{
    // Also true for "." and "..".
    return name.startsWith('.');
}

QString ShownName(const QString& name)
{
    // A name with no separator is returned unchanged, without a copy.
    if (!IsInGroup(name))
        return name;
    QString shown = name;
    // "Support/EU/Refund" becomes "Support › EU › Refund".
    shown.replace(kGroupSeparator, QStringLiteral(" \u203A "));
    return shown;
}

bool IsInGroup(QStringView name)
{
    return name.contains(kGroupSeparator);
}

QString DisplayName(QByteArrayView utf8FileName)
{
    // The extension is four ASCII bytes, so cutting the bytes cuts the same four characters.
    return QString::fromUtf8(utf8FileName.chopped(kExtensionLength));
}

bool DisplayNameGivesFileName(QByteArrayView fileName)
{
    // Bytes that are not UTF-8 decode to replacement characters, which do not encode back to the
    // same bytes.
    return fileName.isValidUtf8();
}

QString MenuCaption(const QString& displayName)
{
    QString caption = displayName;
    // "Q&A" becomes "Q&&A", which the menu shows as "Q&A".
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return caption;
}

QStringList EntryPathCandidates(const QString& folder, const QString& displayName)
{
    // All eight letter-case combinations of "txt", the lower-case one first.
    static constexpr std::array<const char*, 8> kExtensions = {".txt", ".TXT", ".Txt", ".tXt",
                                                               ".txT", ".TXt", ".TxT", ".tXT"};
    const QString stem = Join(folder, displayName);
    QStringList paths;
    paths.reserve(kExtensions.size());
    for (const char* ext : kExtensions)
        paths.append(stem + QLatin1String(ext));
    return paths;
}

std::vector<std::size_t> ListingOrder(const std::vector<QByteArrayView>& fileNames)
{
    // Each name's case folding is written once, as UTF-8, into one block; sorting then compares
    // plain bytes (code point order), most pairs settled by their first eight bytes packed into
    // one number. Folding or decoding names on every comparison would cost more than reading
    // the folder.
    struct Key {
        quint64 prefix;
        qsizetype offset;
        qsizetype length;
        std::size_t index;
    };
    // Every folded name is appended here back to back; each key refers to its own bytes by offset
    // and length instead of holding a buffer of its own.
    QByteArray folded;
    std::vector<Key> keys;
    keys.reserve(fileNames.size());
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        const QByteArrayView name = fileNames[i];
        const qsizetype offset = folded.size();
        // A name of ASCII bytes alone folds by mapping A to Z only, with no detour through
        // QString; any other name goes through Unicode case folding.
        if (std::all_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            for (char c : name)
                folded.append(c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c);
        } else {
            folded.append(QString::fromUtf8(name).toCaseFolded().toUtf8());
        }
        keys.push_back({0, offset, folded.size() - offset, i});
    }
    for (Key& key : keys) {
        // The first eight folded bytes, big-endian and padded with zeros, so comparing the numbers
        // orders like comparing the bytes: "ab" gives 0x6162000000000000, below 0x6162630000000000
        // for "abc".
        for (qsizetype b = 0; b < 8; ++b) {
            const auto byte =
                b < key.length ? static_cast<unsigned char>(folded[key.offset + b]) : 0;
            key.prefix = (key.prefix << 8) | byte;
        }
    }
    const auto view = [&folded](const Key& key) {
        return std::string_view(folded.constData() + key.offset, std::size_t(key.length));
    };
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Equal prefixes fall back to all of the folded bytes.
        if (const int byFolded = view(a).compare(view(b)); byFolded != 0)
            return byFolded < 0;
        // Names equal once folded, such as "NOTES" and "Notes", are ordered by their raw bytes, so
        // "NOTES" comes first whatever order the folder gave them in.
        const QByteArrayView x = fileNames[a.index];
        const QByteArrayView y = fileNames[b.index];
        return std::string_view(x.data(), std::size_t(x.size())) <
               std::string_view(y.data(), std::size_t(y.size()));
    });

    std::vector<std::size_t> order;
    order.reserve(keys.size());
    // Positions rather than names, so the caller can keep its own data aligned with the order.
    for (const Key& key : keys)
        order.push_back(key.index);
    return order;
}

QStringList DisplayNamesInListingOrder(const std::vector<QByteArrayView>& fileNames)
{
    QStringList names;
    names.reserve(qsizetype(fileNames.size()));
    // Each name is decoded once, already in listing order.
    for (const std::size_t index : ListingOrder(fileNames))
        names.append(DisplayName(fileNames[index]));
    return names;
}

} // namespace pastewren
