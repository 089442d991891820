/*
 * Keeps a template's whole text for copying while the read-only, frameless field lays out only its
 * first kShownLength code units on one line, and names grouped templates in the tooltip.
 */
#include "window/templatetextfield.h"

#include "rules/libraryrules.h"

#include <algorithm>

namespace pastewren {

namespace {

// The beginning of the text on one line: each line break reads as a space.
QString ShownPart(const QString& text)
{
    qsizetype length = std::min(text.size(), TemplateTextField::kShownLength);
    // A cut that falls between the two halves of a surrogate pair drops the lone high half: with a
    // pair at units 2047 and 2048, only 2047 units are kept.
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    QString shown = text.left(length);
    // Windows line breaks are replaced first, so "\r\n" becomes one space and not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shown;
}

} // namespace

TemplateTextField::TemplateTextField(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
}

void TemplateTextField::SetFullText(const QString& text)
{
    m_fullText = text;
    setText(ShownPart(text));
    setCursorPosition(0);
}

void TemplateTextField::ShowTemplateName(const QString& name)
{
    setToolTip(IsInGroup(name) ? ShownName(name) : QString());
}

} // namespace pastewren
