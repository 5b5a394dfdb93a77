#include "progressline.h"

#include <QCoreApplication>

namespace {
// The terminal line is rewritten at least this often while the percent stays,
// so that pace and time left stay fresh without a write for every packet.
constexpr qint64 refreshMs = 250;

int percentOf(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    return static_cast<int>(done * 100 / total);
}
} // namespace

ProgressLine::ProgressLine(const QString &phase, Form form, bool transfer)
    : phase(phase)
    , form(form)
    , transfer(transfer)
{
}

QString ProgressLine::update(qint64 done, qint64 total, qint64 elapsedMs)
{
    if (transfer)
        estimate.add(elapsedMs, done, total);
    const int percent = percentOf(done, total);
    if (form == Form::Plain) {
        if (total <= 0)
            return QString();
        QString text;
        for (int tenth = lastTenth + 1; tenth <= percent / 10; ++tenth)
            text += QStringLiteral("%1: %2 %\n").arg(phase).arg(tenth * 10);
        lastTenth = qMax(lastTenth, percent / 10);
        written = written || !text.isEmpty();
        return text;
    }

    if (percent == lastPercent && lastWriteMs >= 0 && elapsedMs - lastWriteMs < refreshMs)
        return QString();
    lastPercent = percent;
    lastWriteMs = elapsedMs;
    written = true;

    const double rate = elapsedMs > 0 ? done * 1000.0 / elapsedMs : -1;
    QString text = QStringLiteral("\r") + phase;
    if (total > 0) {
        qint64 leftMs = -1;
        const qint64 left = qMax<qint64>(0, total - done);
        if (transfer) {
            const int seconds = estimate.secondsLeft();
            leftMs = seconds < 0 ? -1 : qint64(seconds) * 1000;
        } else if (rate > 0)
            leftMs = static_cast<qint64>(left * 1000.0 / rate);
        text += QStringLiteral("  %1 %  %2  ").arg(percent, 3).arg(rateText(rate))
                + QCoreApplication::translate("ProgressLine", "%1 left").arg(durationText(leftMs));
    } else {
        text += QStringLiteral("  ") + QCoreApplication::translate("quilmo-cli", "%1 bytes").arg(done)
                + QStringLiteral("  ") + rateText(rate);
    }
    // Erase what a longer line before left behind.
    return text + QStringLiteral("\033[K");
}

QString ProgressLine::finish() const
{
    return form == Form::Terminal && written ? QStringLiteral("\n") : QString();
}

QString ProgressLine::rateText(double bytesPerSecond)
{
    if (bytesPerSecond < 0)
        return QStringLiteral("-- B/s");
    if (bytesPerSecond < 1000)
        return QStringLiteral("%1 B/s").arg(qRound64(bytesPerSecond));
    if (bytesPerSecond < 1000000)
        return QStringLiteral("%1 kB/s").arg(bytesPerSecond / 1000, 0, 'f', 1);
    return QStringLiteral("%1 MB/s").arg(bytesPerSecond / 1000000, 0, 'f', 2);
}

QString ProgressLine::durationText(qint64 ms)
{
    if (ms < 0)
        return QStringLiteral("--:--");
    const qint64 seconds = (ms + 999) / 1000;
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2").arg(h ? QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))
                                                       : QString::number(m))
                             .arg(s, 2, 10, QLatin1Char('0'));
    return h ? QString::number(h) + QLatin1Char(':') + mmss : mmss;
}
