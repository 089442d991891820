#include "window/templatechooser.h"

#include <QListView>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStringListModel>

namespace pastewren {

namespace {

// Some styles place the list over the chosen entry, which means measuring every entry each time
// the list opens; a plain list dropping below the chooser measures none.
class PlainDropDownStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TemplateChooser::TemplateChooser(QWidget* parent)
    : QComboBox(parent), m_entries(new QStringListModel(this))
{
    auto* style = new PlainDropDownStyle;
    style->setParent(this);
    setStyle(style);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setModel(m_entries);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    setView(list);
}

void TemplateChooser::SetEntries(const QStringList& entries)
{
    const QSignalBlocker quiet(this);
    m_entries->setStringList(entries);
    setCurrentIndex(-1);
}

void TemplateChooser::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

} // namespace pastewren
