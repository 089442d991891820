#include "window/templatechooser.h"

#include "window/hintstyle.h"

#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>

namespace pastewren {

// The entries, or one notice that stands in their place and cannot be chosen.
class EntryModel final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    bool notice = false;

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return notice ? Qt::ItemNeverHasChildren : QStringListModel::flags(index);
    }
};

TemplateChooser::TemplateChooser(QWidget* parent)
    : QComboBox(parent), m_entries(new EntryModel(this))
{
    // Some styles place the list over the chosen entry, which means measuring every entry each
    // time the list opens; a plain list dropping below the chooser measures none.
    setStyle(new HintStyle(QStyle::SH_ComboBox_Popup, 0, this));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setModel(m_entries);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    setView(list);
    // New entries may arrive while the list is open: the keys then go on from the entry now
    // selected, not from the top.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && view()->isVisible())
            view()->setCurrentIndex(model()->index(index, modelColumn()));
    });
}

void TemplateChooser::SetEntries(const QStringList& entries)
{
    const QSignalBlocker quiet(this);
    m_entries->notice = false;
    m_entries->setStringList(entries);
    setCurrentIndex(-1);
    DropIfAsked();
}

void TemplateChooser::ShowNotice(const QString& notice)
{
    const QSignalBlocker quiet(this);
    m_entries->notice = true;
    m_entries->setStringList({notice});
    setCurrentIndex(-1);
    DropIfAsked();
}

bool TemplateChooser::ShowsNotice() const
{
    return m_entries->notice;
}

void TemplateChooser::showPopup()
{
    emit dropDown();
    if (count() == 0) {
        m_dropAsked.start();
        return;
    }
    m_dropAsked.invalidate();
    QComboBox::showPopup();
}

void TemplateChooser::DropIfAsked()
{
    // Long enough for a folder's first answer, or for the word that it is not answering.
    constexpr qint64 kDropWaitMs = 3000;
    if (!m_dropAsked.isValid() || count() == 0)
        return;
    const bool inTime = !m_dropAsked.hasExpired(kDropWaitMs);
    m_dropAsked.invalidate();
    if (inTime && isVisible())
        QComboBox::showPopup();
}

} // namespace pastewren
