#include "gatedaccess.h"

#include "rules/libraryrules.h"

#include <QFileInfo>

#include <algorithm>

namespace pastewren::testing {

GatedAccess::GatedAccess(LibraryLocation location) : m_location(std::move(location)) {}

QString GatedAccess::Templates() const
{
    return TemplatesFolder(m_location.root);
}

QString GatedAccess::Snippets() const
{
    return SnippetsFolder(m_location.root);
}

void GatedAccess::Put(const QString& folder, const QString& displayName,
                      std::optional<QString> text)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].files[displayName] = std::move(text);
}

void GatedAccess::Remove(const QString& folder, const QString& displayName)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].files.remove(displayName);
}

void GatedAccess::Stop(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].stopped = true;
}

void GatedAccess::Resume(const QString& folder)
{
    {
        const std::lock_guard lock(m_mutex);
        m_folders[folder].stopped = false;
    }
    m_resumed.notify_all();
}

int GatedAccess::Waiting(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    return m_folders[folder].waiting;
}

int GatedAccess::MostWaiting(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    return m_folders[folder].mostWaiting;
}

QStringList GatedAccess::Calls()
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

std::unique_lock<std::mutex> GatedAccess::Enter(const QString& folder, const QString& call)
{
    std::unique_lock lock(m_mutex);
    m_calls.append(call);
    Folder& state = m_folders[folder];
    ++state.waiting;
    state.mostWaiting = std::max(state.mostWaiting, state.waiting);
    m_resumed.wait(lock, [&] { return !m_folders[folder].stopped; });
    --m_folders[folder].waiting;
    return lock;
}

LibraryLocation GatedAccess::Locate()
{
    const auto lock = Enter(m_location.programFolder, "Locate");
    return m_location;
}

QStringList GatedAccess::List(const QString& folder)
{
    const auto lock = Enter(folder, "List " + folder);
    return m_folders[folder].files.keys(); // QMap keeps them in order
}

std::optional<QString> GatedAccess::Read(const QString& folder, const QString& displayName)
{
    const auto lock = Enter(folder, "Read " + folder + " " + displayName);
    return m_folders[folder].files.value(displayName, std::nullopt);
}

void GatedAccess::Ensure(const QString& folder)
{
    const auto lock = Enter(folder, "Ensure " + folder);
}

bool GatedAccess::FileExists(const QString& path)
{
    const QString folder = QFileInfo(path).path();
    const auto lock = Enter(folder, "FileExists " + path);
    return m_folders[folder].files.contains(QFileInfo(path).fileName());
}

} // namespace pastewren::testing
