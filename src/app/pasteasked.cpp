#include "app/pasteasked.h"

#include <utility>

namespace pastewren {

void PasteAsked::Ask(bool paste, bool again,
                     const std::function<std::optional<PasteTarget>()>& typingWindow)
{
    m_whenRead.reset();
    if (!paste)
        m_target.reset();
    else if (!again || !m_target)
        m_target = typingWindow();
}

void PasteAsked::Picked()
{
    // A template on a slow share may take a moment to read; the user waits that long, and not
    // as long as would let them go on typing elsewhere meanwhile.
    constexpr int kReadWaitMs = 2000;
    m_whenRead = std::exchange(m_target, std::nullopt);
    m_by = QDeadlineTimer(kReadWaitMs);
}

std::optional<PasteTarget> PasteAsked::TakeWhenRead()
{
    const std::optional<PasteTarget> target = std::exchange(m_whenRead, std::nullopt);
    if (!target || m_by.hasExpired())
        return std::nullopt;
    return target;
}

} // namespace pastewren
