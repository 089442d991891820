// The strip's controls: what each one is, where it sits and how they are stacked, in twips, as
// laid out on the form.
#include "window/frmPastewren.h"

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

void frmPastewren::CreateControls()
{
    setObjectName(QStringLiteral("frmPastewren"));
    setWindowTitle(QStringLiteral("Pastewren"));
    setWindowIcon(PictureIcon(Picture::ProgramIcon));
    setFixedSize(TwipsToPixels(kStartFrame.width), TwipsToPixels(kStartFrame.height));
    move(TwipsToPixels(kStartFrame.left), TwipsToPixels(kStartFrame.top));

    imgIcon = Place(new PictureWidget(Picture::ProgramIcon, this), "imgIcon", {90, 30, 240, 240});
    picCaption = Place(new CaptionBox(this), "picCaption", {435, 45, 1320, 225});
    cmbSelectionList = Place(new TemplateChooser(this), "cmbSelectionList", {1838, 15, 7035, 315});
    txtComboText = Place(new TemplateTextField(this), "txtComboText", {1890, 60, 6720, 255});
    Dummy = Place(new QWidget(this), "Dummy", {6510, 105, 120, 135});
    cmdCopy =
        Place(PictureButton(Picture::CopyPage, tr("Copy"), this), "cmdCopy", {10230, 45, 225, 225});
    cmdEnd =
        Place(PictureButton(Picture::EndCross, tr("Exit"), this), "cmdEnd", {10455, 45, 225, 225});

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

    popupMenu = new PopupMenu(this);
}

TwipRect frmPastewren::ControlRect(const QWidget* control)
{
    const QRectF rect = control->property(kTwipRectProperty).toRectF();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace pastewren
