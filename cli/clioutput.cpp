/*
 * Routes a command's text to two devices by the mode it was given. Whole lines go through write(),
 * which first ends an open progress line, and then send(), which skips a device once a write to it
 * has failed. Whether a line is open is kept in CliDiagnostics, so the message handler sees the
 * same state.
 */
#include "clioutput.h"

#include "clidiagnostics.h"
#include "commandreport.h"
#include "runreport.h"
#include "updatedecision.h"

#include <QCoreApplication>
#include <QIODevice>

CliOutput::CliOutput(Mode mode, QIODevice *out, QIODevice *err)
    : mode_(mode)
    , out(out)
    , err(err)
{
}

QString CliOutput::imageAlreadyHereLine(int version)
{
    return QCoreApplication::translate("quilmo-cli", "The image of %1 is already here; no download needed.")
        .arg(UpdateDecision::versionText(version));
}

QString CliOutput::downloadRetryLine(int retry, int retries, int seconds)
{
    return QCoreApplication::translate("quilmo-cli", "The download failed; trying again in %1 s (%2 of %3)...")
        .arg(seconds)
        .arg(retry)
        .arg(retries);
}

QString CliOutput::downloadResumedLine(int percent)
{
    return QCoreApplication::translate("quilmo-cli", "The download goes on from %1 %.").arg(percent);
}

QString CliOutput::failureLine(const QString &title, const QString &text)
{
    // For example "Error" with "No unit.\n\n Plug it in. " gives "Error: No unit. Plug it in."
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    const QString joined = lines.join(QLatin1Char(' '));
    const QString heading = title.trimmed();
    if (heading.isEmpty())
        return joined;
    return joined.isEmpty() ? heading : heading + QStringLiteral(": ") + joined;
}

QString CliOutput::failure(const QString &title, const QString &text)
{
    const QString line = failureLine(title, text);
    write(err, line + QLatin1Char('\n'));
    return line;
}

void CliOutput::warning(const QString &line)
{
    write(err, line + QLatin1Char('\n'));
    // Why nothing was done belongs in the run's report as well.
    RunReport::note("notice", line);
}

void CliOutput::notice(const QString &line)
{
    if (!mode_.json && !mode_.quiet)
        write(out, line + QLatin1Char('\n'));
}

void CliOutput::progress(const QString &text)
{
    // An empty text has no line feed at its end, so without this test it would mark a line open
    // that was never written.
    if (mode_.json || mode_.quiet || text.isEmpty())
        return;
    // Straight to send(): write() would end the open line that this text may be about to rewrite.
    send(err, text.toUtf8());
    CliDiagnostics::markLineOpen(!text.endsWith(QLatin1Char('\n')));
}

void CliOutput::endLine()
{
    // Taking the mark clears it, so a second call in a row writes nothing.
    if (CliDiagnostics::takeLineOpen())
        send(err, "\n");
}

void CliOutput::report(const CommandReport &report)
{
    if (mode_.json)
        write(out, report.toJsonLine());
}

void CliOutput::write(QIODevice *device, const QString &text)
{
    write(device, text.toUtf8());
}

void CliOutput::write(QIODevice *device, const QByteArray &bytes)
{
    // Also before stdout: on a terminal both share the line.
    endLine();
    send(device, bytes);
}

void CliOutput::send(QIODevice *device, const QByteArray &bytes)
{
    // A terminal that was closed (EIO) or a pipe whose reader has gone
    // (EPIPE, SIGPIPE being ignored) takes nothing more: its writes are
    // dropped, and the command goes on to its end.
    if (!device || gone.contains(device))
        return;
    // Only a negative result counts as gone; a short write leaves the device in use.
    if (device->write(bytes) < 0)
        gone.insert(device);
}
