#pragma once

#include <QString>
#include <QStringList>

namespace pastewren {

// Which of the program's translations (named as their files are: "de", "pt_BR", "zh_CN") to
// speak to a user whose languages, most preferred first, are these (as the system gives them:
// "de-DE", "pt-BR", "zh-Hans-CN"). A code with no translation, or none the system knows, is
// passed over for the next. English wherever no translation matches, and wherever the user
// prefers English to every language that does: then the name is empty.
QString ChooseTranslation(const QStringList& userLanguages, const QStringList& translations);

} // namespace pastewren
