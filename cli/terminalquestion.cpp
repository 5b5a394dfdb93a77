#include "terminalquestion.h"

#include <QIODevice>
#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

TerminalQuestion::Way TerminalQuestion::way(bool yesOption, bool inputIsTerminal)
{
    if (yesOption)
        return Way::AnswerYes;
    return inputIsTerminal ? Way::Ask : Way::NoTerminal;
}

QString TerminalQuestion::updateQuestion(const QString &unitType, const QString &from, const QString &to)
{
    return tr("Update %1 from %2 to %3? [y/N]").arg(unitType, from, to);
}

QString TerminalQuestion::flashQuestion(const QString &unitType, const QString &version, const QString &file)
{
    return tr("Flash %1 (%2) with %3? [y/N]").arg(unitType, version, file);
}

QString TerminalQuestion::noTerminalLine()
{
    return tr("Not flashed: there is no terminal to ask on; --yes answers the question with yes.");
}

bool TerminalQuestion::isYes(const QByteArray &line)
{
    const QByteArray answer = line.trimmed().toLower();
    return answer == "y" || answer == "yes";
}

TerminalQuestion::TerminalQuestion(int inputFd, QIODevice *output, QObject *parent)
    : QObject(parent)
    , inputFd(inputFd)
    , output(output)
{
}

void TerminalQuestion::ask(const QString &question)
{
    line.clear();
    output->write((question + QLatin1Char(' ')).toUtf8());
    delete notifier;
    notifier = new QSocketNotifier(inputFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminalQuestion::onReadable);
}

void TerminalQuestion::onReadable()
{
    char bytes[256];
    const ssize_t n = ::read(inputFd, bytes, sizeof bytes);
    if (n < 0) {
        if (errno == EINTR || errno == EAGAIN)
            return;
        qErrnoWarning("TerminalQuestion: the answer cannot be read");
        finish(false);
        return;
    }
    if (n == 0) {
        // The input ended: what was typed before it is the answer.
        output->write("\n");
        finish(isYes(line));
        return;
    }
    line.append(bytes, static_cast<int>(n));
    const int end = line.indexOf('\n');
    if (end >= 0)
        finish(isYes(line.left(end)));
}

void TerminalQuestion::finish(bool yes)
{
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
    emit answered(yes);
}
