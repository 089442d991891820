#pragma once

// What `pastewren --pick` and the running strip say to each other (pickchannel.h), the same on
// every system, and what their channel is named after. Qt Core alone.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pastewren {

// What the user asked the running strip to open.
enum class PickTarget { Templates, Snippets };

// The bytes on the channel. The asking end sends one line,
// "pastewren-pick/1 templates\n" or "pastewren-pick/1 snippets\n"; the strip answers kTaken once
// it has the request, and closes the channel. Anything else closes the channel unanswered.
namespace pickmessage {

// More than any request: whoever sends this much has sent no request.
inline constexpr qsizetype kLongestRequest = 64;
inline constexpr char kTaken[] = "taken\n";
inline constexpr qsizetype kTakenLength = sizeof(kTaken) - 1;

QByteArray Encode(PickTarget target);

enum class Reading {
    Incomplete, // so far a request may follow: wait for more
    Complete,   // a whole request, and nothing after it
    Garbage,    // never a request, however much follows
};
// Reads what a client has sent so far; gives the target when the request is complete.
Reading Decode(QByteArrayView received, PickTarget* target);

// The channel's name for a program folder: the same folder always gives the same name, and
// names of different folders differ. Letters and digits only, 32 of them.
QByteArray ChannelName(const QString& programFolder);

} // namespace pickmessage

} // namespace pastewren
