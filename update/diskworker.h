#ifndef DISKWORKER_H
#define DISKWORKER_H

#include <QObject>
#include <QThread>

#include <functional>

// A thread of its own for what waits on the disk (a sync, a rename, a pass
// over an image), so that the thread that asks, the GUI thread above all,
// never does. Jobs run one after the other in the order given; a job's
// answer comes back on the asking object's thread. The asking object owns
// the worker: the destructor lets the jobs given run to their end and waits
// for the thread (nothing is left half written), and an answer still queued
// then goes with its receiver.
class DiskWorker : public QObject
{
    Q_OBJECT

public:
    explicit DiskWorker(QObject *parent = nullptr);
    ~DiskWorker() override;

    // Runs job on the thread.
    void post(std::function<void()> job);
    // Runs job on the thread, then answer(result) on receiver's thread.
    template <typename Result>
    void run(std::function<Result()> job, QObject *receiver, std::function<void(const Result &)> answer)
    {
        post([job = std::move(job), receiver, answer = std::move(answer)] {
            QMetaObject::invokeMethod(
                receiver, [answer, result = job()] { answer(result); }, Qt::QueuedConnection);
        });
    }

private:
    QThread thread;
    QObject *context = nullptr; // lives on the thread
};

#endif // DISKWORKER_H
