#include "ticksource.h"

#include <QTimer>

TickSource::TickSource(QObject *parent)
    : QObject(parent)
    , timer(new QTimer(this))
{
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &TickSource::timeout);
}

TickSource::~TickSource() = default;

void TickSource::start(int intervalMs) { timer->start(intervalMs); }
void TickSource::stop() { timer->stop(); }
bool TickSource::isActive() const { return timer->isActive(); }
