#ifndef TERMINALQUESTION_H
#define TERMINALQUESTION_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;
class QSocketNotifier;

// A yes/no question on the terminal ("Update ZR8 from 2.3 to 2.4? [y/N]"),
// answered by one line on the input. The line is read as the event loop
// reports it readable, so timers, the network and signals go on while the
// question is open. Only "y" and "yes" (any case) are yes: an empty line,
// the input's end or anything else is No, the default.
class TerminalQuestion : public QObject
{
    Q_OBJECT

public:
    // How a question is answered: --yes answers it; otherwise it is asked
    // when the input is a terminal; without one nothing is flashed.
    enum class Way { AnswerYes, Ask, NoTerminal };
    static Way way(bool yesOption, bool inputIsTerminal);

    static QString updateQuestion(const QString &unitType, const QString &from, const QString &to);
    static QString flashQuestion(const QString &unitType, const QString &version, const QString &file);
    // The line that says why nothing was flashed when there is no terminal.
    static QString noTerminalLine();
    static bool isYes(const QByteArray &line);

    // inputFd: where the answer comes from (the terminal, 0); output: where
    // the question goes (stderr, so that stdout stays the command's).
    TerminalQuestion(int inputFd, QIODevice *output, QObject *parent = nullptr);

    // Writes the question and a blank; answered follows once.
    void ask(const QString &question);

signals:
    void answered(bool yes);

private:
    void onReadable();
    void finish(bool yes);

    int inputFd;
    QIODevice *output;
    QSocketNotifier *notifier = nullptr;
    QByteArray line;
};

#endif // TERMINALQUESTION_H
