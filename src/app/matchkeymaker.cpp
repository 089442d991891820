/*
 * Computes NameMatchKey for every name on the global thread pool and hands the keys back on the
 * maker's own thread through a shared Mailbox. The job holds the Mailbox and never the maker
 * itself. The destructor clears the Mailbox's maker pointer under the mutex, so a job that
 * finishes late finds it null and drops its keys.
 */
#include "app/matchkeymaker.h"

#include "rules/templatematching.h"

#include <QThreadPool>

#include <mutex>

namespace pastewren {

// Where a job leaves the keys it made: nowhere once the maker has gone.
struct MatchKeyMaker::Mailbox {
    std::mutex mutex;
    MatchKeyMaker* maker = nullptr;
};

MatchKeyMaker::MatchKeyMaker(QObject* parent)
    : QObject(parent), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->maker = this;
}

MatchKeyMaker::~MatchKeyMaker()
{
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->maker = nullptr;
}

void MatchKeyMaker::Make(const QStringList& names)
{
    QThreadPool::globalInstance()->start([mailbox = m_mailbox, names] {
        std::vector<QString> keys;
        keys.reserve(std::size_t(names.size()));
        for (const QString& name : names)
            keys.push_back(NameMatchKey(name));
        const std::lock_guard lock(mailbox->mutex);
        // This test runs under the same lock the destructor takes, so the maker cannot go away
        // between the check and the queued post.
        if (!mailbox->maker)
            return;
        QMetaObject::invokeMethod(
            mailbox->maker,
            [maker = mailbox->maker, names, keys = std::move(keys)] {
                emit maker->made(names, keys);
            },
            Qt::QueuedConnection);
    });
}

} // namespace pastewren
