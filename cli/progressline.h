#ifndef PROGRESSLINE_H
#define PROGRESSLINE_H

#include "transferestimate.h"

#include <QString>
#include <QtGlobal>

// The progress of one phase (a download, the transfer) as quilmo-cli writes
// it to stderr. On a terminal: one line, rewritten in place ("\r", then
// erased to its end), with the percent, the pace in bytes a second and the
// time left; not on a terminal: a line at every tenth ("Sending: 30 %"),
// each tenth once, however far one step jumps.
//
// Pure: the caller passes the time since the phase began and writes what
// comes back.
class ProgressLine
{
public:
    enum class Form { Terminal, Plain };

    // transfer: the time left is the transfer's estimate (TransferEstimate,
    // the one the window shows); otherwise it is measured from the pace so far.
    ProgressLine(const QString &phase, Form form, bool transfer = false);

    // The text for done of total bytes, elapsedMs after the phase began;
    // empty when nothing new is to be written. A total of 0 or less is not
    // known: the terminal line then shows the bytes so far, and the plain
    // form writes nothing.
    QString update(qint64 done, qint64 total, qint64 elapsedMs);
    // What ends the phase: the terminal line's line feed, once something
    // was written.
    QString finish() const;

    // "512 B/s", "58.9 kB/s", "1.20 MB/s" (1000s); "-- B/s" when unknown.
    static QString rateText(double bytesPerSecond);
    // "0:07", "12:40", "1:02:03"; "--:--" when ms is below 0.
    static QString durationText(qint64 ms);

private:
    QString phase;
    Form form;
    bool transfer;
    TransferEstimate estimate;
    int lastTenth = 0;        // plain form: the tenths written so far
    int lastPercent = -1;     // terminal: the percent last written
    qint64 lastWriteMs = -1;  // terminal: when the line was last written
    bool written = false;
};

#endif // PROGRESSLINE_H
