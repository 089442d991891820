/*
 * Builds the About box's text and its two links from the build's version numbers and the maker
 * constants. The host-and-path text is made once and shared by the product page address and the
 * About lines.
 */
#include "rules/aboutinfo.h"

#include "rules/maker.h"

#include <QCoreApplication>
#include <QStringList>

namespace pastewren {

namespace {

const QString kHostAndPath = QString::fromUtf16(maker::kWebHost) + QStringLiteral("/pastewren");

QString Indented(int spaces, const QString& text)
{
    // Indented(0, x) returns x unchanged; the counts above only centre the lines by eye.
    return QString(spaces, u' ') + text;
}

} // namespace

ProgramVersion CurrentVersion()
{
    return {PASTEWREN_VERSION_MAJOR, PASTEWREN_VERSION_MINOR, PASTEWREN_VERSION_PATCH};
}

QString ProductPageUrl()
{
    return QStringLiteral("http://") + kHostAndPath;
}

QString AboutText(const ProgramVersion& version)
{
    // A version {1, 4, 2} reads "1.4.2" inside the translated line.
    const QString versionText =
        QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
    const QStringList lines = {
        Indented(18,
                 QCoreApplication::translate("About", "Pastewren by KZ ver %1").arg(versionText)),
        Indented(0, QString::fromUtf16(maker::kFullName) + QStringLiteral(" - ") +
                        QString::fromUtf16(maker::kEmailAddress)),
        Indented(10, kHostAndPath),
        Indented(22, QString::fromUtf16(maker::kTownAndCountry)),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString MailUrl()
{
    const QString code = QString::fromUtf16(maker::kSpamFilterCode);
    // The code appears twice, once in the subject and once in the body.
    return QStringLiteral("mailto:") + QString::fromUtf16(maker::kDisplayName) +
           QStringLiteral("<") + QString::fromUtf16(maker::kEmailAddress) + QStringLiteral(">") +
           QStringLiteral("?Subject=SPAM FILTER: Do not change this subject line ") + code +
           QStringLiteral("&Body=The subject line must contain the spam filter code number ") +
           code;
}

} // namespace pastewren
