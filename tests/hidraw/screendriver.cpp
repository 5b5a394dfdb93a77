/*
 * Runs command-line tools against one X display and turns their output into window ids, titles and
 * recognised words. Clicks, keys and window queries go through xdotool, while reading goes through
 * a shell pipeline that captures, enlarges and recognises a window. Label clicks and text checks
 * compare normalized() forms, so case and punctuation do not count. Every tool run blocks its
 * caller, and the display name is the only state kept between calls.
 */
#include "screendriver.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {
// tesseract reads the default 96 dpi widget font far better when enlarged.
constexpr int ocrScale = 3;
} // namespace

ScreenDriver::ScreenDriver(QString display)
    : display_(std::move(display))
{
}

QByteArray ScreenDriver::run(const QString &program, const QStringList &arguments, int *exitCode) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // tesseract's OpenMP threads, one per core and spinning while they wait,
    // make each read as slow as the machine is busy: with a second suite
    // beside this one, twelve reads at once took 4.4-6.2 s against 0.8-0.9 s
    // with one thread each. A test's read is small: one thread.
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // After 20 s the wait gives up and whatever was printed so far is returned; the QProcess
    // destructor then kills a program that is still running.
    process.waitForFinished(20000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QList<qulonglong> ScreenDriver::visibleWindows(qint64 pid) const
{
    QList<qulonglong> windows;
    const QByteArray out = run(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(pid)});
    // The piece after the last newline is empty and fails the number conversion, so it is dropped;
    // no output at all gives an empty list.
    for (const QByteArray &line : out.split('\n')) {
        bool ok = false;
        const qulonglong id = line.trimmed().toULongLong(&ok);
        if (ok)
            windows.append(id);
    }
    return windows;
}

QString ScreenDriver::title(qulonglong window) const
{
    QByteArray out = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)});
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

void ScreenDriver::click(qulonglong window, int x, int y) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                                    QString::number(x), QString::number(y), QStringLiteral("click"),
                                    QStringLiteral("1")});
}

void ScreenDriver::pressReturn(qulonglong window) const
{
    pressKeys(window, {QStringLiteral("Return")});
}

void ScreenDriver::pressKeys(qulonglong window, const QStringList &keys) const
{
    // One xdotool call chains both steps: --sync holds back the keys until the window has the
    // focus, because key without a window goes to whichever window is focused.
    run(QStringLiteral("xdotool"), QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                               QString::number(window), QStringLiteral("key")}
                                       + keys);
}

QList<ScreenDriver::Word> ScreenDriver::words(qulonglong window) const
{
    const QString pipeline = QStringLiteral("import -window %1 png:- | convert png:- -resize %2%% png:- | "
                                            "tesseract stdin stdout tsv")
                                 .arg(window)
                                 .arg(ocrScale * 100);
    const QByteArray out = run(QStringLiteral("sh"), {QStringLiteral("-c"), pipeline});
    QList<Word> result;
    // level page block par line word left top width height conf text
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        // Level 5 rows are single words. The test also drops the header row, whose first field is
        // "level", and the rows for pages, blocks and lines.
        if (f.size() < 12 || f[0] != "5")
            continue;
        const QString text = QString::fromUtf8(f[11]).trimmed();
        if (text.isEmpty())
            continue;
        // The boxes are in pixels of the enlarged picture, so a left edge of 378 becomes 126 in
        // the window. Clicks depend on this division.
        result.append({text, QRect(f[6].toInt() / ocrScale, f[7].toInt() / ocrScale, f[8].toInt() / ocrScale,
                                   f[9].toInt() / ocrScale)});
    }
    return result;
}

QString ScreenDriver::joined(const QList<Word> &words)
{
    QStringList texts;
    for (const Word &w : words)
        texts.append(w.text);
    return texts.join(QLatin1Char(' '));
}

bool ScreenDriver::clickLabel(qulonglong window, const QString &label) const
{
    const QStringList wanted = normalized(label);
    const QList<Word> seen = words(window);
    // The bound keeps seen[i + k] inside the list, and an empty label matches nothing instead of
    // everything.
    for (int i = 0; i + wanted.size() <= seen.size() && !wanted.isEmpty(); ++i) {
        if (!normalized(seen[i].text).join(QString()).endsWith(wanted.first()))
            continue;
        QRect place = seen[i].place;
        bool all = true;
        for (int k = 1; k < wanted.size() && all; ++k) {
            all = normalized(seen[i + k].text).join(QString()) == wanted[k];
            // The box grows to cover the whole run, so the click lands in the middle of the label,
            // not of its first word.
            place |= seen[i + k].place;
        }
        if (all) {
            click(window, place.center().x(), place.center().y());
            return true;
        }
    }
    return false;
}

QStringList ScreenDriver::normalized(const QString &text)
{
    QString cleaned = text.toLower();
    // Each run of other characters becomes one space, so "Transfer: Update:" gives "transfer" and
    // "update". Letters outside a-z split words too.
    cleaned.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral(" "));
    return cleaned.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool ScreenDriver::shows(const QString &seen, const QString &expected)
{
    const QStringList have = normalized(seen);
    int at = 0;
    for (const QString &word : normalized(expected)) {
        while (at < have.size() && have[at] != word)
            ++at;
        if (at == have.size())
            return false;
        // Stepping past the match makes a repeated word need a second occurrence: "Update: Update
        // Device" is not found in "Update Device". Other words may lie between matches, and an
        // empty expectation is true.
        ++at;
    }
    return true;
}
