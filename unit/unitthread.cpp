#include "unitthread.h"

#include "unitlink.h"

#include <QThread>

UnitThread::UnitThread(QObject *parent)
    : QObject(parent)
    , unitThread(new QThread())
    , unitLink(new UnitLink())
{
    unitThread->setObjectName(QStringLiteral("unit"));
    unitLink->moveToThread(unitThread);
    // It idles in its event loop until a face asks the link for something.
    unitThread->start();
}

UnitThread::~UnitThread()
{
    // A log download waiting for the unit sees the interruption, no
    // transfer tick acts any more; then the link lets go of everything on
    // its own thread, and the thread is waited for. Only then is the link
    // deleted (its thread no longer runs, so from here).
    unitThread->requestInterruption();
    unitLink->requestTransferStop();
    QMetaObject::invokeMethod(unitLink, &UnitLink::shutDown, Qt::BlockingQueuedConnection);
    unitThread->quit();
    unitThread->wait();
    delete unitLink;
    delete unitThread;
}
