#include "program/pickstart.h"

#include <QDeadlineTimer>
#include <QThread>

namespace pastewren {

namespace {

// How long a --pick waits for a strip: one that is just starting, on a loaded machine, takes a
// few seconds to take its first request.
constexpr int kPickWaitMs = 10'000;

} // namespace

PickStart HandToRunningStrip(const QString& programFolder, PickTarget target,
                             std::unique_ptr<PickListener>* listener, QString* problem)
{
    const QDeadlineTimer deadline(kPickWaitMs);
    for (;;) {
        switch (DeliverPickRequest(programFolder, target,
                                   static_cast<int>(deadline.remainingTime()), problem)) {
        case PickDelivery::Taken:
            return PickStart::Handed;
        case PickDelivery::Failed:
            return PickStart::Failed;
        case PickDelivery::NoStrip:
            break;
        }
        switch (PickListener::ClaimChannel(programFolder, listener, problem)) {
        case PickListener::Claim::Listening:
            return PickStart::BecomeStrip;
        case PickListener::Claim::Unavailable:
            return PickStart::Failed;
        case PickListener::Claim::AnotherListens:
            break; // a strip that is starting, about to listen
        }
        if (deadline.hasExpired()) {
            *problem = QStringLiteral("a strip of this program folder is starting, but did not "
                                      "answer");
            return PickStart::Failed;
        }
        QThread::msleep(20);
    }
}

} // namespace pastewren
