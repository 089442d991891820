#pragma once

#include <QObject>

namespace pastewren {

class frmPastewren;

// The mouse on the strip's surface (its red background, icon and caption): Qt's mouse events on
// the form, in pixels, handed to the form's mouse handlers in twips. Made with the form, and
// filters its events from then on.
class SurfaceMouse final : public QObject {
public:
    explicit SurfaceMouse(frmPastewren* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmPastewren* m_form;
    bool m_positionConfirmed = false;
};

} // namespace pastewren
