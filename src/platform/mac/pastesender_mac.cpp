// macOS: no key is sent (not measured: no Mac was at hand); the text stays on the clipboard.
#include "platform/pastesender.h"

namespace pastewren::native {

std::optional<PasteTarget> PasteSender::TypingWindow()
{
    return std::nullopt;
}

PasteSender::Moment PasteSender::MomentFor(const PasteTarget&)
{
    return Moment::Never;
}

void PasteSender::SendKey(PasteKey) {}

} // namespace pastewren::native
