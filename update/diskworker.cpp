#include "diskworker.h"

DiskWorker::DiskWorker(QObject *parent)
    : QObject(parent)
    , context(new QObject)
{
    thread.setObjectName(QStringLiteral("disk"));
    context->moveToThread(&thread);
    thread.start();
}

DiskWorker::~DiskWorker()
{
    // The jobs queued so far run before the quit is seen.
    QMetaObject::invokeMethod(context, [this] { thread.quit(); }, Qt::QueuedConnection);
    thread.wait();
    delete context;
}

void DiskWorker::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(context, std::move(job), Qt::QueuedConnection);
}
