#pragma once

#include "app/libraryreader.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace pastewren {

// One template or snippet copied by its name (`pastewren --copy NAME`): lists its folder afresh,
// finds the one file the name means (FindNamedEntry) and reads it, the way the strip reads what
// it copies. It reads with a reader of its own, so that the strip's list, its chosen template and
// its reads go on as they were.
class NamedCopy final : public QObject {
    Q_OBJECT
public:
    NamedCopy(std::unique_ptr<LibraryReader> library, LibraryReader::Folder folder, QString name,
              QObject* parent = nullptr);

    // Starts the search: copyReady() with the text, or notCopied() with one line that says why,
    // once and only once.
    void Start();

    // What notCopied() says.
    static QString NoSuchNameText(LibraryReader::Folder folder, const QString& name,
                                  const QStringList& nearest);
    static QString AmbiguousText(LibraryReader::Folder folder, const QString& name, int count,
                                 const QStringList& some);
    static QString NotAnsweringText(LibraryReader::Folder folder);
    static QString TooLargeText(const QString& name, qint64 size, qint64 largest);
    static QString UnreadableText(const QString& name);

signals:
    void copyReady(const QString& text);
    void notCopied(const QString& why);

private:
    void OnListed(LibraryReader::Folder folder, const QStringList& names);
    void Finish(const QString& why);

    std::unique_ptr<LibraryReader> m_library;
    LibraryReader::Folder m_folder;
    QString m_name;
    QString m_found; // the name of the file being read
    quint64 m_read = 0;
    bool m_done = false;
};

} // namespace pastewren
