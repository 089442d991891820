#include "app/folderworker.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace pastewren {

struct FolderWorker::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> job;
    bool running = false;
    bool stop = false;
};

FolderWorker::FolderWorker() : m_shared(std::make_shared<Shared>())
{
    m_thread = std::thread([shared = m_shared] {
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->stop || shared->job; });
            if (shared->stop)
                return;
            std::function<void()> job = std::exchange(shared->job, nullptr);
            shared->running = true;
            lock.unlock();
            try {
                job();
            } catch (...) {
                // A job that throws ends itself, never the program: a thread that lets an
                // exception out takes the whole process down.
            }
            job = nullptr; // what the job held goes now, not when the next one comes
            lock.lock();
            shared->running = false;
        }
    });
}

FolderWorker::~FolderWorker()
{
    bool running = false;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->job = nullptr;
        running = m_shared->running;
    }
    m_shared->wake.notify_one();
    if (running)
        m_thread.detach();
    else
        m_thread.join();
}

void FolderWorker::Run(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->job = std::move(job);
    }
    m_shared->wake.notify_one();
}

} // namespace pastewren
