/*
 * Builds the dialog that names a new entry and picks its group, and checks the name on OK. The
 * combo's first item is the top level, with empty data, and every other item carries its group
 * name as data, which Group reads back. SetGroup remembers the requested group so a later
 * SetGroups can select it once it is listed, unless the user has already picked one.
 */
#include "window/frmNewEntry.h"

#include "rules/entryname.h"
#include "window/stripmessages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastewren {

frmNewEntry::frmNewEntry(Platform& platform, LibraryReader::Folder folder, QWidget* owner)
    : QDialog(owner), m_platform(platform)
{
    setObjectName(QStringLiteral("frmNewEntry"));
    setWindowTitle(folder == LibraryReader::Folder::Snippets ? tr("New Snippet from Clipboard")
                                                             : tr("New Template from Clipboard"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // Room for a name of the length a first line suggests.
    txtName->setMinimumWidth(txtName->fontMetrics().averageCharWidth() * 48);
    lblName = new QLabel(tr("&Name:"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setBuddy(txtName);
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    // Empty data marks the top level, so Group returns an empty string and EntryName adds no
    // prefix.
    cmbGroup->addItem(tr("Top level"), QString());
    lblGroup = new QLabel(tr("&Group:"), this);
    lblGroup->setObjectName(QStringLiteral("lblGroup"));
    lblGroup->setBuddy(cmbGroup);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdOK = buttons->button(QDialogButtonBox::Ok);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->button(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* fields = new QFormLayout;
    fields->addRow(lblName, txtName);
    fields->addRow(lblGroup, cmbGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    // OK is checked first; Enter in the name is OK.
    connect(buttons, &QDialogButtonBox::accepted, this, &frmNewEntry::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    txtName->setFocus();
}

void frmNewEntry::SetName(const QString& name)
{
    txtName->setText(name);
    txtName->selectAll();
}

void frmNewEntry::SetGroups(const QStringList& groups)
{
    // A group the user already picked (index above 0) wins over the one asked for with SetGroup;
    // otherwise the remembered group is kept.
    const QString chosen = cmbGroup->currentIndex() > 0 ? Group() : m_group;
    // Drops every listed group but keeps the top-level item at index 0.
    while (cmbGroup->count() > 1)
        cmbGroup->removeItem(1);
    for (const QString& group : groups)
        cmbGroup->addItem(group, group);
    SetGroup(chosen);
}

void frmNewEntry::SetGroup(const QString& group)
{
    m_group = group;
    // When the group is not listed, findData gives -1 and the selection stays as it is, while
    // m_group keeps the group for the next SetGroups.
    const int at = group.isEmpty() ? 0 : cmbGroup->findData(group);
    if (at >= 0)
        cmbGroup->setCurrentIndex(at);
}

QString frmNewEntry::Group() const
{
    return cmbGroup->currentData().toString();
}

QString frmNewEntry::Name() const
{
    return txtName->text();
}

QString frmNewEntry::EntryName() const
{
    const QString group = Group();
    // Example: group Mail and name Hello give Mail/Hello.
    return group.isEmpty() ? Name() : group + u'/' + Name();
}

void frmNewEntry::cmdOK_Click()
{
    const EntryNameProblem problem = CheckEntryName(Name());
    if (problem == EntryNameProblem::None) {
        accept();
        return;
    }
    StripMessages(m_platform, this).NameRefused(Name(), problem);
    // Focus goes back to the name so it can be corrected while the dialog stays open.
    txtName->setFocus();
}

} // namespace pastewren
