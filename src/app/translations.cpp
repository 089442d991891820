#include "app/translations.h"

#include "rules/languagechoice.h"
#include "rules/libraryrules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace pastewren {

namespace {

const QString kOurFolder = QStringLiteral(":/i18n");
const QString kOurPrefix = QStringLiteral("pastewren_");

// The translations installed: the program's own, and Qt's.
std::array<std::unique_ptr<QTranslator>, 2>& Installed()
{
    static std::array<std::unique_ptr<QTranslator>, 2> installed;
    return installed;
}

// Loads a translation file from the first folder that has it and installs it in place of the
// one in its slot; false when none is found.
bool Install(std::unique_ptr<QTranslator>& slot, const QString& file, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            slot = std::move(translator); // the one it replaces removes itself as it goes
            return true;
        }
    }
    return false;
}

} // namespace

QStringList AvailableTranslations()
{
    const QString suffix = QStringLiteral(".qm");
    QStringList names;
    const QStringList files = QDir(kOurFolder).entryList(QDir::Files);
    for (const QString& file : files) {
        if (NameMatches(file, kOurPrefix, suffix))
            names.append(file.mid(kOurPrefix.size()).chopped(suffix.size()));
    }
    return names;
}

QString InstallTranslations(const QLocale& locale)
{
    auto& [ours, qts] = Installed();
    ours.reset();
    qts.reset();
    const QString name = ChooseTranslation(locale.uiLanguages(), AvailableTranslations());
    if (name.isEmpty() || !Install(ours, kOurPrefix + name, {kOurFolder}))
        return QString();
    // Qt's own texts: beside the program where it carries them (the Windows folder), else where
    // Qt is installed. Without them the buttons stay English, and nothing else changes.
    Install(qts, QStringLiteral("qtbase_") + name,
            {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return name;
}

} // namespace pastewren
