#pragma once

#include "window/pictures.h"

#include <QWidget>

namespace pastewren {

// An image control: shows one picture over its parent's background, looking the same whether
// enabled or not.
class PictureWidget final : public QWidget {
public:
    PictureWidget(Picture picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
};

} // namespace pastewren
