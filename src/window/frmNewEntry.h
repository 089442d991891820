#pragma once

#include "app/libraryreader.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pastewren {

class Platform;

// The dialog that asks the name and the group of a new template or snippet made from the
// clipboard. It checks the name when the user confirms it, and says there why a name cannot be
// taken, staying open to have it corrected; whether the name is taken already is found out on
// writing.
class frmNewEntry final : public QDialog {
    Q_OBJECT
public:
    frmNewEntry(Platform& platform, LibraryReader::Folder folder, QWidget* owner);

    void SetName(const QString& name);
    // The groups listed for the folder (see ListGroupFolders); the top level always comes
    // first. The group asked for with SetGroup is chosen once it is listed.
    void SetGroups(const QStringList& groups);
    void SetGroup(const QString& group);
    // The group chosen, empty for the top level; the name as typed.
    QString Group() const;
    QString Name() const;
    // The entry's name in its folder: "Group/Name", or the name alone at the top level.
    QString EntryName() const;

    // OK: the name is checked; a name that cannot be taken is said so, and the dialog stays.
    void cmdOK_Click();

    QLabel* lblName;
    QLineEdit* txtName;
    QLabel* lblGroup;
    QComboBox* cmbGroup;
    QDialogButtonBox* buttons;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    Platform& m_platform;
    QString m_group; // the group to choose once listed
};

} // namespace pastewren
