#pragma once

#include "app/libraryreader.h"

#include <QObject>
#include <QString>

namespace pastewren {

// The beginning of the template highlighted in the open list, as it will be pasted: read in the
// background, a few kilobytes at most, so that a large template or a share that does not answer
// never holds up the list or the typing. Only the latest highlight counts: an answer for an
// earlier one is dropped.
class TemplatePreview final : public QObject {
    Q_OBJECT
public:
    explicit TemplatePreview(LibraryReader& library, QObject* parent = nullptr);

    // Looks at the template at a position in the Templates folder's last listing; -1 looks at
    // none, and stops waiting for what was asked before.
    void Show(int position);
    int Position() const { return m_position; }
    // The template's beginning, or what says why there is none; empty while it is being read.
    const QString& Text() const { return m_text; }
    // Whether Text() is the template's own text, not a word about it.
    bool IsTemplateText() const { return m_isTemplateText; }

signals:
    void changed();

private:
    void Set(const QString& text, bool isTemplateText);

    LibraryReader& m_library;
    int m_position = -1;
    quint64 m_read = 0;
    QString m_text;
    bool m_isTemplateText = false;
};

} // namespace pastewren
