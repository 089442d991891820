#pragma once

#include <QLocale>
#include <QStringList>

namespace pastewren {

// The languages the program speaks besides English, named as their translations are ("de",
// "pt_BR"): those built into it.
QStringList AvailableTranslations();

// Makes the program speak the language of the locale (the one it was started in, unless told)
// where it has a translation for it: its own texts, and Qt's (Yes, No, OK ...) from Qt's own
// translations; English, as the code is written, where it has none. Replaces what an earlier
// call installed. Returns the translation installed, or an empty name for English.
QString InstallTranslations(const QLocale& locale = QLocale());

} // namespace pastewren
