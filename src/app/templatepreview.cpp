#include "app/templatepreview.h"

#include "app/templatelist.h"

namespace pastewren {

TemplatePreview::TemplatePreview(LibraryReader& library, QObject* parent)
    : QObject(parent), m_library(library)
{
    connect(&library, &LibraryReader::entryRead, this,
            [this](quint64 request, const QString& text) {
                if (request == m_read)
                    Set(text, true);
            });
    connect(&library, &LibraryReader::entryTooLarge, this,
            [this](quint64 request, qint64 size, qint64 largest) {
                if (request == m_read)
                    Set(TemplateList::TooLargeText(size, largest), false);
            });
    connect(&library, &LibraryReader::entryUnreadable, this, [this](quint64 request) {
        if (request == m_read)
            Set(TemplateList::CannotBeReadText(), false);
    });
    connect(&library, &LibraryReader::timedOut, this, [this](quint64 request) {
        if (request == m_read)
            Set(TemplateList::NotReadText(), false);
    });
}

void TemplatePreview::Show(int position)
{
    // The same template read again (a new listing) keeps showing what it showed until the new
    // answer comes; another one shows nothing of the one before.
    const bool another = position != m_position;
    m_position = position;
    m_read =
        position >= 0 ? m_library.ReadBeginning(LibraryReader::Folder::Templates, position) : 0;
    if (another || position < 0)
        Set(QString(), false);
}

void TemplatePreview::Set(const QString& text, bool isTemplateText)
{
    // Whatever the answer, it is the last for its request.
    if (!text.isNull())
        m_read = 0;
    m_text = text;
    m_isTemplateText = isTemplateText;
    emit changed();
}

} // namespace pastewren
