#ifndef TRANSFERTIMELEFT_H
#define TRANSFERTIMELEFT_H

#include "transferestimate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QProgressBar;

// While an image is sent, the transfer bar shows the percent and the time
// left ("39% · 2:31 left", in the user's language); otherwise the bar's own
// text, the percent alone. A screen reader hears the same through the bar's
// voice ("39 %, 2:31 left").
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

    // The share of the image sent, in percent, as the bar shows it: until
    // the first report of the bytes sent it is the estimate's measure (to
    // within one percent of the image), then it only brings the text in
    // step with the bar. The At forms are given the time in ms since the
    // first report; the others read it from the clock.
    void showPercent(int percent);
    void showPercentAt(int percent, qint64 elapsedMs);
    // The image's bytes sent so far of its total: the estimate's measure.
    void showBytes(qint64 sent, qint64 total);
    void showBytesAt(qint64 sent, qint64 total, qint64 elapsedMs);

    // Seconds as a clock reads: "0:07", "2:31", "1:02:05".
    static QString clockText(int seconds);

private:
    // The clock starts with the first report of either kind.
    qint64 elapsed();
    void showEstimate();
    // The time left on the bar and in its voice; none when empty.
    void showTimeLeft(const QString &clock);

    QProgressBar *const bar;
    TransferEstimate estimate;
    QElapsedTimer clock;
    qint64 imageBytes = 0;
    bool started = false; // between start() and stop()
    bool sending = false; // from the first report on
    bool bytesKnown = false; // from the first report of the bytes sent on
};

#endif // TRANSFERTIMELEFT_H
