// Windows: the user's Run key and Explorer's StartupApproved switch, through the registry API,
// which tells each value's type (the switch is binary) and why a write failed.
#include "app/autostart_win.h"

#include "rules/windowsrun.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <string>

namespace pastewren {

namespace {

// Both keys are under HKEY_CURRENT_USER, so they affect only this user's logins.
const wchar_t* const kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

// Built from RunValueName() on first use and then kept; the value in the Run key and the one in
// the StartupApproved key share this name.
const std::wstring& ValueName()
{
    static const std::wstring name = RunValueName().toStdWString();
    return name;
}

// Gives the full path a user would look for in the registry, in the form
// HKEY_CURRENT_USER\<key>\<value name>.
QString PlaceOf(const wchar_t* key)
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromWCharArray(key) + u'\\' +
           RunValueName();
}

QString SystemMessage(LONG status)
{
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // buffer, which is why &buffer is cast and LocalFree follows; a length of 0 means no text, and
    // the numeric code is shown instead.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString message =
        length > 0 ? QString::fromWCharArray(buffer, length).trimmed()
                   : QCoreApplication::translate("Autostart", "Windows error %1").arg(status);
    LocalFree(buffer);
    // The strip's message ends the sentence itself.
    while (message.endsWith(u'.'))
        message.chop(1);
    return message;
}

// A value's bytes as the registry holds them (REG_EXPAND_SZ expanded); none when it is missing
// or of another type.
std::optional<QByteArray> ReadValue(const wchar_t* key, DWORD type)
{
    // The buffer starts empty, so the first call only reports the size. A size-only success or
    // ERROR_MORE_DATA grows it to that size plus two bytes, so 10 becomes 12 and 0 becomes 4, and
    // the call is retried up to four times.
    QByteArray bytes;
    for (int attempt = 0; attempt < 4; ++attempt) { // the value may grow between the calls
        DWORD size = static_cast<DWORD>(bytes.size());
        const LONG status = RegGetValueW(HKEY_CURRENT_USER, key, ValueName().c_str(), type, nullptr,
                                         bytes.isEmpty() ? nullptr : bytes.data(), &size);
        if (status == ERROR_SUCCESS && !bytes.isEmpty()) {
            // size now holds the bytes actually written, which can be fewer than the buffer holds.
            bytes.truncate(size);
            return bytes;
        }
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA)
            return std::nullopt;
        bytes.resize(qMax<qsizetype>(size, 2) + 2);
    }
    return std::nullopt;
}

std::optional<QString> ReadRunValue()
{
    const std::optional<QByteArray> bytes = ReadValue(kRunKey, RRF_RT_REG_SZ);
    if (!bytes)
        return std::nullopt;
    // The bytes are UTF-16: 12 bytes make 6 wchar_t, and everything from the first NUL on is cut
    // off, which drops the terminator and the spare bytes.
    return QString::fromWCharArray(reinterpret_cast<const wchar_t*>(bytes->constData()),
                                   bytes->size() / qsizetype(sizeof(wchar_t)))
        .section(QChar(u'\0'), 0, 0);
}

bool ApprovedAllows()
{
    // A switch that is missing or not binary is passed as an empty array, and
    // StartupApprovedAllows decides what that means.
    return StartupApprovedAllows(ReadValue(kApprovedKey, RRF_RT_REG_BINARY).value_or(QByteArray()));
}

bool SamePath(const QString& a, const QString& b)
{
    // Case is ignored and separators become slashes, so C:\Tools\App.exe and c:/tools/app.exe
    // compare equal.
    return QDir::cleanPath(QDir::fromNativeSeparators(a))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), Qt::CaseInsensitive) == 0;
}

std::optional<AutostartFailure> SetValue(const wchar_t* key, DWORD type, const void* data,
                                         DWORD size)
{
    const LONG status =
        RegSetKeyValueW(HKEY_CURRENT_USER, key, ValueName().c_str(), type, data, size);
    if (status != ERROR_SUCCESS)
        return AutostartFailure{PlaceOf(key), SystemMessage(status)};
    return std::nullopt;
}

} // namespace

RegistryAutostart::RegistryAutostart(QString programPath) : m_programPath(std::move(programPath)) {}

QString RegistryAutostart::Place() const
{
    return PlaceOf(kRunKey);
}

bool RegistryAutostart::IsOn()
{
    const std::optional<QString> value = ReadRunValue();
    // On only when the Run value exists, the switch allows it, and the value names this copy; a
    // value left by another copy reads as off.
    return value && ApprovedAllows() && SamePath(RunValueProgram(*value), m_programPath);
}

std::optional<AutostartFailure> RegistryAutostart::SwitchOn()
{
    const std::wstring text = RunValueText(m_programPath).toStdWString();
    // The size counts the NUL after the text, which c_str() provides. If writing the Run value
    // fails, the method returns before the switch is touched.
    if (auto failure = SetValue(kRunKey, REG_SZ, text.c_str(),
                                static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))))
        return failure;
    // The switch in Task Manager and Settings, where it says off, is turned back on.
    if (!ApprovedAllows()) {
        // Written only when the switch says off, so a switch that already allows starting is left
        // unchanged.
        const QByteArray on = StartupApprovedOn();
        return SetValue(kApprovedKey, REG_BINARY, on.constData(), static_cast<DWORD>(on.size()));
    }
    return std::nullopt;
}

std::optional<AutostartFailure> RegistryAutostart::SwitchOff()
{
    // Only this copy's own entry, while it is switched on, is removed; any other value is left.
    if (!IsOn())
        return std::nullopt;
    const LONG status = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, ValueName().c_str());
    // A value that is already gone counts as removed. The result of deleting the switch below is
    // not checked.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return AutostartFailure{Place(), SystemMessage(status)};
    // Windows leaves the switch behind when the value goes; it would say nothing any more.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kApprovedKey, ValueName().c_str());
    return std::nullopt;
}

std::optional<AutostartFailure> RegistryAutostart::Repair()
{
    const std::optional<QString> value = ReadRunValue();
    // Only an entry that is on is repaired; one switched off in Task Manager stays as it is.
    if (!value || !ApprovedAllows())
        return std::nullopt;
    const QString program = RunValueProgram(*value);
    // Unlike IsOn, this does not check which copy the value names: a missing program is taken over
    // by this copy, while any program that still exists is left alone.
    if (program.isEmpty() || QFileInfo::exists(program))
        return std::nullopt;
    // SwitchOn writes this copy's path into the value; the switch already allows starting, so it
    // is not rewritten.
    return SwitchOn();
}

std::shared_ptr<Autostart> MakeAutostart(const QString& programPath)
{
    return std::make_shared<RegistryAutostart>(programPath);
}

} // namespace pastewren
