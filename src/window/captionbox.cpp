#include "window/captionbox.h"

#include "rules/twips.h"

#include <QPainter>

namespace pastewren {

namespace {

// 8.25 points is 165 twips: 11 logical pixels at any scale.
constexpr double kCaptionFontTwips = 165.0;

} // namespace

CaptionBox::CaptionBox(QWidget* parent) : QWidget(parent)
{
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPixelSize(TwipsToPixels(kCaptionFontTwips));
    captionFont.setBold(true);
    setFont(captionFont);
}

void CaptionBox::DrawText(const QString& text)
{
    m_text = text;
    update();
}

void CaptionBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Sans-serif faces run wider than the one the strip was drawn for; rather than lose the end
    // of the caption, a wide face is narrowed to fit.
    const double natural = painter.fontMetrics().horizontalAdvance(m_text);
    const double squeeze = natural > width() ? width() / natural : 1.0;
    painter.scale(squeeze, 1.0);
    painter.drawText(QRectF(0, 0, width() / squeeze, height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

} // namespace pastewren
