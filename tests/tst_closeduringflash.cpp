// Closing the window, SIGINT and SIGTERM while a unit is being flashed: one
// question, the transfer going on under it; outside flashing an immediate,
// clean end.

#include "closesignalbridge.h"
#include "quitcatcher.h"
#include "transferrig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {
// The request and the first packets of a 2,034-packet image: the close is
// asked for after 100 of them.
constexpr int writesBeforeQuestion = 300;

const QString questionText =
    QStringLiteral("A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?");

// Answers the boxes that open: the close question stays open until
// answerWhen() holds and then gets the chosen answer; every other box gets OK.
class BoxAnswerer : public QObject
{
public:
    struct Question {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QWidget *parent = nullptr;
    };

    BoxAnswerer()
    {
        connect(&timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer.start(2);
    }

    QMessageBox::StandardButton answer = QMessageBox::No;
    std::function<bool()> answerWhen = [] { return true; };
    std::function<void()> whileOpen = [] {};
    QList<Question> questions;
    QStringList otherBoxes;
    bool questionOpen = false;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->text() != questionText) {
            if (!box->property("answered").toBool()) {
                box->setProperty("answered", true);
                otherBoxes.append(box->text());
                QPointer<QMessageBox> guard(box);
                QTimer::singleShot(0, box, [guard] {
                    if (guard)
                        guard->button(QMessageBox::Ok)->click();
                });
            }
            return;
        }
        if (!box->property("seen").toBool()) {
            box->setProperty("seen", true);
            questions.append({box->windowTitle(), box->icon(), box->standardButtons(),
                              box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
                              box->parentWidget()});
        }
        questionOpen = true;
        whileOpen();
        if (!answerWhen() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        QPointer<QMessageBox> guard(box);
        const QMessageBox::StandardButton button = answer;
        QTimer::singleShot(0, box, [this, guard, button] {
            questionOpen = false;
            if (guard)
                guard->button(button)->click();
        });
    }

    QTimer timer;
};

