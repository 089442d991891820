#pragma once

#include "app/libraryreader.h"

#include <QObject>
#include <QString>

namespace pastewren {

// The menu's commands that open a folder of the library or the help: each opens what it opens
// only once its folder has answered, and has it said when the folder does not answer in time.
// What it opens, or what must be said, comes out as signals for the strip to carry out.
class StripCommands final : public QObject {
    Q_OBJECT
public:
    explicit StripCommands(LibraryReader& library, QObject* parent = nullptr);

    // The right press that opened the menu has made sure the Snippets folder is there: it opens
    // at once, unless the library has not been found yet.
    void OpenSnippetsFolder();
    // The Templates folder opens once it is sure to be there.
    void OpenTemplatesFolder();
    // The help opens, or is said to be missing, once the program folder has answered.
    void OpenHelp();

signals:
    void openFolder(const QString& path);
    void openHelp(const QString& helpFile);
    void helpMissing();
    void folderNotAnswering(pastewren::LibraryReader::Folder folder);

private:
    void OnTimedOut(quint64 request);
    void OnEnsured(quint64 request);
    void OnHelpFileChecked(quint64 request, const QString& helpFile);

    LibraryReader& m_library;
    // The requests still awaited, zero for none; a newer request of the same kind replaces an
    // older one, whose answer then goes unheeded.
    quint64 m_templateFolderEnsured = 0;
    quint64 m_helpFileChecked = 0;
};

} // namespace pastewren
