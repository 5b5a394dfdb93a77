#ifndef TRANSFERTIMELEFT_H
#define TRANSFERTIMELEFT_H

#include "transferestimate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QProgressBar;

// While an image is sent, the transfer bar shows the percent and the time
// left ("39% · 2:31 left", in the user's language); otherwise the bar's own
// text, the percent alone.
class TransferTimeLeft : public QObject
{
    Q_OBJECT

public:
    explicit TransferTimeLeft(QProgressBar *bar, QObject *parent = nullptr);

    // The sending of an image of this many bytes starts now.
    void start(qint64 imageBytes);
    // The bar back to the percent alone; later progress is not looked at
    // until the next start().
    void stop();
    bool isActive() const { return active; }

    // The share of the image sent, in percent, at the time given in ms since
    // start(); showPercent() takes the time from the clock.
    void showPercent(int percent);
    void showPercentAt(int percent, qint64 elapsedMs);

    // Seconds as a clock reads: "0:07", "2:31", "1:02:05".
    static QString clockText(int seconds);

private:
    QProgressBar *const bar;
    TransferEstimate estimate;
    QElapsedTimer clock;
    qint64 imageBytes = 0;
    bool active = false;
};

#endif // TRANSFERTIMELEFT_H
