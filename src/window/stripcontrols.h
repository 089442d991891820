#pragma once

#include "rules/striplimits.h"

#include <QCoreApplication>

class QPushButton;
class QWidget;

namespace pastewren {

class CaptionBox;
class PictureWidget;
class PopupMenu;
class TemplateChooser;
class TemplateTextField;

// The strip's controls, named as on the form: what each one is, where it sits in twips and how
// they are stacked, made on the form and laid out as it was drawn. The form and its children own
// them. Their texts are the form's, translated in its context.
struct StripControls {
    Q_DECLARE_TR_FUNCTIONS(pastewren::frmPastewren)
public:
    explicit StripControls(QWidget* form);

    // A control's place in twips, as it was laid out.
    static TwipRect ControlRect(const QWidget* control);
    // The measures of the strip's limits, taken from the controls where they stand now.
    StripMeasures Measures() const;

    PictureWidget* imgIcon;
    CaptionBox* picCaption;
    TemplateChooser* cmbSelectionList;
    TemplateTextField* txtComboText;
    QWidget* Dummy;
    QPushButton* cmdCopy;
    QPushButton* cmdEnd;
    PopupMenu* popupMenu;
};

} // namespace pastewren
