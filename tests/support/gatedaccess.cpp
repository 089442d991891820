/*
 * Keeps a library in memory for tests, where each folder can be stopped, slowed, or held for one
 * kind of call. The test thread fills folders with Put, PutFailing and PutGroups and moves the
 * gates with Stop, Slow, Resume and Hold, while reader threads call the LibraryAccess overrides.
 * Each override first goes through Enter, which logs the call, counts it as waiting, blocks while
 * its folder is closed, and returns with the mutex still held, so the override then reads or
 * changes the folder's files under that same lock. Resume and Hold notify after dropping the lock,
 * and each waiter rechecks its own folder on every wakeup.
 */
#include "gatedaccess.h"

#include "rules/libraryrules.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <new>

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
    // Replaces any file of that name, clearing a failing mark; operator[] adds the folder if it is
    // new.
    m_folders[folder].files[displayName] = {std::move(text), false};
}

void GatedAccess::PutFailing(const QString& folder, const QString& displayName)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].files[displayName] = {std::nullopt, true};
}

void GatedAccess::Remove(const QString& folder, const QString& displayName)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].files.remove(displayName);
}

void GatedAccess::PutGroups(const QString& folder, const QStringList& groups)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].groups = groups;
}

void GatedAccess::Stop(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    m_folders[folder].stopped = true;
    // Stop after Slow turns a slow folder into a stopped one, so reads waiting there stop making
    // progress.
    m_folders[folder].slow = false;
}

void GatedAccess::Slow(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    // A slow folder is stopped as well; the two differ only in how Enter waits.
    m_folders[folder].stopped = true;
    m_folders[folder].slow = true;
}

void GatedAccess::Resume(const QString& folder)
{
    {
        const std::lock_guard lock(m_mutex);
        m_folders[folder].stopped = false;
        m_folders[folder].slow = false;
    }
    m_resumed.notify_all();
}

void GatedAccess::Hold(const QString& folder, const QString& kind, bool held)
{
    {
        const std::lock_guard lock(m_mutex);
        if (held)
            m_folders[folder].held.insert(kind);
        else
            m_folders[folder].held.remove(kind);
    }
    // Both holding and letting go notify; only letting go can free a waiter, but the wakeup is
    // harmless otherwise.
    m_resumed.notify_all();
}

int GatedAccess::Waiting(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    // operator[] adds an empty folder for a name never seen, so the answer is then 0.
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

std::unique_lock<std::mutex> GatedAccess::Enter(const QString& folder, const QString& call,
                                                ReadProgress* progress)
{
    std::unique_lock lock(m_mutex);
    m_calls.append(call);
    Folder& state = m_folders[folder];
    ++state.waiting;
    // Raised before any wait, so it is the most calls inside Enter at once, those passing straight
    // through included: two reads stuck in a stopped folder give waiting 2 and mostWaiting 2;
    // after Resume waiting returns to 0 and mostWaiting stays 2.
    state.mostWaiting = std::max(state.mostWaiting, state.waiting);
    // Looked up afresh after each wait: other calls may add folders meanwhile.
    const QString kind = call.section(' ', 0, 0);
    // A stopped folder lets an abandoned read through, but a held kind waits whether abandoned or
    // not.
    while ((m_folders[folder].stopped && !(progress && progress->abandoned)) ||
           m_folders[folder].held.contains(kind)) {
        // Only a call that passed its progress moves on in a slow folder, one byte per wait of at
        // most a millisecond; List, Ensure and the others wait plainly there.
        if (m_folders[folder].slow && progress) {
            progress->bytesRead += 1;
            m_resumed.wait_for(lock, std::chrono::milliseconds(1));
        } else {
            m_resumed.wait(lock);
        }
    }
    // Counted out once let through, still under the lock.
    --m_folders[folder].waiting;
    return lock;
}

LibraryLocation GatedAccess::Locate()
{
    // Locate is gated on the program folder, so stopping that folder stops locating.
    const auto lock = Enter(m_location.programFolder, "Locate");
    return m_location;
}

LibraryListing GatedAccess::List(const QString& folder, ListProgress&)
{
    const auto lock = Enter(folder, "List " + folder);
    // The names come from the QMap's keys, already sorted; the second part of the listing is left
    // empty.
    return {m_folders[folder].files.keys(), {}}; // QMap keeps them in order
}

EntryContent GatedAccess::Read(const QString& folder, const LibraryEntry& entry,
                               ReadProgress& progress)
{
    const auto lock = Enter(folder, "Read " + folder + " " + entry.name, &progress);
    // An abandoned read returns an empty content without looking at the file.
    if (progress.abandoned)
        return {};
    // A name not in the folder gives a default File, with no text and not failing, so the content
    // keeps its default outcome.
    const File file = m_folders[folder].files.value(entry.name);
    if (file.fails)
        throw std::bad_alloc();
    EntryContent content;
    if (file.text) {
        content.outcome = EntryContent::Outcome::Text;
        content.text = *file.text;
    }
    return content;
}

void GatedAccess::Ensure(const QString& folder)
{
    // Logs and passes the gate only; no files are added.
    const auto lock = Enter(folder, "Ensure " + folder);
}

bool GatedAccess::FileExists(const QString& path)
{
    // The folder is the path's directory: "/share/Templates/x.txt" is gated on "/share/Templates"
    // and looks for the key "x.txt".
    const QString folder = QFileInfo(path).path();
    const auto lock = Enter(folder, "FileExists " + path);
    return m_folders[folder].files.contains(QFileInfo(path).fileName());
}

QStringList GatedAccess::ListGroups(const QString& folder)
{
    const auto lock = Enter(folder, "ListGroups " + folder);
    return m_folders[folder].groups;
}

EntryWrite GatedAccess::Write(const QString& folder, const QString& name, const QString& text,
                              bool replace, ReadProgress& progress)
{
    const auto lock = Enter(folder, "Write " + folder + " " + name, &progress);
    EntryWrite write;
    // The path is filled in even when the write is abandoned or refused.
    write.path = folder + '/' + name + ".txt";
    if (progress.abandoned)
        return write;
    // operator[] adds an empty entry for a new name; having no text, it does not count as
    // existing.
    File& file = m_folders[folder].files[name];
    // An existing file without text, one that cannot be read, is overwritten even when replace is
    // false.
    if (!replace && file.text) {
        write.outcome = EntryWrite::Outcome::Exists;
        return write;
    }
    file = {text, false};
    write.outcome = EntryWrite::Outcome::Written;
    return write;
}

QString GatedAccess::FindFile(const QString& folder, const LibraryEntry& entry)
{
    const auto lock = Enter(folder, "FindFile " + folder + " " + entry.name);
    // An empty string stands for no such entry.
    return m_folders[folder].files.contains(entry.name) ? folder + '/' + entry.name + ".txt"
                                                        : QString();
}

} // namespace pastewren::testing
