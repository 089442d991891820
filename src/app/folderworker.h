#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace pastewren {

// One thread that does one folder's file-system work, one job at a time. A folder that stops
// answering holds this thread and nothing else: its owner gives it the next job only once the
// last one has returned.
class FolderWorker final {
public:
    FolderWorker();
    // Ends the thread. A job that is still running (a read stuck in the kernel, which no signal
    // interrupts) is left to finish on its own: the thread is let go rather than waited for, and
    // the job must own, through shared pointers, everything it touches.
    ~FolderWorker();

    FolderWorker(const FolderWorker&) = delete;
    FolderWorker& operator=(const FolderWorker&) = delete;

    // Runs the job on the worker's thread; the previous job must have returned. Whatever the job
    // throws is dropped there.
    void Run(std::function<void()> job);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

} // namespace pastewren