// Calls action() once from the event loop when condition() first holds. The
// poll goes with scope: a condition that never came true must not outlive the
// test row whose objects it looks at.
void once(QObject *scope, const std::function<bool()> &condition, const std::function<void()> &action)
{
    auto *poll = new QTimer(scope);
    QObject::connect(poll, &QTimer::timeout, [poll, condition, action] {
        if (!condition())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(2);
}

void verifyQuestion(const BoxAnswerer::Question &question, QWidget *window)
{
    QCOMPARE(question.title, QStringLiteral("Warning"));
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(question.parent, window);
}
} // namespace

class TestCloseDuringFlash : public QObject
{
    Q_OBJECT

    enum How { Close, Term, Int };

    static void request(How how, MainWindow &window)
    {
        switch (how) {
        case Close:
            window.close();
            break;
        case Term:
            ::raise(SIGTERM);
            break;
        case Int:
            ::raise(SIGINT);
            break;
        }
    }

private slots:
    void init()
    {
        // As in the product: the last window closed ends the application.
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // A close request while packets are sent or while the unit installs: the
    // question, with the ticks acting under it; No leaves the transfer
    // untouched (a second request meanwhile asks nothing new), and it ends
    // with the unit's finished notice as without the question.
    void noLeavesTheTransferGoing_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("installing");
        QTest::newRow("window closed while sending") << int(Close) << false;
        QTest::newRow("window closed while installing") << int(Close) << true;
        QTest::newRow("SIGTERM while sending") << int(Term) << false;
        QTest::newRow("SIGINT while installing") << int(Int) << true;
    }

    void noLeavesTheTransferGoing()
    {
        QFETCH(int, how);
        QFETCH(bool, installing);
        TransferRig rig{ZR8};
        const QByteArray image = TransferRig::image(installing ? 6000 : 120000);
        QVERIFY(rig.writeImage(image));
        // The transfer lasts until the test has seen what it waits for under
        // the question, however slow the host: while installing, the unit goes
        // on reporting it; while sending, the host's writes are held within
        // the image, and let on 250 at a time.
        rig.side().setInstallReads(installing ? std::numeric_limits<int>::max() : 5);
        if (!installing)
            rig.unit().setWritesHeldAfter(writesBeforeQuestion);
        const auto letGo = qScopeGuard([&rig] { rig.unit().setWritesHeldAfter(-1); });
        MainWindowProbe &probe = *rig.probe;
        CloseSignalBridge bridge;
        QVERIFY(bridge.isInstalled());
        bridge.setWindow(rig.window.get());

        BoxAnswerer boxes;
        int packetsAtQuestion = -1;
        int progressAtQuestion = -1;
        int readsAtQuestion = -1;
        QProgressBar *const installBar = probe.ui().progressBarUpdate;
        bool askedAgain = false;
        boxes.whileOpen = [&] {
            if (packetsAtQuestion < 0) {
                packetsAtQuestion = rig.side().packetCount();
                progressAtQuestion = installBar->value();
                readsAtQuestion = rig.unit().readCount();
                if (!installing)
                    rig.unit().setWritesHeldAfter(rig.unit().writeCount() + 250);
            }
            if (!askedAgain) {
                askedAgain = true;
                request(How(how), *rig.window);
            }
        };
        // The transfer goes on under the question: packets reach the unit, or
        // the window polls the installing unit and the install progress it
        // shows steps on (up to 99, where it waits for the unit; a slow host
        // may have got there before the question was up).
        boxes.answerWhen = [&] {
            if (!installing) {
                if (rig.side().packetCount() < packetsAtQuestion + 200)
                    return false;
                rig.unit().setWritesHeldAfter(-1);
                return true;
            }
            if (rig.unit().readCount() < readsAtQuestion + 20
                || installBar->value() < std::min(progressAtQuestion + 20, 99))
                return false;
            // The unit may finish now: its finished notice comes after the
            // answer, which is already on its way.
            rig.side().setInstallReads(5);
            return true;
        };
        boxes.answer = QMessageBox::No;

        const int code = QuitCatcher::runUntilQuit(
            [&] {
                probe.updateDevice();
                once(
                    rig.window.get(),
                    [&] {
                        return installing ? rig.side().phase() == UnitTransferSide::Phase::Installing
                                                && installBar->value() > 5
                                          : rig.side().packetCount() >= 100;
                    },
                    [&] { request(How(how), *rig.window); });
            },
            60000);
        QCOMPARE(code, 0);

        QCOMPARE(boxes.questions.size(), 1);
        verifyQuestion(boxes.questions.first(), rig.window.get());
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.side().received() == image);
        QVERIFY(rig.side().digestMatched());
        QCOMPARE(boxes.otherBoxes.size(), 1); // the finished notice
        QCOMPARE(probe.ui().labelUpdate->text(), QStringLiteral("Update: finished"));
    }

    // Yes ends the application mid-transfer: the window closes (a signal's
    // close quits as well) and no further packet goes out.
    void yesCloses_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("window closed") << int(Close);
        QTest::newRow("SIGTERM") << int(Term);
    }

    void yesCloses()
    {
        QFETCH(int, how);
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(120000)));
        CloseSignalBridge bridge;
        QVERIFY(bridge.isInstalled()); // else a raised signal ends the test program
        bridge.setWindow(rig.window.get());
        // The host's writes are held within the image until the question is
        // up; from the answer on the transfer goes as the program lets it.
        rig.unit().setWritesHeldAfter(writesBeforeQuestion);
        const auto letGo = qScopeGuard([&rig] { rig.unit().setWritesHeldAfter(-1); });
        BoxAnswerer boxes;
        boxes.answer = QMessageBox::Yes;
        boxes.answerWhen = [&rig] {
            rig.unit().setWritesHeldAfter(-1);
            return true;
        };

        const int code = QuitCatcher::runUntilQuit(
            [&] {
                rig.probe->updateDevice();
                once(rig.window.get(), [&] { return rig.side().packetCount() >= 100; },
                     [&] { request(How(how), *rig.window); });
            },
            60000);
        QCOMPARE(code, 0);

        QCOMPARE(boxes.questions.size(), 1);
        QVERIFY(!rig.window->isVisible());
        QVERIFY(!rig.side().lastPacketSeen());
        QCOMPARE(boxes.otherBoxes.size(), 0);
    }

    // Outside flashing a close request is obeyed at once, without a question.
    void immediateOutsideFlashing_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("afterError");
        QTest::newRow("window closed before Update Device") << int(Close) << false;
        QTest::newRow("SIGTERM before Update Device") << int(Term) << false;
        QTest::newRow("SIGINT before Update Device") << int(Int) << false;
        QTest::newRow("window closed after a wrong md5") << int(Close) << true;
        QTest::newRow("SIGTERM after a wrong md5") << int(Term) << true;
    }

    void immediateOutsideFlashing()
    {
        QFETCH(int, how);
        QFETCH(bool, afterError);
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(600)));
        rig.side().setFault(UnitTransferSide::Fault::WrongMd5);
        CloseSignalBridge bridge;
        QVERIFY(bridge.isInstalled()); // else a raised signal ends the test program
        bridge.setWindow(rig.window.get());
        BoxAnswerer boxes;

        const int code = QuitCatcher::runUntilQuit(
            [&] {
                if (!afterError) {
                    request(How(how), *rig.window);
                    return;
                }
                rig.probe->updateDevice();
                // The error box answered, the unit still reporting 0xC.
                once(rig.window.get(),
                     [&] { return boxes.otherBoxes.size() == 1 && !QApplication::activeModalWidget(); },
                     [&] { request(How(how), *rig.window); });
            },
            10000);
        QCOMPARE(code, 0);

        QCOMPARE(boxes.questions.size(), 0);
        QVERIFY(!rig.window->isVisible());
    }

    // The shipped program, idle, ends with exit code 0 on either signal.
    void shippedProgramEndsCleanlyOnSignal_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void shippedProgramEndsCleanlyOnSignal()
    {
        QFETCH(int, number);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("quilmo-updater"));
        QVERIFY(QFile::copy(QStringLiteral(QUILMO_UPDATER_BINARY), program));

        QProcess updater;
        updater.start(program, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(updater.waitForStarted());
        // The window's log downloader creates the log file: the handlers are
        // in place by then.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder.path()).entryList({QStringLiteral("*_log.enc")}).size(), 1, 10000);

        QCOMPARE(::kill(pid_t(updater.processId()), number), 0);
        QVERIFY(updater.waitForFinished(10000));
        QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
        QCOMPARE(updater.exitCode(), 0);
    }
};

QTEST_MAIN(TestCloseDuringFlash)
#include "tst_closeduringflash.moc"
