#include "window/stripcontrols.h"

#include "app/stripframe.h"
#include "rules/twips.h"
#include "window/captionbox.h"
#include "window/pictures.h"
#include "window/picturewidget.h"
#include "window/popupmenu.h"
#include "window/templatechooser.h"
#include "window/templatetextfield.h"

#include <QPushButton>

namespace pastewren {

namespace {

const char* const kTwipRectProperty = "twipRect";

template <typename Control>
Control* Place(Control* control, const char* name, const TwipRect& rect)
{
    control->setObjectName(QLatin1String(name));
    control->setProperty(kTwipRectProperty, QRectF(rect.left, rect.top, rect.width, rect.height));
    control->setGeometry(TwipsToPixels(rect.left, rect.top, rect.width, rect.height));
    return control;
}

QPushButton* PictureButton(Picture picture, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(PictureIcon(picture));
    button->setIconSize(QSize(12, 12));
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

} // namespace

StripControls::StripControls(QWidget* form)
{
    form->setObjectName(QStringLiteral("frmPastewren"));
    form->setWindowTitle(QStringLiteral("Pastewren"));
    form->setWindowIcon(PictureIcon(Picture::ProgramIcon));
    // Qt shows tooltips only in the active window, and the strip leaves the focus, and so the
    // activation, to the program the user types in: its buttons' names would never show.
    form->setAttribute(Qt::WA_AlwaysShowToolTips);
    const TwipRect start = StripFrame::kStartFrame;
    form->setFixedSize(TwipsToPixels(start.width), TwipsToPixels(start.height));
    form->move(TwipsToPixels(start.left), TwipsToPixels(start.top));

    imgIcon = Place(new PictureWidget(Picture::ProgramIcon, form), "imgIcon", {90, 30, 240, 240});
    picCaption = Place(new CaptionBox(form), "picCaption", {435, 45, 1320, 225});
    cmbSelectionList = Place(new TemplateChooser(form), "cmbSelectionList", {1838, 15, 7035, 315});
    txtComboText = Place(new TemplateTextField(form), "txtComboText", {1890, 60, 6720, 255});
    Dummy = Place(new QWidget(form), "Dummy", {6510, 105, 120, 135});
    cmdCopy =
        Place(PictureButton(Picture::CopyPage, tr("Copy"), form), "cmdCopy", {10230, 45, 225, 225});
    cmdEnd =
        Place(PictureButton(Picture::EndCross, tr("Exit"), form), "cmdEnd", {10455, 45, 225, 225});

    // The icon and the caption are part of the surface: presses on them drag the strip and
    // open the menu like presses on the red background.
    for (QWidget* surface : {static_cast<QWidget*>(imgIcon), static_cast<QWidget*>(picCaption)}) {
        surface->setEnabled(false);
        surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Dummy->setFocusPolicy(Qt::StrongFocus);
    cmbSelectionList->setAccessibleName(tr("Templates"));
    txtComboText->setAccessibleName(tr("Template text"));

    // Bottom to top: the text field lies over the chooser's own field, leaving only its
    // drop-down button in sight.
    for (QWidget* control :
         {static_cast<QWidget*>(imgIcon), Dummy, static_cast<QWidget*>(cmdEnd),
          static_cast<QWidget*>(picCaption), static_cast<QWidget*>(cmbSelectionList),
          static_cast<QWidget*>(txtComboText), static_cast<QWidget*>(cmdCopy)})
        control->raise();

    popupMenu = new PopupMenu(form);
}

TwipRect StripControls::ControlRect(const QWidget* control)
{
    const QRectF rect = control->property(kTwipRectProperty).toRectF();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

StripMeasures StripControls::Measures() const
{
    const TwipRect caption = ControlRect(picCaption);
    const TwipRect chooser = ControlRect(cmbSelectionList);
    return MeasureStrip(caption.left, chooser.left, chooser.width);
}

} // namespace pastewren
