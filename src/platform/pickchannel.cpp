// The channel's bytes and names, shared by every system's ends (pickchannel_*.cpp).
#include "platform/pickchannel.h"

#include <QCryptographicHash>

#include <algorithm>

namespace pastewren::pickmessage {

namespace {

constexpr QByteArrayView kPrefix = "pastewren-pick/1 ";
constexpr QByteArrayView kTemplates = "templates";
constexpr QByteArrayView kSnippets = "snippets";

// Visible ASCII only: a space or a line feed inside a token would split the request.
bool IsTokenByte(char c)
{
    return c > ' ' && c < 0x7f;
}

} // namespace

bool IsSendableToken(QByteArrayView token)
{
    // The space before the token and the line feed take the 2; with the 17-byte prefix and
    // "templates", the longest target, a token may have kLongestRequest - 28 bytes.
    const qsizetype room =
        kLongestRequest - kPrefix.size() - std::max(kTemplates.size(), kSnippets.size()) - 2;
    return !token.isEmpty() && token.size() <= room &&
           std::all_of(token.begin(), token.end(), IsTokenByte);
}

QByteArray Encode(const PickRequest& request)
{
    QByteArray line = kPrefix.toByteArray();
    line += request.target == PickTarget::Snippets ? kSnippets : kTemplates;
    // A token that would not be read back is left out, and the request goes without one.
    if (IsSendableToken(request.activationToken))
        line += ' ' + request.activationToken;
    line += '\n';
    return line;
}

Reading Decode(QByteArrayView received, PickRequest* request)
{
    const qsizetype end = received.indexOf('\n');
    const QByteArrayView line = end < 0 ? received : received.first(end);
    // Only printable ASCII comes before the line feed, and nothing after it.
    if (line.size() > kLongestRequest - 1 ||
        !std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c < 0x7f; }) ||
        (end >= 0 && end != received.size() - 1))
        return Reading::Garbage;
    // A line that so far matches only the start of the prefix counts as incomplete, so a request
    // arriving in pieces is kept; a finished line shorter than the prefix leaves an empty target,
    // which is garbage.
    const qsizetype known = std::min(line.size(), kPrefix.size());
    if (line.first(known) != kPrefix.first(known))
        return Reading::Garbage;
    if (end < 0)
        return Reading::Incomplete;

    QByteArrayView rest = line.sliced(known);
    const qsizetype space = rest.indexOf(' ');
    const QByteArrayView target = space < 0 ? rest : rest.first(space);
    // "snippets " with nothing after the space gives an empty token, which IsSendableToken turns
    // away.
    const QByteArrayView token = space < 0 ? QByteArrayView() : rest.sliced(space + 1);
    if ((target != kTemplates && target != kSnippets) || (space >= 0 && !IsSendableToken(token)))
        return Reading::Garbage;
    if (request)
        *request = {target == kSnippets ? PickTarget::Snippets : PickTarget::Templates,
                    token.toByteArray()};
    return Reading::Complete;
}

QByteArray ChannelName(const QString& programFolder)
{
    // The first 32 hex digits of the hash: both ends must pass the same spelling of the folder.
    return QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(32);
}

} // namespace pastewren::pickmessage
