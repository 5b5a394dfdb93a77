#ifndef UNITTHREAD_H
#define UNITTHREAD_H

#include <QObject>

class QThread;
class UnitLink;

// The unit thread and the unit link on it, owned by a face on its own
// (GUI or main) thread. The constructor starts the thread and moves the link
// there; the destructor shuts down in order: no transfer tick acts any more,
// the link's shutDown() runs on the unit thread (transfer halted, log
// download interrupted, version read waited for, handles closed), then the
// thread quits and is waited for, and only then the link is deleted.
class UnitThread : public QObject
{
    Q_OBJECT

public:
    explicit UnitThread(QObject *parent = nullptr);
    ~UnitThread() override;

    UnitLink *link() const { return unitLink; }
    QThread *qThread() const { return unitThread; }

private:
    QThread *unitThread = nullptr;
    UnitLink *unitLink = nullptr;
};

#endif // UNITTHREAD_H
