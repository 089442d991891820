// macOS: no key is sent (not measured: no Mac was at hand); the text stays on the clipboard.
#include "platform/pastesender.h"

namespace pastewren::native {

struct PasteSender::State {};

PasteSender::PasteSender() = default;

PasteSender::~PasteSender() = default;

std::optional<PasteTarget> PasteSender::TypingWindow()
{
    return std::nullopt;
}

void PasteSender::Send(const PasteTarget&, PasteKey, std::function<void()> finished)
{
    if (finished)
        finished();
}

} // namespace pastewren::native
