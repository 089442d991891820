#include "stripfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pastewren::testing {

StripFixture::StripFixture()
{
    platform.programFolder = m_folder.path();
}

QString StripFixture::TemplatesFolder() const
{
    return m_folder.filePath(QStringLiteral("Templates"));
}

QString StripFixture::SnippetsFolder() const
{
    return m_folder.filePath(QStringLiteral("Snippets"));
}

QString StripFixture::Write(const QString& relativePath, const QByteArray& content) const
{
    const QString path = m_folder.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture file %s", qPrintable(path));
    return path;
}

frmPastewren& StripFixture::Load()
{
    m_strip =
        std::make_unique<frmPastewren>(platform, LibraryLocation{ProgramFolder(), ProgramFolder()});
    m_strip->Form_Load();
    return *m_strip;
}

frmPastewren& StripFixture::Show()
{
    Load().show();
    return *m_strip;
}

PointerAt PointerAtTwips(double x, double y, QPointF windowOrigin)
{
    return {QPointF(x, y), windowOrigin + QPointF(x, y)};
}

} // namespace pastewren::testing
