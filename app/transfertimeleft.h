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

    // An image of this many bytes is about to be sent: the clock starts with
    // its first progress report (a unit may take seconds to get ready, which
    // is no part of the sending's pace).
    void start(qint64 imageBytes);
    // The bar back to the percent alone; later progress is not looked at
    // until the next start().
    void stop();

    // The share of the image sent, in percent. showPercentAt() is given the
    // time in ms since the first report; showPercent() reads it from the
    // clock.
    void showPercent(int percent);
    void showPercentAt(int percent, qint64 elapsedMs);

    // Seconds as a clock reads: "0:07", "2:31", "1:02:05".
    static QString clockText(int seconds);

private:
    QProgressBar *const bar;
    TransferEstimate estimate;
    QElapsedTimer clock;
    qint64 imageBytes = 0;
    bool started = false; // between start() and stop()
    bool sending = false; // from the first report on
};

#endif // TRANSFERTIMELEFT_H
