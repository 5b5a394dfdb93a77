/*
 * Turns progress reports into the time left on the bar. Between start() and stop(), reports feed
 * the estimate with a time and a byte count, and showEstimate() passes its answer to the bar and
 * its voice. Percent reports are measured only until one in bytes arrives; after that they just
 * refresh the text.
 */
#include "transfertimeleft.h"

#include "progressvoice.h"

#include <QCoreApplication>
#include <QProgressBar>

TransferTimeLeft::TransferTimeLeft(QProgressBar *bar, QObject *parent)
    : QObject(parent)
    , bar(bar)
{
}

void TransferTimeLeft::start(qint64 bytes)
{
    imageBytes = bytes;
    // A fresh estimate, so that nothing measured in an earlier transfer counts in this one.
    estimate = TransferEstimate();
    started = true;
    sending = false;
    bytesKnown = false;
    // The bar shows the sending from here on, and is named so.
    if (ProgressVoice *voice = ProgressVoice::of(bar))
        voice->setName(QCoreApplication::translate("MainWindow", "Sending the firmware to the unit"));
}

void TransferTimeLeft::stop()
{
    started = false;
    sending = false;
    bytesKnown = false;
    showTimeLeft(QString());
}

void TransferTimeLeft::showTimeLeft(const QString &clock)
{
    if (clock.isEmpty()) {
        bar->resetFormat();
    } else {
        // %p% is the bar's own percent, so the text keeps in step with it.
        bar->setFormat(QCoreApplication::translate("MainWindow", "%p% · %1 left").arg(clock));
    }
    if (ProgressVoice *voice = ProgressVoice::of(bar))
        voice->setTimeLeft(clock);
}

qint64 TransferTimeLeft::elapsed()
{
    if (!sending) {
        sending = true;
        clock.start();
    }
    return clock.elapsed();
}

void TransferTimeLeft::showPercent(int percent)
{
    // Tested before elapsed() is called, because that call would start the clock outside a
    // transfer.
    if (started)
        showPercentAt(percent, elapsed());
}

void TransferTimeLeft::showPercentAt(int percent, qint64 elapsedMs)
{
    if (!started)
        return;
    sending = true;
    // Percent becomes bytes: 39 of an image of 200000 gives 78000. The bound turns the -1 of a
    // reset bar into 0.
    if (!bytesKnown)
        estimate.add(elapsedMs, imageBytes * qBound(0, percent, 100) / 100, imageBytes);
    showEstimate();
}

void TransferTimeLeft::showBytes(qint64 sent, qint64 total)
{
    if (started)
        showBytesAt(sent, total, elapsed());
}

void TransferTimeLeft::showBytesAt(qint64 sent, qint64 total, qint64 elapsedMs)
{
    if (!started)
        return;
    sending = true;
    bytesKnown = true;
    estimate.add(elapsedMs, sent, total);
    showEstimate();
}

void TransferTimeLeft::showEstimate()
{
    const int seconds = estimate.secondsLeft();
    // A negative answer clears the time, leaving the percent alone.
    showTimeLeft(seconds < 0 ? QString() : clockText(seconds));
}

QString TransferTimeLeft::clockText(int seconds)
{
    seconds = qMax(0, seconds);
    const int hours = seconds / 3600;
    // The minutes drop whole hours: 3725 seconds are 62 minutes, so 2 beside 1 hour, with 5
    // seconds over, which reads 1:02:05.
    const int minutes = seconds / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
}
