#include "platform/x11/desktopsound.h"

#include <QCoreApplication>
#include <QObject>

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>

namespace pastewren::native {

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kBellId = 1;

// How long the program's end waits for the last sound to finish (the freedesktop bell is 0.14 s)
// and then for the player to let go of the sound server; a server that does not answer by then
// is left behind rather than keeping the program from ending.
constexpr auto kLastSoundTime = 500ms;
constexpr auto kStopTime = 1s;

// libcanberra, loaded at the first beep rather than with the strip: with the libraries it brings
// (Vorbis, Ogg, tdb, ltdl) it adds about a third of a megabyte to the idle strip, for a sound
// that many sessions never play. Loaded once, on the player's thread, and never unloaded: the
// sound server's driver it loads in turn may keep threads of its own.
struct Canberra {
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_change_props) contextChangeProps = nullptr;
    decltype(&ca_context_open) contextOpen = nullptr;
    decltype(&ca_context_play_full) contextPlayFull = nullptr;
    decltype(&ca_context_playing) contextPlaying = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Null when the library is not there: the beep then falls back, as without a sound server.
const Canberra* LoadCanberra()
{
    // Never destroyed (it has nothing to destroy): a player left behind at the program's end may
    // still be using it.
    static Canberra canberra;
    static const bool loaded = [] {
        void* library = ::dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        return library && Find(library, "ca_context_create", canberra.contextCreate) &&
               Find(library, "ca_context_change_props", canberra.contextChangeProps) &&
               Find(library, "ca_context_open", canberra.contextOpen) &&
               Find(library, "ca_context_play_full", canberra.contextPlayFull) &&
               Find(library, "ca_context_playing", canberra.contextPlaying) &&
               Find(library, "ca_context_destroy", canberra.contextDestroy) &&
               Find(library, "ca_proplist_create", canberra.proplistCreate) &&
               Find(library, "ca_proplist_sets", canberra.proplistSets) &&
               Find(library, "ca_proplist_destroy", canberra.proplistDestroy);
    }();
    return loaded ? &canberra : nullptr;
}

} // namespace

struct DesktopSound::Player {
    std::function<void()> fallback;
    // Lives on the thread that made the DesktopSound; the fallback is queued to it.
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();

    std::mutex mutex;
    std::condition_variable changed;
    bool requested = false; // beeps asked for while one plays sound as one
    bool busy = false;      // a beep is being handed to the sound server
    std::string theme;      // the sound theme of the latest beep asked for
    bool stopping = false;
    bool stopped = false;

    const Canberra* canberra = nullptr; // loaded by the player thread at its first beep
    ca_context* context = nullptr;      // the player thread's alone

    void Run();
    bool Play(const std::string& theme);
    void Close();
    void RingFallback();
};

void DesktopSound::Player::Run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return requested || stopping; });
        if (stopping)
            break;
        requested = false;
        busy = true;
        const std::string chosenTheme = theme;
        lock.unlock();
        const bool played = Play(chosenTheme);
        if (!played)
            Close(); // opened afresh at the next beep, so a sound server started later is found
        lock.lock();
        if (!played && !stopping)
            RingFallback();
        busy = false;
        changed.notify_all();
    }
    lock.unlock();

    if (context) {
        // Cutting a sound short sounds like a fault, and libcanberra's ALSA output can crash
        // when its context goes while it still plays.
        const auto deadline = std::chrono::steady_clock::now() + kLastSoundTime;
        int playing = 0;
        while (canberra->contextPlaying(context, kBellId, &playing) == CA_SUCCESS && playing &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        Close();
    }
    lock.lock();
    stopped = true;
    changed.notify_all();
}

bool DesktopSound::Player::Play(const std::string& theme)
{
    if (!canberra && !(canberra = LoadCanberra()))
        return false;
    if (!context) {
        if (canberra->contextCreate(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        canberra->contextChangeProps(context, CA_PROP_APPLICATION_NAME, "Pastewren",
                                     CA_PROP_APPLICATION_ID, "org.example.Pastewren",
                                     CA_PROP_APPLICATION_ICON_NAME, "org.example.Pastewren",
                                     nullptr);
        if (canberra->contextOpen(context) != CA_SUCCESS)
            return false;
    }
    ca_proplist* sound = nullptr;
    if (canberra->proplistCreate(&sound) != CA_SUCCESS)
        return false;
    canberra->proplistSets(sound, CA_PROP_EVENT_ID, "bell");
    canberra->proplistSets(sound, CA_PROP_EVENT_DESCRIPTION, "Copied to the clipboard");
    // A theme that lacks the bell falls back to the freedesktop theme's.
    if (!theme.empty())
        canberra->proplistSets(sound, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str());
    // Returns once the sound server has taken the stream; the sound plays on without us. A
    // server that has gone away fails here at once.
    const bool played =
        canberra->contextPlayFull(context, kBellId, sound, nullptr, nullptr) == CA_SUCCESS;
    canberra->proplistDestroy(sound);
    return played;
}

void DesktopSound::Player::Close()
{
    if (context)
        canberra->contextDestroy(context);
    context = nullptr;
}

void DesktopSound::Player::RingFallback()
{
    // Called with the mutex held, so the receiver is still there.
    QMetaObject::invokeMethod(receiver.get(), fallback, Qt::QueuedConnection);
}

DesktopSound::DesktopSound(std::function<void()> fallback, std::function<std::string()> themeName)
    : m_themeName(std::move(themeName)), m_player(std::make_shared<Player>())
{
    m_player->fallback = std::move(fallback);
}

DesktopSound::~DesktopSound()
{
    if (!m_thread.joinable())
        return;
    std::unique_lock lock(m_player->mutex);
    m_player->stopping = true;
    m_player->changed.notify_all();
    const bool stopped =
        m_player->changed.wait_for(lock, kStopTime, [this] { return m_player->stopped; });
    // The receiver goes now, on its own thread; the player rings no fallback once stopping.
    m_player->receiver.reset();
    lock.unlock();
    if (stopped)
        m_thread.join();
    else
        m_thread.detach(); // the player keeps its own share of the state
}

void DesktopSound::Beep()
{
    // Asked here, on the caller's thread, which owns the desktop connection; a theme changed in
    // the desktop's settings applies from the next beep.
    std::string theme = m_themeName ? m_themeName() : std::string();
    {
        std::lock_guard lock(m_player->mutex);
        m_player->requested = true;
        m_player->theme = std::move(theme);
    }
    if (!m_thread.joinable())
        m_thread = std::thread([player = m_player] { player->Run(); });
    m_player->changed.notify_one();
}

void DesktopSound::Finish(std::chrono::milliseconds most)
{
    if (!m_thread.joinable())
        return;
    {
        std::unique_lock lock(m_player->mutex);
        m_player->changed.wait_for(lock, most,
                                   [this] { return !m_player->requested && !m_player->busy; });
    }
    // A fallback is queued to this thread by then.
    QCoreApplication::sendPostedEvents();
}

} // namespace pastewren::native
