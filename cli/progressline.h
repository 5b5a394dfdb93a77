#ifndef PROGRESSLINE_H
#define PROGRESSLINE_H

#include "transferestimate.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

// The progress of one phase (a download, the transfer, the install, the log)
// as quilmo-cli writes it to stderr.
//
// Terminal form: one line, rewritten in place ("\r", then erased to its end),
// with the percent, the pace in bytes a second and the time left, cut to the
// terminal's width so that it never wraps: the pace goes first, then the time
// left, then the phase's name is shortened. Plain form (not a terminal, or
// TERM=dumb): whole lines only, one as each tenth is reached, with what is
// known of the pace ("Sending: 30 %  60.0 kB/s  0:05 left"), one however far
// a step jumps. Either
// form ends a phase that has ended at 100 %.
//
// The pace shown is measured over the last second at least: none is shown
// before a second of data. The time left comes from a pace known beforehand
// (the transfer sends 60 bytes a millisecond), else from the one measured.
//
// Pure: the caller passes the time since the phase began and writes what
// comes back.
class ProgressLine
{
public:
    enum class Form { Terminal, Plain };
    // knownBytesPerMs for a phase whose steps are percents (the install,
    // the log): the line shows the percent alone.
    static constexpr qint64 percentSteps = -1;

    // knownBytesPerMs: the pace when it is known beforehand (the transfer's,
    // TransferEstimate::nominalBytesPerMs): the time left is then the
    // transfer's estimate, TransferEstimate, the window's too; 0 measures
    // it; percentSteps. columns: the terminal's width, 0
    // when not known (the terminal form then takes 80).
    ProgressLine(const QString &phase, Form form, qint64 knownBytesPerMs = 0, int columns = 0);

    // The text for done of total bytes, elapsedMs after the phase began;
    // empty when nothing new is to be written. A total of 0 or less is not
    // known: the terminal line then shows the bytes so far, and the plain
    // form writes nothing.
    QString update(qint64 done, qint64 total, qint64 elapsedMs);
    // What ends the phase. completed: it has ended, and the line says
    // 100 % (once) if it did not yet. Otherwise the terminal line's line
    // feed, once something was written.
    QString finish(bool completed = false);

    // The form for what is written to fd: Terminal on a terminal whose
    // TERM is not "dumb".
    static Form formFor(int fd);
    // The width of the terminal at fd (TIOCGWINSZ), else COLUMNS; 0 when
    // neither says.
    static int columnsOf(int fd);
    // The columns text takes on a terminal (East Asian wide characters two,
    // combining marks none).
    static int textColumns(const QString &text);

    // "512 B/s", "58.9 kB/s", "1.20 MB/s" (1000s); "-- B/s" when unknown.
    static QString rateText(double bytesPerSecond);
    // "0:07", "12:40", "1:02:03"; "--:--" when ms is below 0.
    static QString durationText(qint64 ms);

private:
    struct Sample {
        qint64 ms;
        qint64 done;
    };
    // Bytes a second over at least the last second, -1 before.
    double measuredRate() const;
    // percent: the one to show, -1 for done's.
    QString text(qint64 done, qint64 total, const QString &separator, int percent = -1) const;
    QString terminalLine(qint64 done, qint64 total) const;

    QString phase;
    Form form;
    qint64 knownBytesPerMs;
    TransferEstimate estimate;
    int columns;
    QVector<Sample> samples; // the last second and the one before it
    int lastTenth = 0;        // plain form: the tenth last written
    int lastPercent = -1;     // the percent last written
    qint64 lastWriteMs = -1;  // terminal: when the line was last written
    qint64 lastDone = 0;
    qint64 lastMs = 0;
    qint64 lastTotal = 0;
    bool written = false;
};

#endif // PROGRESSLINE_H
