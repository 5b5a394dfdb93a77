#ifndef TERMINALQUESTION_H
#define TERMINALQUESTION_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;
class QSocketNotifier;

// A yes/no question on the terminal ("Update ZR8 from 2.3 to 2.4? [y/N]",
// "[j/N]" in German), answered by one line on the input. The line is read as
// the event loop reports it readable, so timers, the network and signals go
// on while the question is open. The answers of the user's language and the
// English ones count, in any case ("j", "ja", "y", "yes"; "n", "nein", "no");
// an empty line or the input's end is No, the default; anything else asks
// again, at most maxAsked times in all, and is then No.
class TerminalQuestion : public QObject
{
    Q_OBJECT

public:
    // How a question is answered: --yes answers it; otherwise it is asked
    // when the input is a terminal; without one nothing is flashed.
    enum class Way { AnswerYes, Ask, NoTerminal };
    static Way way(bool yesOption, bool inputIsTerminal);

    enum class Answer { Yes, No, Unclear };
    static constexpr int maxAsked = 3;

    static QString updateQuestion(const QString &unitType, const QString &from, const QString &to);
    static QString flashQuestion(const QString &unitType, const QString &version, const QString &file);
    // A question with the answers appended: "Send its image again now? [y/N]".
    static QString withAnswers(const QString &question);
    // "[y/N]" in the user's language.
    static QString answersHint();
    // The line that says why nothing was flashed when there is no terminal.
    static QString noTerminalLine();
    // The line that says that a No (given, the default, or after answers
    // that were neither) flashed nothing.
    static QString answeredNoLine();
    // One line as typed, without its line feed; an empty one is No.
    static Answer answerOf(const QByteArray &line);

    // inputFd: where the answer comes from (the terminal, 0); output: where
    // the question goes (stderr, so that stdout stays the command's).
    TerminalQuestion(int inputFd, QIODevice *output, QObject *parent = nullptr);

    // Writes the question and a blank; answered follows once.
    void ask(const QString &question);

signals:
    void answered(bool yes);

private:
    void onReadable();
    // False once the question is answered.
    bool takeLine(const QByteArray &line);
    void finish(bool yes);

    int inputFd;
    QIODevice *output;
    QSocketNotifier *notifier = nullptr;
    QString question;
    QByteArray line;
    int asked = 0;
};

#endif // TERMINALQUESTION_H
