/*
 * Drives a real main window and its update checker through the update dialogs, and checks their
 * exact texts, buttons and consequences. A watcher answers the modal boxes, probes reach the
 * window's and the checker's inner state, and a local HTTP server stands in for the update site.
 * Some tests call the window's slots directly; others start at the checker and follow the whole
 * path from version list to prompt, download and transfer line. An answer has to be queued before
 * the step that opens its box, and server address, watchdog interval and link handler are shared
 * settings that cleanup() puts back.
 */
#include "emulatedhid.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "updatecheckerprobe.h"
#include "urlopener.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Answer = MessageBoxWatcher::Answer;

// Lets the enum be stored in a QVariant, which addColumn() and QFETCH in declinedPrompts need. It
// has to stand outside any namespace or class and before its first use.
Q_DECLARE_METATYPE(MessageBoxWatcher::Answer)

class TestUpdatePrompts : public QObject
{
    Q_OBJECT

private slots:
    // The window is not shown here, so each box is the last window when it
    // closes: Qt would post a quit of its own that outlives the test. The
    // window's own quit() is what the tests look for.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The emulated devices are one instance for the whole program, so a test would otherwise start
    // with what the one before it set up.
    void init() { EmulatedHid::instance().reset(); }
    void cleanup()
    {
        // These settings are static and outlive the window of a test. Qt Test runs cleanup() after
        // a failed check too, so an early return doesn't carry them into the next test. The link
        // handler in newUpdaterAccepted also refers to a local list that is gone by then.
        UpdateChecker::setServerAddressForTesting(QString());
        UpdateChecker::setWatchdogIntervalForTesting(0);
        UrlOpener::setHandlerForTesting(nullptr);
    }

    // Versions are whole numbers shown in tenths: 23 becomes 2.3, 7 becomes 0.7 and 123 becomes
    // 12.3. Text that is no whole number, such as "new" or "23.5", counts as 0 and shows as 0.0.
    void firmwarePromptText_data()
    {
        QTest::addColumn<int>("unitVersion");
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<QString>("text");
        QTest::newRow("23 to 24") << 23 << "24"
                                  << "Your unit current version: 2.3\nLatest version: 2.4";
        QTest::newRow("7 to 123") << 7 << "123"
                                  << "Your unit current version: 0.7\nLatest version: 12.3";
        QTest::newRow("0 to text") << 0 << "new"
                                   << "Your unit current version: 0.0\nLatest version: 0.0";
        // 255 is the most the unit's one-byte version can hold. The offered version isn't bound by
        // that: 256 must show as 25.6 and not wrap to 0.0.
        QTest::newRow("255") << 255 << "256"
                             << "Your unit current version: 25.5\nLatest version: 25.6";
        QTest::newRow("fraction is no number") << 23 << "23.5"
                                               << "Your unit current version: 2.3\nLatest version: 0.0";
    }

    void firmwarePromptText()
    {
        QFETCH(int, unitVersion);
        QFETCH(QString, newVersion);
        QFETCH(QString, text);
        TestAppDir dir;
        MainWindow window;
        MainWindowProbe probe(window);
        // The probe gives access to the window's own field, so the version is set without a unit
        // being read.
        probe.unitVersion() = quint8(unitVersion);
        MessageBoxWatcher watcher;
        // The answer is queued first because the box is modal: the call below doesn't return until
        // it has been closed.
        watcher.answerNext(Answer::No);

        window.onFindNewVersion(newVersion, QStringLiteral("- faster\n- safer"));

        QCOMPARE(watcher.count(), 1);
        const MessageBoxWatcher::Box &box = watcher.last();
        QCOMPARE(box.text, text);
        QCOMPARE(box.informativeText, QStringLiteral("Would you like to update to latest version?"));
        QCOMPARE(box.detailedText, QStringLiteral("- faster\n- safer"));
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        // The two update prompts have no parent window, unlike the notices further down, for which
        // hasParent is expected to be true.
        QVERIFY(!box.hasParent);
    }

