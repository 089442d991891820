/*
 * Lets one style hint, fixed at construction, get its own answer, while every other hint falls
 * through to the proxied style.
 */
#include "window/hintstyle.h"

namespace pastewren {

HintStyle::HintStyle(StyleHint hint, int answer, QObject* owner) : m_hint(hint), m_answer(answer)
{
    setParent(owner);
}

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == m_hint)
        return m_answer;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace pastewren
