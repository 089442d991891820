// What the listener does with a request it has taken, the same on every system.
#include "pick/picklistener.h"

#include <QMetaMethod>
#include <QPointer>

namespace pastewren {

void PickListener::PassOn(const pickmessage::Request& request, PickReply* reply)
{
    if (!reply) {
        QMetaObject::invokeMethod(
            this,
            [this, target = request.target, paste = request.paste] {
                emit requested(target, paste);
            },
            Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, target = request.target, paste = request.paste,
         name = QString::fromUtf8(request.copyName.data(), qsizetype(request.copyName.size())),
         reply = QPointer<PickReply>(reply)] {
            if (!reply)
                return;
            // Nobody to copy: the asking end hears at once that nothing was.
            if (!isSignalConnected(QMetaMethod::fromSignal(&PickListener::copyRequested)))
                delete reply.data();
            else
                emit copyRequested(target, name, reply.data(), paste);
        },
        Qt::QueuedConnection);
}

} // namespace pastewren
