// What every quilmo-cli command shares: its question and its answers, Ctrl-C
// before and during the transfer, and its one end with one JSON object.

#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "stopsignalguard.h"
#include "terminalquestion.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {
// One run with its output in buffers and its answers from a pipe.
struct Rig {
    // Members are destroyed in reverse order, so the buffers outlive output, which writes into
    // them, and output outlives run, which holds a plain pointer to it. Keep this order.
    QBuffer out, err;
    // The run reads from answers[0] and type() writes to answers[1]. Both stay -1 until pipe()
    // fills them.
    int answers[2] = {-1, -1};
    std::unique_ptr<CliOutput> output;
    std::unique_ptr<CommandRun> run;

    // The arguments come without a program name, as in {"update", "--yes"}. A pipe is not a
    // terminal, so the flag tells the run whether to treat it as one. A failed setup aborts the
    // whole test program through qFatal, because no test could go on with half a rig.
    Rig(const QStringList &arguments, bool terminal)
    {
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        if (::pipe(answers) != 0)
            qFatal("no pipe");
        const CommandLine::Result parsed = CommandLine::parse(arguments);
        if (!parsed.ok())
            qFatal("%s", qPrintable(parsed.error));
        output = std::make_unique<CliOutput>(CliOutput::Mode{parsed.request.json, parsed.request.quiet}, &out, &err);
        // The question goes to the same err buffer as the messages, so a test can compare the two
        // in the order they were written.
        run = std::make_unique<CommandRun>(parsed.request, output.get(), CommandRun::Input{answers[0], terminal, &err});
    }
    ~Rig()
    {
        // The run was given answers[0], so it goes before the descriptor is closed. Otherwise it
        // would be left with a number that the next rig's pipe could get again.
        run.reset();
        ::close(answers[0]);
        ::close(answers[1]);
    }
    // The line must bring its own "\n". A short write counts as a failure, since half an answer
    // would test something else.
    void type(const QByteArray &line) const
    {
        if (::write(answers[1], line.constData(), static_cast<size_t>(line.size())) != line.size())
            qFatal("answer not written");
    }
    // Output that is empty or holds two objects does not parse. The result is then an empty
    // object, and the comparisons on its values fail.
    QJsonObject json() const { return QJsonDocument::fromJson(out.data()).object(); }
};
} // namespace

// Each test builds its own Rig, so no buffer, pipe or run carries over from one row to the next.
class TestCliCommandRun : public QObject
{
    Q_OBJECT

private slots:
    void confirm_data();
    void confirm();
    void offer_data();
    void offer();
    void stopBeforeTheTransfer();
    void stopDuringTheTransfer();
    void stopAfterTheTransfer();
    void failEndsOnce();
};

void TestCliCommandRun::confirm_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("exitCode"); // -1: the run goes on
    QTest::addColumn<QString>("err");
    // Written out here instead of taken from updateQuestion(), so the wording is tested too. It
    // ends in a space and no line break. A pipe echoes nothing, so in err the next text follows on
    // the same line.
    const QString question = QStringLiteral("Update ZR8 from 2.3 to 2.4? [y/N] ");
    QTest::newRow("--yes, no question") << QStringList{"update", "--yes"} << false << QByteArray() << true << -1
                                        << QString();
    QTest::newRow("--yes on a terminal") << QStringList{"update", "--yes"} << true << QByteArray() << true << -1
                                         << QString();
    QTest::newRow("asked, yes") << QStringList{"update"} << true << QByteArray("y\n") << true << -1 << question;
    // A No, given or the default, says that nothing was flashed; --quiet
    // keeps the line, as it keeps why nothing was flashed.
    const QString no = TerminalQuestion::answeredNoLine() + "\n";
    QTest::newRow("asked, no") << QStringList{"update"} << true << QByteArray("n\n") << false
                               << ExitCode::nothingToDo << question + no;
    QTest::newRow("asked, the default") << QStringList{"update", "-q"} << true << QByteArray("\n") << false
                                        << ExitCode::nothingToDo << question + no;
    // Three unclear answers give the question three times but the hint only twice: question, then
    // hint and question for "ok" and again for "sure". After "fine" the run gives up and takes it
    // as a No.
    QTest::newRow("asked, three times unclear")
        << QStringList{"update"} << true << QByteArray("ok\nsure\nfine\n") << false << ExitCode::nothingToDo
        << question + QString("Please answer y or n.\n" + question).repeated(2) + no;
    QTest::newRow("asked, unclear, then yes") << QStringList{"update"} << true << QByteArray("ok\ny\n") << true << -1
                                              << question + "Please answer y or n.\n" + question;
    // Without a terminal the question itself is not printed, only the line that says why nothing
    // was done.
    QTest::newRow("no terminal") << QStringList{"update"} << false << QByteArray() << false << ExitCode::nothingToDo
                                 << TerminalQuestion::noTerminalLine() + "\n";
    QTest::newRow("no terminal, quiet") << QStringList{"update", "--quiet"} << false << QByteArray() << false
                                        << ExitCode::nothingToDo << TerminalQuestion::noTerminalLine() + "\n";
}

