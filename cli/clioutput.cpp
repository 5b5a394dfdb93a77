#include "clioutput.h"

#include "clidiagnostics.h"
#include "commandreport.h"

#include <QIODevice>

CliOutput::CliOutput(Mode mode, QIODevice *out, QIODevice *err)
    : mode_(mode)
    , out(out)
    , err(err)
{
}

QString CliOutput::failureLine(const QString &title, const QString &text)
{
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
}

void CliOutput::notice(const QString &line)
{
    if (!mode_.json && !mode_.quiet)
        write(out, line + QLatin1Char('\n'));
}

void CliOutput::progress(const QString &text)
{
    if (mode_.json || mode_.quiet || text.isEmpty())
        return;
    err->write(text.toUtf8());
    CliDiagnostics::markLineOpen(!text.endsWith(QLatin1Char('\n')));
}

void CliOutput::endLine()
{
    if (CliDiagnostics::takeLineOpen())
        err->write("\n");
}

void CliOutput::report(const CommandReport &report)
{
    if (mode_.json)
        out->write(report.toJsonLine());
}

void CliOutput::write(QIODevice *device, const QString &text)
{
    // Also before stdout: on a terminal both share the line.
    endLine();
    device->write(text.toUtf8());
}
