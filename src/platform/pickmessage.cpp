// The channel's bytes and names, shared by every system's ends (pickchannel_*.cpp).
#include "platform/pickmessage.h"

#include <QCryptographicHash>

#include <utility>

namespace pastewren::pickmessage {

namespace {

constexpr QByteArrayView kTemplates = "pastewren-pick/1 templates\n";
constexpr QByteArrayView kSnippets = "pastewren-pick/1 snippets\n";

} // namespace

QByteArray Encode(PickTarget target)
{
    return (target == PickTarget::Snippets ? kSnippets : kTemplates).toByteArray();
}

Reading Decode(QByteArrayView received, PickTarget* target)
{
    for (const auto& [request, meant] : {std::pair{kTemplates, PickTarget::Templates},
                                         std::pair{kSnippets, PickTarget::Snippets}}) {
        if (received == request) {
            if (target)
                *target = meant;
            return Reading::Complete;
        }
    }
    // Whatever is still the beginning of a request may become one.
    for (const QByteArrayView request : {kTemplates, kSnippets}) {
        if (received.size() < request.size() && request.startsWith(received))
            return Reading::Incomplete;
    }
    return Reading::Garbage;
}

QByteArray ChannelName(const QString& programFolder)
{
    return QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(32);
}

} // namespace pastewren::pickmessage
