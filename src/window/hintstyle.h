#pragma once

#include <QProxyStyle>

namespace pastewren {

// The application's style with one style hint answered otherwise, for the widgets it is set on.
class HintStyle final : public QProxyStyle {
public:
    HintStyle(StyleHint hint, int answer, QObject* owner);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    StyleHint m_hint;
    int m_answer;
};

} // namespace pastewren
