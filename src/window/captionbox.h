#pragma once

#include <QString>
#include <QWidget>

namespace pastewren {

// The strip's caption: white bold text on red, kept across repaints once drawn.
class CaptionBox final : public QWidget {
public:
    explicit CaptionBox(QWidget* parent);

    // Draws the text at the top-left corner.
    void DrawText(const QString& text);
    QString Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace pastewren
