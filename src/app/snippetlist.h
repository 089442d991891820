#pragma once

#include "app/libraryreader.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace pastewren {

// The snippets the menu offers: the names in the Snippets folder, and the one the user chooses,
// read at the moment of the choice (the file may have changed since the menu was built). It asks
// the library reader and acts on its answers; the menu shows the names.
class SnippetList final : public QObject {
    Q_OBJECT
public:
    explicit SnippetList(LibraryReader& library, QObject* parent = nullptr);

    // What the user is told when a chosen snippet's folder does not answer in time.
    static QString NotReadText(const QString& name);
    static QString NotReadTitle();
    // What the user is told of a snippet too large to copy: its size, and the largest copied.
    static QString TooLargeText(const QString& name, qint64 size, qint64 largest);
    static QString TooLargeTitle();

    // Asks the folder for its names afresh: namesChanged() when they arrive, notAnswering() at
    // once when it has not answered for a while.
    void Refresh();
    // Reads the snippet at a position in the last listing, shown by this name: copyReady() with
    // its text, notRead() when the folder does not answer in time, tooLarge() when it is not
    // read for its size, and nothing when the file cannot be read (the clipboard keeps what it
    // had).
    void Choose(int position, const QString& name);

signals:
    void namesChanged(const QStringList& names);
    void notAnswering();
    void copyReady(const QString& text);
    void notRead(const QString& name);
    void tooLarge(const QString& name, qint64 size, qint64 largest);

private:
    LibraryReader& m_library;
    quint64 m_read = 0;
    QString m_name;
};

} // namespace pastewren
