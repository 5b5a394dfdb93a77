/*
 * Puts a question to an output device and turns the bytes read from a file descriptor into a
 * single yes or no. After ask has written the text, a socket notifier calls onReadable, which
 * gathers input in line and passes complete lines to takeLine. That asks again or calls finish,
 * which retires the notifier and emits answered. The static methods hold the wording and the
 * reading of a typed line, and need no object.
 */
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
    return withAnswers(tr("Update %1 from %2 to %3?").arg(unitType, from, to));
}

QString TerminalQuestion::flashQuestion(const QString &unitType, const QString &version, const QString &file)
{
    return withAnswers(tr("Flash %1 (%2) with %3?").arg(unitType, version, file));
}

QString TerminalQuestion::withAnswers(const QString &question)
{
    return question + QLatin1Char(' ') + answersHint();
}

QString TerminalQuestion::answersHint()
{
    return tr("[y/N]", "the answers to a yes/no question as the user types them; No, the default, in capitals");
}

QString TerminalQuestion::noTerminalLine()
{
    return tr("Not flashed: there is no terminal to ask on; --yes answers the question with yes.");
}

QString TerminalQuestion::answeredNoLine()
{
    return tr("Not flashed: the answer was No.");
}

TerminalQuestion::Answer TerminalQuestion::answerOf(const QByteArray &line)
{
    // Trimming also removes the carriage return of a CR LF line end.
    const QString answer = QString::fromUtf8(line).trimmed().toLower();
    if (answer.isEmpty())
        return Answer::No;
    // The user's language's words and the English ones.
    auto among = [&](const QString &words, const char *english) {
        // Whole words are compared, so "YES" matches "y|yes" but "ye" does not.
        return words.toLower().split(QLatin1Char('|')).contains(answer)
               || QString::fromLatin1(english).split(QLatin1Char('|')).contains(answer);
    };
    if (among(tr("y|yes", "the answers that are yes, short ones first, separated by |"), "y|yes"))
        return Answer::Yes;
    if (among(tr("n|no", "the answers that are no, short ones first, separated by |"), "n|no"))
        return Answer::No;
    return Answer::Unclear;
}

TerminalQuestion::TerminalQuestion(int inputFd, QIODevice *output, QObject *parent)
    : QObject(parent)
    , inputFd(inputFd)
    , output(output)
{
}

void TerminalQuestion::ask(const QString &text)
{
    question = text;
    line.clear();
    asked = 1;
    output->write((question + QLatin1Char(' ')).toUtf8());
    // An earlier question's notifier must go first, or two would watch the same descriptor.
    delete notifier;
    notifier = new QSocketNotifier(inputFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminalQuestion::onReadable);
}

void TerminalQuestion::onReadable()
{
    char bytes[256];
    const ssize_t n = ::read(inputFd, bytes, sizeof bytes);
    if (n < 0) {
        // Nothing was read, but the notifier stays on and the next activation tries again.
        if (errno == EINTR || errno == EAGAIN)
            return;
        qErrnoWarning("TerminalQuestion: the answer cannot be read");
        finish(false);
        return;
    }
    if (n == 0) {
        // The input ended: what was typed before it is the answer.
        output->write("\n");
        // An unclear rest counts as No here, as no further line can come.
        finish(answerOf(line) == Answer::Yes);
        return;
    }
    // A line may arrive in pieces: "ye" waits here until "s" and the line feed complete it.
    line.append(bytes, static_cast<int>(n));
    // Lines typed ahead are answers to the questions asked again.
    for (int end = line.indexOf('\n'); end >= 0; end = line.indexOf('\n')) {
        const QByteArray typed = line.left(end);
        line.remove(0, end + 1);
        if (!takeLine(typed))
            return;
    }
}

bool TerminalQuestion::takeLine(const QByteArray &typed)
{
    const Answer answer = answerOf(typed);
    // asked is 1 after ask, so two unclear answers repeat the question and the third ends as No.
    if (answer == Answer::Unclear && asked < maxAsked) {
        ++asked;
        output->write((tr("Please answer y or n.") + QLatin1Char('\n') + question + QLatin1Char(' ')).toUtf8());
        return true;
    }
    finish(answer == Answer::Yes);
    return false;
}

void TerminalQuestion::finish(bool yes)
{
    notifier->setEnabled(false);
    // This runs inside the notifier's own activated signal, so deleting it at once would destroy
    // the sender during its emission.
    notifier->deleteLater();
    notifier = nullptr;
    emit answered(yes);
}
