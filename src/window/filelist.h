#pragma once

#include <QString>
#include <QStringList>

namespace pastewren {

// A hidden list of the "*.txt" files of one folder, hidden files included. It lists what is in
// the folder when it is refreshed, and holds that until the next refresh.
class FileList final {
public:
    const QString& Path() const { return m_path; }
    void SetPath(const QString& folder) { m_path = folder; }
    void Refresh();

    // Display names, in listing order.
    const QStringList& Names() const { return m_names; }
    qsizetype ListCount() const { return m_names.size(); }

private:
    QString m_path;
    QStringList m_names;
};

} // namespace pastewren
