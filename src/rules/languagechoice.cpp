#include "rules/languagechoice.h"

namespace pastewren {

namespace {

// The translation for one of the user's languages, if there is one.
QString TranslationFor(const QString& language, const QStringList& translations)
{
    QStringList parts = language.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    const QString base = parts.first().toLower();
    if (translations.contains(language))
        return language;
    if (base == QLatin1String("zh")) {
        // Simplified and Traditional Chinese are written differently: the one is no stand-in
        // for the other. Chinese with no script or place named is taken as Simplified.
        const bool traditional =
            parts.contains(QLatin1String("Hant")) || parts.contains(QLatin1String("TW")) ||
            parts.contains(QLatin1String("HK")) || parts.contains(QLatin1String("MO"));
        const QString simplified = QStringLiteral("zh_CN");
        return !traditional && translations.contains(simplified) ? simplified : QString();
    }
    if (translations.contains(base))
        return base;
    // Another country's form of the same language (Brazilian Portuguese for Portuguese) reads
    // better than English.
    for (const QString& translation : translations) {
        if (translation.startsWith(base + QLatin1Char('_')))
            return translation;
    }
    return QString();
}

} // namespace

QString ChooseTranslation(const QStringList& userLanguages, const QStringList& translations)
{
    for (QString language : userLanguages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0).toLower();
        if (base == QLatin1String("en"))
            return QString(); // English, as the program is written
        // The system's "C" stands for a language it does not know (Qt puts it after a code it
        // cannot read, "xx" in LANGUAGE=xx:de): no preference, so the next language counts.
        if (base == QLatin1String("c") || base == QLatin1String("posix"))
            continue;
        const QString found = TranslationFor(language, translations);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace pastewren
