#pragma once

// The strip's side of the clipboard keeper (keeperchannel.h), X11 only: the keeper owns the
// clipboard for every text the strip copies, and goes on serving the last one after the strip
// has ended.

#include <QDeadlineTimer>

#include <string_view>
#include <sys/types.h>
#include <vector>

namespace pastewren::native {

class KeeperLink {
public:
    KeeperLink() = default;
    KeeperLink(const KeeperLink&) = delete;
    KeeperLink& operator=(const KeeperLink&) = delete;
    // Lets the keeper go on alone: it then offers the text to a clipboard manager.
    ~KeeperLink();

    // When no keeper program is found, this program's own file is started as the keeper: only
    // for a program that runs the keeper when started under its name.
    void AllowProgramAsKeeper() { m_programIsKeeper = true; }

    // Hands the text to the keeper, starting one when none runs, and returns once the keeper owns
    // the clipboard with it. False, with no keeper left running, when it could not be started or
    // did not answer by the deadline.
    bool Hand(std::string_view utf8Text, const QDeadlineTimer& deadline);

private:
    bool Start();
    bool Send(std::string_view utf8Text, const QDeadlineTimer& deadline);
    void Drop(bool stop);
    void Reap();

    bool m_programIsKeeper = false;
    int m_channel = -1;
    pid_t m_keeper = 0;
    std::vector<pid_t> m_ended; // keepers that have ended and are not yet reaped
};

} // namespace pastewren::native
