// The window as it starts: form, initial states, title, and the wiring that
// belongs to the window itself.

#include "emulatedhid.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testappdir.h"
#include "updaterversion.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// QTest calls init() before and cleanup() after each test function and each row of form(), so a
// test can change or even destroy the window without touching the next one.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppDir> dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;

private slots:
    void init()
    {
        // The emulated HID layer is one shared instance that outlives the windows. Without this
        // reset, counts from earlier tests would carry over, and shutdownStopsLogThread() could
        // not expect exactly one exit call.
        EmulatedHid::instance().reset();
        // Made before the window, because members() expects the window's image path to lie inside
        // this directory.
        dir = std::make_unique<TestAppDir>();
        window = std::make_unique<MainWindow>();
        probe = std::make_unique<MainWindowProbe>(*window);
    }

    void cleanup()
    {
        // Reverse of init(): the probe refers to the window, so it goes first, and the directory
        // outlives the window that uses it. Resetting an empty pointer does nothing, so a test may
        // already have dropped the probe and the window itself.
        probe.reset();
        window.reset();
        dir.reset();
    }

    void title()
    {
        QCOMPARE(UpdaterVersion::windowTitle(), QStringLiteral("Quilmo updater v. 11"));
        // The form's own title, replaced at start-up.
        QCOMPARE(window->windowTitle(), QStringLiteral("Quilmo updater"));
        QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(window->size(), QSize(488, 440));
    }

    // One row per widget of the form. The text column is compared for buttons and labels only, so
    // the progress bars and the plain container leave it empty.
    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry"); // null: placed by the layout
        QTest::addColumn<QString>("text");

        QTest::newRow("progressBarTransfer") << "progressBarTransfer" << "QProgressBar" << "centralWidget"
                                             << QRect(20, 160, 451, 21) << QString();
        QTest::newRow("progressBarUpdate") << "progressBarUpdate" << "QProgressBar" << "centralWidget"
                                           << QRect(20, 260, 451, 21) << QString();
        QTest::newRow("layoutWidget") << "layoutWidget" << "QWidget" << "centralWidget" << QRect(10, 410, 471, 32)
                                      << QString();
        QTest::newRow("connect_button") << "connect_button" << "QPushButton" << "layoutWidget" << QRect()
                                        << "Connect";
        QTest::newRow("updateDeviceButton") << "updateDeviceButton" << "QPushButton" << "layoutWidget" << QRect()
                                            << "Update Device";
        QTest::newRow("labelTransfer") << "labelTransfer" << "QLabel" << "centralWidget" << QRect(20, 120, 411, 16)
                                       << "Transfer:";
        QTest::newRow("labelUpdate") << "labelUpdate" << "QLabel" << "centralWidget" << QRect(20, 230, 411, 16)
                                     << "Update:";
        QTest::newRow("downloadLogFile") << "downloadLogFile" << "QPushButton" << "centralWidget"
                                         << QRect(250, 380, 231, 23) << "Download log file";
        QTest::newRow("stopDownloadingFile") << "stopDownloadingFile" << "QPushButton" << "centralWidget"
                                             << QRect(250, 350, 231, 23) << "Stop downloading log file";
    }

    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);

        // The search goes down through all levels, so the two buttons inside layoutWidget are
        // found as well. The parent is therefore checked separately below.
        auto *widget = window->findChild<QWidget *>(name);
        // A failed QVERIFY returns from the test function, which keeps the lines below from using
        // a null pointer.
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        // QRect() has zero width and height and counts as null. Connect and Update Device use it
        // because their layout sets their place; the container around them has a fixed geometry in
        // a row of its own.
        if (!geometry.isNull())
            QCOMPARE(widget->geometry(), geometry);
        // qobject_cast gives null for any other class, so a row runs only the checks that fit its
        // widget; layoutWidget runs none of the three.
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), text);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        // The range 0 to 100 lets a percentage be set as the bar's value unchanged, as
        // downloadProgressShowsOnTransferBar() relies on.
        if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
        }
    }

    void layoutAndCentralWidget()
    {
        Ui_MainWindow &ui = probe->ui();
        QCOMPARE(window->centralWidget(), ui.centralWidget);
        QCOMPARE(ui.horizontalLayout->spacing(), 6);
        QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        // indexOf() returns -1 for a widget outside the layout, so 0 and 1 prove both membership
        // and order.
        QCOMPARE(ui.horizontalLayout->indexOf(ui.connect_button), 0);
        QCOMPARE(ui.horizontalLayout->indexOf(ui.updateDeviceButton), 1);
        QCOMPARE(ui.progressBarTransfer->whatsThis(), QStringLiteral("Transfer progress"));
        // menuWidget() only looks, whereas QMainWindow's menuBar() and statusBar() create an empty
        // bar when there is none. That is also why the status bar is looked for with
        // findChildren().
        QVERIFY(!window->menuWidget());
        QVERIFY(window->findChildren<QStatusBar *>().isEmpty());
        QVERIFY(window->findChildren<QToolBar *>().isEmpty());
    }

    // Right after start-up only Connect can be pressed; the log buttons are hidden.
    void initialState()
    {
        // isVisible() is true only if all parents are shown too. Without show() the check on
        // Connect would fail, and the checks for hidden buttons would pass whatever the form says.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Ui_MainWindow &ui = probe->ui();
        QVERIFY(ui.connect_button->isEnabled() && ui.connect_button->isVisible());
        QVERIFY(!ui.updateDeviceButton->isEnabled());
        QVERIFY(!ui.progressBarTransfer->isEnabled());
        QVERIFY(!ui.labelTransfer->isEnabled());
        QVERIFY(!ui.progressBarUpdate->isEnabled());
        QVERIFY(!ui.labelUpdate->isEnabled());
        QVERIFY(!ui.downloadLogFile->isVisible());
        QVERIFY(!ui.downloadLogFile->isEnabled());
        QVERIFY(!ui.stopDownloadingFile->isVisible());
        QVERIFY(!ui.stopDownloadingFile->isEnabled());
    }

    void members()
    {
        QCOMPARE(int(probe->unitVersion()), 0);
        QCOMPARE(probe->imagePath(), dir->file(QStringLiteral("updater.sb")));
        QCOMPARE(probe->transferState(), 0);
        QCOMPARE(probe->transferFinished(), 0);
        QCOMPARE(probe->requestSent(), 0);
        QCOMPARE(probe->imageSize(), 1);
        QCOMPARE(probe->packetCounter(), 0);
        QCOMPARE(probe->applyingUpdate(), 0);
        QCOMPARE(probe->device(), nullptr);
        QCOMPARE(probe->secondDevice(), nullptr);
        QCOMPARE(int(probe->deviceCount()), 1);
        QCOMPARE(probe->transferTimer(), nullptr);

        // The checker lives on the GUI thread with the update run that owns
        // it, the log downloader on a thread of its own that runs its event
        // loop.
        QVERIFY(probe->updateChecker());
        // The test functions run on the main thread, so the current thread here is the GUI thread.
        QCOMPARE(probe->updateChecker()->thread(), QThread::currentThread());
        QVERIFY(probe->updateChecker()->parent() == probe->updateRun());
        QVERIFY(probe->logDownloader());
        QCOMPARE(probe->logDownloader()->thread(), probe->logThread());
        QVERIFY(probe->logThread()->isRunning());
        // The unit link owns it, on the same thread.
        QVERIFY(probe->logDownloader()->parent() == probe->unitLink());
        // A QObject and its parent must live on the same thread, so moving the unit link takes the
        // downloader along with it.
        QCOMPARE(probe->unitLink()->thread(), probe->logThread());
    }

    // Update Device follows the checker's newUpdateFileDownloaded, both ways.
    void updateDeviceFollowsChecker()
    {
        QPushButton *button = probe->ui().updateDeviceButton;
        // The signal is emitted in the checker's place. No event loop runs before the next line,
        // so the button has to change before emit returns.
        emit probe->updateChecker()->newUpdateFileDownloaded(true);
        QVERIFY(button->isEnabled());
        // Sent after true, so that the button has an enabled state to lose; it starts out
        // disabled.
        emit probe->updateChecker()->newUpdateFileDownloaded(false);
        QVERIFY(!button->isEnabled());
    }

    void downloadProgressShowsOnTransferBar()
    {
        emit probe->updateChecker()->downloadProgress(42);
        QCOMPARE(probe->ui().progressBarTransfer->value(), 42);
    }

    // The log buttons answer the button going down, not a completed click.
    void logButtonsAnswerPressed()
    {
        Ui_MainWindow &ui = probe->ui();
        window->show();
        // Emitting by hand bypasses the button's input handling, so it works although the button
        // is hidden and disabled at this point. The clicked() signal comes first, while the stop
        // button is still hidden and a wrong reaction would show.
        emit ui.downloadLogFile->clicked();
        QVERIFY(!ui.stopDownloadingFile->isVisible());
        emit ui.downloadLogFile->pressed();
        QVERIFY(ui.stopDownloadingFile->isVisible());
        QVERIFY(ui.stopDownloadingFile->isEnabled());
        QVERIFY(!ui.downloadLogFile->isEnabled());
        QVERIFY(!ui.updateDeviceButton->isEnabled());
    }

    // Shutdown in order: the log thread is stopped and waited for.
    void shutdownStopsLogThread()
    {
        // Fetched while the probe still exists. QPointer turns null when the thread object is
        // deleted, which a plain pointer could not tell.
        QPointer<QThread> thread = probe->logThread();
        QSignalSpy finished(thread.data(), &QThread::finished);
        // The probe goes before the window it refers to; cleanup() then finds both pointers empty.
        probe.reset();
        window.reset();
        // Read straight after the destructor, with no event loop in between: the thread must have
        // finished before the window was gone.
        QCOMPARE(finished.count(), 1);
        QVERIFY(thread.isNull());
        QCOMPARE(EmulatedHid::instance().exitCalls(), 1);
    }

    // Checks the helper itself in both directions, a quit that is seen and a run that ends at its
    // limit of 50. tst_onlineupdate.cpp rests its whole run on this answer.
    void quitCatcherSeesQuit()
    {
        QVERIFY(QuitCatcher::quits([] { QCoreApplication::quit(); }));
        QCOMPARE(QuitCatcher::runUntilQuit([] {}, 50), QuitCatcher::timedOut);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