void TestCliCommandRun::confirm()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, terminal);
    QFETCH(QByteArray, typed);
    QFETCH(bool, confirmed);
    QFETCH(int, exitCode);
    Rig rig(arguments, terminal);
    // Both spies are in place before confirm(), which may emit before it returns.
    QSignalSpy yes(rig.run.get(), &CommandRun::confirmed);
    QSignalSpy finished(rig.run.get(), &CommandRun::finished);
    rig.run->confirm(TerminalQuestion::updateQuestion("ZR8", "2.3", "2.4"));
    if (!typed.isEmpty())
        rig.type(typed);
    QSignalSpy &awaited = confirmed ? yes : finished;
    // The count is looked at first: wait() only sees a signal that comes after it starts, and
    // would time out on one already emitted.
    QVERIFY(awaited.count() == 1 || awaited.wait(5000));
    QCOMPARE(yes.count(), confirmed ? 1 : 0);
    QCOMPARE(finished.count(), exitCode < 0 ? 0 : 1);
    if (exitCode >= 0)
        QCOMPARE(finished.first().first().toInt(), exitCode);
    // QTEST fetches the expected text from the "err" column itself, which is why that column has
    // no QFETCH above.
    QTEST(QString::fromUtf8(rig.err.data()), "err");
}

// An offer's No goes on: the run is not ended by it, nor by the lack of a
// terminal; a later question on the same input is still asked and read.
void TestCliCommandRun::offer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("--yes") << QStringList{"update", "--yes"} << false << QByteArray() << true;
    QTest::newRow("asked, yes") << QStringList{"update"} << true << QByteArray("yes\n") << true;
    QTest::newRow("asked, no") << QStringList{"update"} << true << QByteArray("n\n") << false;
    QTest::newRow("no terminal") << QStringList{"update"} << false << QByteArray() << false;
}

void TestCliCommandRun::offer()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, terminal);
    QFETCH(QByteArray, typed);
    QFETCH(bool, accepted);
    Rig rig(arguments, terminal);
    QSignalSpy answered(rig.run.get(), &CommandRun::offerAnswered);
    QSignalSpy yes(rig.run.get(), &CommandRun::confirmed);
    QSignalSpy finished(rig.run.get(), &CommandRun::finished);
    rig.run->offer(QStringLiteral("Send its image again now? [y/N]"));
    if (!typed.isEmpty())
        rig.type(typed);
    // No look at the count here, unlike in confirm(): the answer has to come from the event loop
    // after offer() has returned, even with --yes or without a terminal.
    QVERIFY(answered.wait(5000));
    QCOMPARE(answered.first().first().toBool(), accepted);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(yes.count(), 0);
    // The rest needs a typed answer, so the two rows without a terminal end here.
    if (!terminal)
        return;
    // The update question after it is the usual one.
    rig.run->confirm(TerminalQuestion::updateQuestion("ZR8", "2.3", "2.4"));
    rig.type("y\n");
    QVERIFY(yes.wait(5000));
    // Still one: the second "y" went to the update question and not to the offer.
    QCOMPARE(answered.count(), 1);
}

