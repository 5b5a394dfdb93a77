#include "progressline.h"

#include <QCoreApplication>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// The terminal line is rewritten at least this often while the percent stays,
// so that pace and time left stay fresh without a write for every packet.
constexpr qint64 refreshMs = 250;
// The least span of data a pace is measured over, and how far apart the
// samples it is measured from are kept.
constexpr qint64 paceSpanMs = 1000;
constexpr qint64 sampleStepMs = 50;
// A terminal whose width is not known is taken to be this wide.
constexpr int defaultColumns = 80;

int percentOf(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    return static_cast<int>(done * 100 / total);
}

bool isWide(uint c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
           || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
           || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
           || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int charColumns(uint c)
{
    if (QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_Enclosing
        || QChar::category(c) == QChar::Other_Format)
        return 0;
    return isWide(c) ? 2 : 1;
}

// text cut to at most width columns.
QString cut(const QString &text, int width)
{
    QString kept;
    int used = 0;
    for (const uint c : text.toUcs4()) {
        used += charColumns(c);
        if (used > width)
            break;
        kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}
} // namespace

ProgressLine::ProgressLine(const QString &phase, Form form, qint64 knownBytesPerMs, int columns)
    : phase(phase)
    , form(form)
    , knownBytesPerMs(knownBytesPerMs)
    , columns(columns)
{
}

QString ProgressLine::update(qint64 done, qint64 total, qint64 elapsedMs)
{
    if (samples.isEmpty() || elapsedMs - samples.last().ms >= sampleStepMs)
        samples.append({elapsedMs, done});
    // The newest sample a second old or more is where the pace is measured from.
    while (samples.size() >= 2 && elapsedMs - samples.at(1).ms >= paceSpanMs)
        samples.removeFirst();
    lastDone = done;
    lastTotal = total;
    lastMs = elapsedMs;
    if (knownBytesPerMs > 0)
        estimate.add(elapsedMs, done, total);
    const int percent = percentOf(done, total);

    if (form == Form::Plain) {
        if (total <= 0 || percent / 10 <= lastTenth)
            return QString();
        lastTenth = percent / 10;
        lastPercent = percent;
        written = true;
        return text(done, total, QStringLiteral(": "), lastTenth * 10) + '\n';
    }

    if (percent == lastPercent && lastWriteMs >= 0 && elapsedMs - lastWriteMs < refreshMs)
        return QString();
    lastPercent = percent;
    lastWriteMs = elapsedMs;
    written = true;
    return terminalLine(done, total);
}

QString ProgressLine::finish(bool completed)
{
    QString text;
    if (completed && lastPercent < 100 && (lastTotal > 0 || lastDone > 0)) {
        const qint64 total = lastTotal > 0 ? lastTotal : lastDone;
        if (form == Form::Plain)
            text = ProgressLine::text(total, lastTotal > 0 ? total : 0, QStringLiteral(": ")) + '\n';
        else
            text = terminalLine(total, lastTotal > 0 ? total : 0);
        lastPercent = 100;
        written = true;
    }
    if (form == Form::Terminal && written)
        text += '\n';
    written = false;
    return text;
}

double ProgressLine::measuredRate() const
{
    if (samples.isEmpty() || lastMs - samples.first().ms < paceSpanMs)
        return -1;
    return (lastDone - samples.first().done) * 1000.0 / (lastMs - samples.first().ms);
}

// The phase's name, separator, the percent, the pace and the time left, as
// many of them as the width allows.
QString ProgressLine::text(qint64 done, qint64 total, const QString &separator, int percent) const
{
    const double rate = measuredRate();
    QStringList parts;
    if (total > 0) {
        parts << QStringLiteral("%1 %").arg(percent >= 0 ? percent : percentOf(done, total), 3);
        if (knownBytesPerMs != percentSteps) {
            qint64 leftMs = -1;
            const qint64 left = qMax<qint64>(0, total - done);
            if (knownBytesPerMs > 0) {
                // The transfer's time left is the core's estimate, the one
                // the window shows.
                const int seconds = left == 0 ? 0 : estimate.secondsLeft();
                leftMs = seconds < 0 ? -1 : qint64(seconds) * 1000;
            }
            else if (rate > 0 || left == 0)
                leftMs = rate > 0 ? static_cast<qint64>(left * 1000.0 / rate) : 0;
            // Whole lines say only what is known.
            if (form == Form::Terminal || rate >= 0)
                parts << rateText(rate);
            if (form == Form::Terminal || leftMs >= 0)
                parts << QCoreApplication::translate("ProgressLine", "%1 left").arg(durationText(leftMs));
        }
    } else {
        parts << QCoreApplication::translate("quilmo-cli", "%1 bytes").arg(done);
        if (form == Form::Terminal || rate >= 0)
            parts << rateText(rate);
    }
    if (form == Form::Plain)
        parts.first() = parts.first().trimmed();

    const int width = columns > 0 ? columns - 1 : form == Form::Terminal ? defaultColumns - 1 : -1;
    const auto line = [&](const QStringList &kept) {
        return phase + separator + kept.join(QStringLiteral("  "));
    };
    QString shown = line(parts);
    if (width < 0)
        return shown;
    // The pace goes first, then the time left.
    const int paceAt = parts.indexOf(rateText(rate));
    if (textColumns(shown) > width && paceAt > 0)
        parts.removeAt(paceAt);
    shown = line(parts);
    if (textColumns(shown) > width && parts.size() >= 2)
        parts.removeLast();
    shown = line(parts);
    if (textColumns(shown) <= width)
        return shown;
    // Then the phase's name is shortened.
    const QString rest = separator + parts.join(QStringLiteral("  "));
    const int room = width - textColumns(rest);
    return room > 0 ? cut(phase, room) + rest : cut(shown, width);
}

QString ProgressLine::terminalLine(qint64 done, qint64 total) const
{
    // Erase what a longer line before left behind.
    return QLatin1Char('\r') + text(done, total, QStringLiteral("  ")) + QStringLiteral("\033[K");
}

ProgressLine::Form ProgressLine::formFor(int fd)
{
    return ::isatty(fd) == 1 && qgetenv("TERM") != "dumb" ? Form::Terminal : Form::Plain;
}

int ProgressLine::columnsOf(int fd)
{
    struct winsize size = {};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    bool ok = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    return ok && columns > 0 ? columns : 0;
}

int ProgressLine::textColumns(const QString &text)
{
    int used = 0;
    for (const uint c : text.toUcs4())
        used += charColumns(c);
    return used;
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
