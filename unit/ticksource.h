#ifndef TICKSOURCE_H
#define TICKSOURCE_H

#include <QObject>

class QTimer;

// The tick source of the firmware transfer: emits timeout() once per interval
// on the thread it lives on.
class TickSource : public QObject
{
    Q_OBJECT

public:
    explicit TickSource(QObject *parent = nullptr);
    ~TickSource() override;

    void start(int intervalMs);
    void stop();
    bool isActive() const;

signals:
    void timeout();

private:
    QTimer *timer;
};

#endif // TICKSOURCE_H
