#pragma once

#include <QLineEdit>
#include <QString>

namespace pastewren {

// The read-only, single-line field that shows a template's text. It keeps the whole text, which
// is what gets copied, but lays out only its beginning: a line edit given megabytes takes
// seconds to paint and cuts its own text at 32767 characters.
class TemplateTextField final : public QLineEdit {
public:
    explicit TemplateTextField(QWidget* parent);

    // How much of the text is shown; more would never fit the field anyway.
    static constexpr qsizetype kShownLength = 2048;

    void SetFullText(const QString& text);
    const QString& FullText() const { return m_fullText; }

    // Names the chosen template (a listed name, or none) in the field's tooltip where it is in a
    // group: the same name may stand in several groups, and the text alone does not tell which
    // one is chosen. A template of the folder itself leaves the field as it always was.
    void ShowTemplateName(const QString& name);

private:
    QString m_fullText;
};

} // namespace pastewren
