#include "rules/libraryrules.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace pastewren {

namespace {

constexpr qsizetype kExtensionLength = 4;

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

QString HelpFilePath(const QString& programFolder)
{
    return Join(programFolder, QStringLiteral("Pastewren Help.hlp"));
}

bool IsLibraryFileName(QStringView fileName)
{
    return fileName.endsWith(u".txt", Qt::CaseInsensitive);
}

bool IsLibraryFileName(QByteArrayView fileName)
{
    if (fileName.size() < kExtensionLength)
        return false;
    const char* ext = fileName.data() + fileName.size() - kExtensionLength;
    return ext[0] == '.' && (ext[1] | 0x20) == 't' && (ext[2] | 0x20) == 'x' &&
           (ext[3] | 0x20) == 't';
}

QString DisplayName(const QString& fileName)
{
    return fileName.chopped(kExtensionLength);
}

QString MenuCaption(const QString& displayName)
{
    QString caption = displayName;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return caption;
}

QString EntryPath(const QString& folder, const QString& displayName)
{
    return Join(folder, displayName) + QStringLiteral(".txt");
}

QStringList EntryPathCandidates(const QString& folder, const QString& displayName)
{
    static constexpr std::array<const char*, 8> kExtensions = {".txt", ".TXT", ".Txt", ".tXt",
                                                               ".txT", ".TXt", ".TxT", ".tXT"};
    const QString stem = Join(folder, displayName);
    QStringList paths;
    paths.reserve(kExtensions.size());
    for (const char* ext : kExtensions)
        paths.append(stem + QLatin1String(ext));
    return paths;
}

void SortLibraryFileNames(QStringList& fileNames)
{
    // Folding each name once and sorting on the folded keys keeps large folders cheap: a
    // case-insensitive comparison per pair would fold the same names over and over.
    std::vector<QString> keys;
    keys.reserve(fileNames.size());
    for (const QString& name : fileNames)
        keys.push_back(name.toCaseFolded());

    std::vector<qsizetype> order(fileNames.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (const int byKey = keys[a].compare(keys[b]); byKey != 0)
            return byKey < 0;
        return fileNames[a] < fileNames[b];
    });

    QStringList sorted;
    sorted.reserve(fileNames.size());
    for (qsizetype i : order)
        sorted.append(std::move(fileNames[i]));
    fileNames = std::move(sorted);
}

} // namespace pastewren