void TestCliCommandRun::stopBeforeTheTransfer()
{
    // Ctrl-C while the question is open: nothing was sent, a clean stop.
    Rig rig({"update", "--json"}, true);
    QSignalSpy finished(rig.run.get(), &CommandRun::finished);
    QSignalSpy yes(rig.run.get(), &CommandRun::confirmed);
    rig.run->confirm(QStringLiteral("Update ZR8 from 2.3 to 2.4? [y/N]"));
    ::raise(SIGINT);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toInt(), ExitCode::stopped);
    QCOMPARE(rig.json().value("outcome").toString(), QStringLiteral("stopped"));
    // The number is spelled out, so a changed constant cannot slip through into the JSON
    // unnoticed.
    QCOMPARE(rig.json().value("exitCode").toInt(), 130);
    // An answer typed after the stop changes nothing.
    rig.type("y\n");
    // There is no signal to wait for when nothing should happen, so the event loop gets 50 ms to
    // prove otherwise.
    QTest::qWait(50);
    QCOMPARE(yes.count(), 0);
    QCOMPARE(finished.count(), 1);
}

void TestCliCommandRun::stopDuringTheTransfer()
{
    Rig rig({"update", "--yes"}, false);
    QSignalSpy finished(rig.run.get(), &CommandRun::finished);
    rig.run->transferRequested();
    ::raise(SIGTERM);
    // The signal is acted on from the event loop, so the text is polled for. Waiting for it here
    // also makes sure that the first signal is dealt with before the second is raised.
    QTRY_COMPARE(QString::fromUtf8(rig.err.data()), StopSignalGuard::deferredLine() + "\n");
    ::raise(SIGINT);
    QTRY_COMPARE(rig.err.data().count('\n'), 2);
    QCOMPARE(finished.count(), 0); // the transfer goes on
    QVERIFY(rig.run->transferEnded()); // and the run ends with it
    // transferEnded() only reports that a stop was asked for. The caller ends the run, and with
    // the transfer's own result: done, not stopped.
    rig.run->finish(ExitCode::done);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), ExitCode::done);
}

void TestCliCommandRun::stopAfterTheTransfer()
{
    // A transfer with no stop asked lets a --repeat go on; a signal after it
    // stops at once again.
    Rig rig({"update", "--yes", "--wait", "--repeat", "2"}, false);
    QSignalSpy finished(rig.run.get(), &CommandRun::finished);
    rig.run->transferRequested();
    QVERIFY(!rig.run->transferEnded());
    ::raise(SIGINT);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toInt(), ExitCode::stopped);
}

void TestCliCommandRun::failEndsOnce()
{
    Rig rig({"flash", "fw.sb", "--json"}, false);
    QSignalSpy finished(rig.run.get(), &CommandRun::finished);
    // The title and text are joined with ": " and the line break becomes a space, so the failure
    // stays on one line in err and in the JSON.
    rig.run->fail(QStringLiteral("Error"), QStringLiteral("Device is not found.\nPlease connect."), ExitCode::noUnit);
    rig.run->fail(QStringLiteral("Error"), QStringLiteral("Something after."), ExitCode::failure);
    rig.run->finish(ExitCode::done);
    // Three calls tried to end the run and the first one won. The later ones change neither the
    // exit code nor the output.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), ExitCode::noUnit);
    QCOMPARE(rig.err.data(), QByteArray("Error: Device is not found. Please connect.\n"));
    QCOMPARE(rig.out.data().count('\n'), 1); // one object
    QCOMPARE(rig.json().value("failure").toString(), QStringLiteral("Error: Device is not found. Please connect."));
    QCOMPARE(rig.json().value("command").toString(), QStringLiteral("flash"));
    QCOMPARE(rig.json().value("outcome").toString(), QStringLiteral("no-unit"));
}

// No window is needed, but the waits above need the event loop of the QCoreApplication that this
// macro creates.
QTEST_GUILESS_MAIN(TestCliCommandRun)
#include "tst_clicommandrun.moc"
