#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pastewren {

// Makes the forms that typed words are compared with (NameMatchKey) for a listing of names, on a
// thread of its own: for 100,000 names that takes tens of milliseconds, which the first typed
// character would otherwise wait for.
class MatchKeyMaker final : public QObject {
    Q_OBJECT
public:
    explicit MatchKeyMaker(QObject* parent = nullptr);
    // What is still being made when it goes is dropped.
    ~MatchKeyMaker() override;

    // Starts making the keys of these names: made() once they are ready.
    void Make(const QStringList& names);

signals:
    // The keys of `names`, one for each, in their order.
    void made(const QStringList& names, const std::vector<QString>& keys);

private:
    struct Mailbox;
    std::shared_ptr<Mailbox> m_mailbox;
};

} // namespace pastewren