    // The updater's version is formed differently from a unit's: the whole number goes behind
    // "0.", so 12 gives 0.12 and 100 gives 0.100, where a unit's 100 would be 10.0. The 0.11 is
    // the running program's own version.
    void updaterPromptText_data()
    {
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<QString>("text");
        QTest::newRow("12") << "12" << "Your Quilmo updater version: 0.11\nLatest version: 0.12";
        QTest::newRow("100") << "100" << "Your Quilmo updater version: 0.11\nLatest version: 0.100";
        QTest::newRow("text") << "soon" << "Your Quilmo updater version: 0.11\nLatest version: 0.0";
    }

    void updaterPromptText()
    {
        QFETCH(QString, newVersion);
        QFETCH(QString, text);
        TestAppDir dir;
        MainWindow window;
        MessageBoxWatcher watcher;
        watcher.answerNext(Answer::No);

        // An empty change log must leave the box without its details area, so the second argument
        // is an empty string here.
        window.onFindMainNewVersion(newVersion, QString());

        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.last().text, text);
        QCOMPARE(watcher.last().detailedText, QString()); // no details area without a log
        QCOMPARE(watcher.last().buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!watcher.last().hasParent);
    }

    // Escape and closing the box are listed beside No because they press no button, yet must count
    // as a refusal and not fall back to the default button, Yes.
    void declinedPrompts_data()
    {
        QTest::addColumn<bool>("updater");
        QTest::addColumn<MessageBoxWatcher::Answer>("answer");
        QTest::newRow("firmware, No") << false << Answer::No;
        QTest::newRow("firmware, Escape") << false << Answer::Escape;
        QTest::newRow("firmware, closed") << false << Answer::Close;
        QTest::newRow("updater, No") << true << Answer::No;
        QTest::newRow("updater, Escape") << true << Answer::Escape;
    }

    // Neither answer: no signal, the form stays as it was.
    void declinedPrompts()
    {
        QFETCH(bool, updater);
        QFETCH(MessageBoxWatcher::Answer, answer);
        TestAppDir dir;
        MainWindow window;
        MainWindowProbe probe(window);
        // The three spies cover each way the window could pass on a decision. They are set up
        // before the prompt opens, since a spy doesn't see earlier signals.
        QSignalSpy firmware(&window, &MainWindow::needDownloadNewFirmware);
        QSignalSpy main(&window, &MainWindow::needDownloadNewMainFirmware);
        QSignalSpy neither(&window, &MainWindow::notNeedDownloadNewFirmware);
        MessageBoxWatcher watcher;
        watcher.answerNext(answer);

        if (updater)
            window.onFindMainNewVersion(QStringLiteral("12"), QStringLiteral("log"));
        else
            window.onFindNewVersion(QStringLiteral("24"), QStringLiteral("log"));

        QCOMPARE(watcher.count(), 1);
        // Counts can't be negative, so a sum of 0 means that none of the three signals was sent.
        QCOMPARE(firmware.count() + main.count() + neither.count(), 0);
        // The label's bare text and the two disabled widgets are the state before any download; a
        // Yes would change the label to the download line.
        QCOMPARE(probe.ui().labelTransfer->text(), QStringLiteral("Transfer:"));
        QVERIFY(!probe.ui().labelTransfer->isEnabled());
        QVERIFY(!probe.ui().progressBarTransfer->isEnabled());
    }

    void upToDateNotice()
    {
        TestAppDir dir;
        MainWindow window;
        MainWindowProbe probe(window);
        MessageBoxWatcher watcher;
        // This notice asks nothing and has Ok as its one button, so no answer is queued.
        probe.onYouHaveLastVersion();
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.last().title, QStringLiteral("Info"));
        QCOMPARE(watcher.last().icon, QMessageBox::Information);
        QCOMPARE(watcher.last().text, QStringLiteral("Your unit has the latest software"));
        QCOMPARE(watcher.last().buttons, QMessageBox::Ok);
        QVERIFY(watcher.last().hasParent);
    }

    // The first two rows differ in whether a second line was given at all. An empty one still adds
    // the line feed after the first message, while a null string adds nothing.
    void errorNotice_data()
    {
        QTest::addColumn<QString>("msg2");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty second line") << QStringLiteral("") << "Problem with internet connection\n";
        QTest::newRow("no second line") << QString() << "Problem with internet connection";
        QTest::newRow("two lines") << "Check the HD." << "Problem with internet connection\nCheck the HD.";
    }

    // The error box ends the application once it is closed.
    void errorNotice()
    {
        QFETCH(QString, msg2);
        QFETCH(QString, text);
        TestAppDir dir;
        MainWindow window;
        MainWindowProbe probe(window);
        MessageBoxWatcher watcher;
        // The call runs inside QuitCatcher because the window asks the application to quit once
        // the box is closed. The test wants to see that request, and the remaining tests still
        // have to run.
        QVERIFY(QuitCatcher::quits(
            [&] { probe.onYouHaveProblem(QStringLiteral("Problem with internet connection"), msg2); }));
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.last().title, QStringLiteral("Error"));
        QCOMPARE(watcher.last().icon, QMessageBox::Critical);
        QCOMPARE(watcher.last().text, text);
        QCOMPARE(watcher.last().buttons, QMessageBox::Ok);
        QVERIFY(watcher.last().hasParent);
    }

    void closingNotice()
    {
        TestAppDir dir;
        MainWindow window;
        MessageBoxWatcher watcher;
        // The slot is called directly, so this covers the notice and the quit without a version
        // list or a download. newUpdaterAccepted reaches the same box by the full path.
        QVERIFY(QuitCatcher::quits([&] { window.onStartDownloadMainUpdate(); }));
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.last().title, QStringLiteral("Info"));
        QCOMPARE(watcher.last().icon, QMessageBox::Information);
        // The text is compared letter by letter, spelling included, so a change of wording in the
        // window has to be made here as well.
        QCOMPARE(watcher.last().text,
                 QStringLiteral("Wait for download new Quilmo Updater.\nClose program and insall new "
                                "version Quilmo Updater.\nTry again update unit."));
        QVERIFY(watcher.last().hasParent);
    }

    void firmwareFileRedirected()
    {
        TestAppDir dir;
        MainWindow window;
        MainWindowProbe probe(window);
        // The path the window starts with, before the checker has named another.
        QCOMPARE(probe.imagePath(), dir.file("updater.sb"));
        // The checker's signals are sent by hand in the order of a download: first the new file
        // name, then the success. No event loop runs before the check, so the window must have
        // taken the name over by the time the emits return.
        emit probe.updateChecker()->changeUpdateFileName(dir.file("nowhere.sb"));
        emit probe.updateChecker()->newUpdateFileDownloaded(true);
        QCOMPARE(probe.imagePath(), dir.file("nowhere.sb"));
    }

    // From the check to Update Device: prompt with both versions and the
    // log, Yes, the image on disk, the transfer line and Update Device on.
    void newFirmwareAcceptedAndStored()
    {
        // Locals are destroyed in reverse order, so the window and its checker go before the
        // server and the folder they use.
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        // Set before the check starts, so that the version list is asked from the local server.
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        // 200000 bytes don't fit in one TCP segment, so the image arrives in several pieces that
        // have to be put together in the right order.
        const QByteArray image(200000, '\x5a');
        // MainVer=11 equals the running updater's version, so no updater prompt gets in the way.
        // DRAVIKVer=24 is above the 23 set below, which brings up the firmware prompt.
        server.serve("/wp-content/uploads/versions.txt",
                     TestHttpServer::ok("MainVer=11\nMacMainBin=http://127.0.0.1/q.dmg\nDRAVIKVer=24\n"
                                        "DRAVIKBin=" + server.address("/fw/dravik.sb").toUtf8() + "\n"
                                        "DRAVIKChangeLog=" + server.address("/logs/dravik.txt").toUtf8() + "\n"));
        server.serve("/logs/dravik.txt", TestHttpServer::ok("- better jog wheels"));
        server.serve("/fw/dravik.sb", TestHttpServer::ok(image));

        MainWindow window;
        MainWindowProbe probe(window);
        // The version is set in two places: the window shows its own in the prompt as 2.3, and the
        // checker has the text "23" to compare with the list. If they differed, the prompt could
        // name another version than the one compared.
        probe.unitVersion() = 23;
        probe.updateChecker()->setUnitType(DRAVIK9Q);
        probe.updateChecker()->setCurVersion(QStringLiteral("23"));
        MessageBoxWatcher watcher;
        watcher.answerNext(Answer::Yes);

        probe.updateChecker()->checkUpdate();
        // List, log, prompt and image follow one another in the event loop, which QTRY_VERIFY
        // keeps running until the button is on or its time is up. The button is the last step, so
        // the checks below needn't wait.
        QTRY_VERIFY(probe.ui().updateDeviceButton->isEnabled());

        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.last().text, QStringLiteral("Your unit current version: 2.3\nLatest version: 2.4"));
        QCOMPARE(watcher.last().detailedText, QStringLiteral("- better jog wheels"));
        // The line points at the next step.
        QCOMPARE(probe.ui().labelTransfer->text(), QStringLiteral("Transfer: the image is ready, press Update Device"));
        QVERIFY(probe.ui().labelTransfer->isEnabled());
        QVERIFY(probe.ui().progressBarTransfer->isEnabled());
        QCOMPARE(probe.ui().progressBarTransfer->value(), 100);
        QFile stored(dir.file("updater.sb"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // Compares the whole content, so a file that is short or has pieces missing fails even
        // though the progress bar stands at 100.
        QCOMPARE(stored.readAll(), image);
        QCOMPARE(probe.imagePath(), dir.file("updater.sb"));
    }

    // The prompt opens once the checker's emission is over, and the answer
    // reaches the checker once the box is closed: neither runs inside the
    // other.
    void decisionsAreQueued()
    {
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        // A request that isn't answered stays open, so the reply can still be seen below and no
        // finished download changes the label first.
        server.serve("/fw/zr8.sb", TestHttpServer::never());
        MainWindow window;
        MainWindowProbe probe(window);
        UpdateChecker *checker = probe.updateChecker();
        // No check runs in this test, so the address that the version list would have supplied is
        // put in directly.
        UpdateCheckerProbe(*checker).firmwareUrl() = server.address("/fw/zr8.sb");
        MessageBoxWatcher watcher;
        watcher.answerNext(Answer::Yes);
        // Connected after the window's own connection: a direct one would
        // have made the request by the time this runs.
        bool requestedInsideTheAnswer = false;
        // Slots run in the order they were connected. This one runs after the window's own and
        // looks whether the checker already has a request; with a queued connection it has none
        // yet.
        connect(&window, &MainWindow::needDownloadNewFirmware,
                [&] { requestedInsideTheAnswer = UpdateCheckerProbe(*checker).request() != nullptr; });

        emit checker->findNewVersion(QStringLiteral("24"), QStringLiteral("log"));
        // The emit has returned and no box has been opened, so the prompt is waiting in the event
        // loop. The QTRY checks below let that loop run.
        QCOMPARE(watcher.count(), 0);
        QTRY_COMPARE(watcher.count(), 1);
        QTRY_VERIFY(UpdateCheckerProbe(*checker).reply());
        // The request exists by now, as the line above waited for its reply, but it was not there
        // while the answer's signal was being sent.
        QVERIFY(!requestedInsideTheAnswer);
        QCOMPARE(probe.ui().labelTransfer->text(), QStringLiteral("Transfer: download new version"));
    }

    // A download that fails at once shows its error box before the
    // transfer line changes, and ends the application.
    void acceptedDownloadFailsAtOnce()
    {
        TestAppDir dir;
        MainWindow window;
        MainWindowProbe probe(window);
        // Text that is no usable address makes the download fail without any network, so the error
        // comes while the answer is still being dealt with.
        UpdateCheckerProbe(*probe.updateChecker()).firmwareUrl() = QStringLiteral("not an address");
        MessageBoxWatcher watcher;
        watcher.answerNext(Answer::Yes);
        QString labelAtError;
        // The label is noted as the second box, the error, is answered. Reading it after the call
        // would be too late to show which came first, the box or the change of the line.
        connect(&watcher, &MessageBoxWatcher::boxAnswered, [&] {
            if (watcher.count() == 2)
                labelAtError = probe.ui().labelTransfer->text();
        });

        // One answer is queued, for the prompt. The error box that follows has just an Ok button,
        // and closing it brings the quit that is expected here.
        QVERIFY(QuitCatcher::quits([&] { window.onFindNewVersion(QStringLiteral("24"), QString()); }));

        QCOMPARE(watcher.count(), 2);
        QCOMPARE(watcher.last().title, QStringLiteral("Error"));
        QCOMPARE(watcher.last().text, QStringLiteral("Problem with internet connection\n"));
        QCOMPARE(labelAtError, QStringLiteral("Transfer:"));
    }

    // A newer updater: Yes hands its address to the desktop, then the
    // closing notice ends the application.
    void newUpdaterAccepted()
    {
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        QList<QUrl> opened;
        // Takes the place of the desktop's browser: the address is recorded and reported as
        // opened, so no program is started on the machine that runs the test.
        UrlOpener::setHandlerForTesting([&](const QUrl &url) {
            opened << url;
            return true;
        });
        // MainVer=12 is above the running 11. The list offers unit firmware as well, but the
        // updater goes first, and the two boxes counted below leave no room for a firmware prompt.
        server.serve("/wp-content/uploads/versions.txt",
                     TestHttpServer::ok("MainVer=12\nMainChangeLog=" + server.address("/logs/main.txt").toUtf8()
                                        + "\nMacMainBin=https://127.0.0.1/quilmo-12.dmg\n"
                                          "ZR8Ver=30\nZR8Bin=http://127.0.0.1/z.sb\nZR8ChangeLog=http://127.0.0.1/z.txt\n"));
        server.serve("/logs/main.txt", TestHttpServer::ok("- quicker"));

        MainWindow window;
        MainWindowProbe probe(window);
        MessageBoxWatcher watcher;
        watcher.answerNext(Answer::Yes);

        // The check, the prompt, the handed-over address and the closing notice all take place in
        // this call, which is over when the quit has been caught.
        QVERIFY(QuitCatcher::quits([&] { probe.updateChecker()->checkUpdate(); }));

        QCOMPARE(watcher.count(), 2);
        QCOMPARE(watcher.boxes().first().text,
                 QStringLiteral("Your Quilmo updater version: 0.11\nLatest version: 0.12"));
        QCOMPARE(watcher.boxes().first().detailedText, QStringLiteral("- quicker"));
        QCOMPARE(watcher.last().title, QStringLiteral("Info"));
        QVERIFY(watcher.last().text.startsWith(QLatin1String("Wait for download new Quilmo Updater.")));
        // Comparing the whole list also shows that the address was opened once and no other with
        // it.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1/quilmo-12.dmg"))});
        // Accepting a new updater downloads no firmware, so the transfer line stays off.
        QVERIFY(!probe.ui().labelTransfer->isEnabled());
    }

    // A stalled check shows one error box, not one per watchdog period.
    void stalledCheckShowsOneBox()
    {
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        // A short interval, so that the check counts as stalled quickly and several periods fit
        // into the wait at the end of the test.
        UpdateChecker::setWatchdogIntervalForTesting(40);
        // The version list is requested but not answered, which leaves the watchdog as the one to
        // end the check.
        server.serve("/wp-content/uploads/versions.txt", TestHttpServer::never());

        MainWindow window;
        MainWindowProbe probe(window);
        MessageBoxWatcher watcher;
        QVERIFY(QuitCatcher::quits([&] {
            probe.updateChecker()->checkUpdate();
        }));
        QCOMPARE(watcher.count(), 1);
        // A depth of 1 means that no second box was opened while the first was still on the
        // screen, as a watchdog that kept running behind the modal box could do.
        QCOMPARE(watcher.deepestNesting(), 1);
        // The spy is new, so it sees just what comes after the box. It waits 200 ms against a
        // watchdog interval of 40, and wait() must return false: the problem is not reported
        // again.
        QVERIFY(!QSignalSpy(probe.updateChecker(), &UpdateChecker::youHaveProblem).wait(200));
        QCOMPARE(watcher.count(), 1);
    }
};

// Creates the QApplication that windows and message boxes need; the macro without a GUI used for
// the history tests would not do here.
QTEST_MAIN(TestUpdatePrompts)
#include "tst_updateprompts.moc"
