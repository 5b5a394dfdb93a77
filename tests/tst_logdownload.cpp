/*
 * Runs log downloads from an emulated unit through the real main window and its downloader. A
 * press of the download button sends a request; the unit announces an MD5 and a part count, then
 * sends parts of 63 bytes and a shorter last one, and the host acknowledges the announcement and
 * each part it takes. The protocol runs on the downloader's own thread while the window shows
 * progress, one closing box and then quits, so the tests wait for that quit before they look at
 * files, messages and widgets. Stops, strays, silence and wrong counts are tried on the same path.
 */
#include "emulatedhid.h"
#include "logdownloaderprobe.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testappdir.h"
#include "unitcatalogue.h"
#include "unitlogside.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

// Lets the unit type travel through the QVariant columns that QTest::addColumn and QFETCH use.
Q_DECLARE_METATYPE(UnitType)

namespace {
const QString completeText = QStringLiteral("Download log file is complete.\nYou can find it in program directory.");

// Byte i is (7i + 3) mod 256, so the log starts 3, 10, 17 and byte 37 is 6. As 7 is odd, the
// pattern repeats only after 256 bytes, while a part has 63; a part that is lost, doubled or
// swapped with its neighbour therefore shows up in a comparison.
QByteArray logOf(int size)
{
    QByteArray log(size, 0);
    for (int i = 0; i < size; ++i)
        log[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return log;
}

// Builds an output report of 65 bytes, zero but for the given positions. Byte 0 is the report
// number that hidapi expects in front of the 64 bytes of data, so commands start at byte 1.
Report output(std::initializer_list<std::pair<int, int>> bytes)
{
    Report report(65, 0);
    for (auto [at, value] : bytes)
        report[at] = static_cast<std::uint8_t>(value);
    return report;
}

// R: log request, A: acknowledgement, S: resend request.
QString spelled(const std::vector<UnitLogSide::Message> &messages)
{
    QString text;
    for (auto m : messages)
        text += m == UnitLogSide::Message::Request ? 'R' : m == UnitLogSide::Message::Acknowledgement ? 'A' : 'S';
    return text;
}
} // namespace

// One window in a fresh application directory, with a unit of the given type
// whose log side holds `log`; the downloader is handed the unit as discovery
// would hand it.
struct LogRun {
    // The directory has to come before the window: the downloader opens its log file when it is
    // constructed, and that file must land in the fresh directory. Members go away in reverse
    // order, so the window is gone before the directory is.
    TestAppDir dir;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    MainWindowProbe probe{*window};
    LogDownloader *downloader = probe.logDownloader();
    MessageBoxWatcher boxes;
    std::shared_ptr<EmulatedUnit> unit;
    std::shared_ptr<UnitLogSide> side;
    QList<int> progress;

    // Unit types above WQN7 take the request at byte 61 instead of byte 1, and the emulated side
    // is told so by the third argument; this relies on the order of the UnitType values. With
    // giveDevice false the unit is plugged in but neither the window nor the downloader gets a
    // handle.
    LogRun(UnitType type, const QByteArray &log, bool giveDevice = true)
    {
        unit = EmulatedHid::instance().plug(UnitCatalogue::entry(type).productId, std::wstring(L"ZR8"));
        side = UnitLogSide::attach(unit, log, type > WQN7);
        if (giveDevice) {
            hid_device *handle = hid_open_path(unit->path().c_str());
            probe.device() = handle; // the window closes it at shutdown
            downloader->setDevice(handle, type);
        }
        // Queued to this thread, as the progress bar gets it.
        QObject::connect(downloader, &LogDownloader::logDownloadProgress, &boxes,
                         [this](int value) { progress << value; });
    }

    QString logPath() const
    {
        // With no match, or more than one, the path is empty. logContents then cannot open it and
        // returns its marker text, which makes a comparison fail with a readable message instead
        // of passing by chance on an empty file.
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*_log.enc")}, QDir::Files);
        return files.size() == 1 ? dir.file(files.first()) : QString();
    }

    QByteArray logContents() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no single log file>");
    }

    bool download()
    {
        // The end of a download makes the window quit the application. That quit is caught, and
        // waiting for it for up to 60 seconds is how a test learns that the download is over.
        return QuitCatcher::quits([this] { probe.downloadLogFilePressed(); }, 60000);
    }

    // True once the log thread has run an event posted now: it is not held
    // in a loop of the downloader.
    bool logThreadAnswers()
    {
        // The flag is shared with the queued call because the wait gives up after 5 seconds: a
        // call that runs later still finds a live flag. Events for this thread are handled
        // meanwhile, so progress and end signals reach the window during the wait.
        auto ran = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(downloader, [ran] { *ran = true; }, Qt::QueuedConnection);
        QElapsedTimer clock;
        clock.start();
        while (!*ran && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *ran;
    }

    // Destroys the window and times it. The probe and the downloader pointer both come from that
    // window, so nothing may use them afterwards.
    qint64 millisecondsToClose()
    {
        QElapsedTimer clock;
        clock.start();
        window.reset();
        return clock.elapsed();
    }
};

class TestLogDownload : public QObject
{
    Q_OBJECT

private slots:
    // The emulated HID layer is one shared instance. Resetting it before each test and each data
    // row keeps units and call counts from leaking into the next one.
    void init() { EmulatedHid::instance().reset(); }

    void threePartLog_data()
    {
        QTest::addColumn<UnitType>("type");
        QTest::addColumn<int>("requestAt");
        QTest::newRow("ZR8") << ZR8 << 1;
        QTest::newRow("WQN7") << WQN7 << 1;
        QTest::newRow("KOWA44") << KOWA44 << 61;
        QTest::newRow("KOWA23") << KOWA23 << 61;
    }

    void threePartLog()
    {
        QFETCH(UnitType, type);
        QFETCH(int, requestAt);
        // 136 bytes make two full parts of 63 and a last part of 10.
        const QByteArray log = logOf(63 + 63 + 10);
        LogRun run(type, log);
        QCOMPARE(run.side->partCount(), 3);
        QVERIFY(QRegularExpression(QStringLiteral("/\\d{4}-\\d\\d-\\d\\d_\\d\\d_\\d\\d_\\d\\d_log\\.enc$"))
                    .match(run.logPath())
                    .hasMatch());

        // The acknowledgements are relayed on the unit thread; the window
        // has no part in the protocol.
        QList<int> relayed;
        // The lambda is connected directly, so it runs on whichever thread emits the signal and
        // can compare that thread with the log thread. A queued connection would hide where the
        // relay really happens.
        bool relayOnUnitThread = true;
        QThread *unitThread = run.probe.logThread();
        QObject::connect(run.downloader, &LogDownloader::needdataCompleted, run.downloader, [&](int type) {
            relayed << type;
            relayOnUnitThread = relayOnUnitThread && QThread::currentThread() == unitThread;
        }, Qt::DirectConnection);

        QVERIFY(run.download());
        // The reports are written on another thread, so their number is polled rather than read
        // once.
        QTRY_COMPARE(run.unit->writtenReports().size(), std::size_t(5));

        const Report ack = output({{1, 0x30}});
        // One request, then four acknowledgements: one for the announcement and one for each of
        // the three parts. The byte after the request command is the log number, 1.
        const std::vector<Report> expected{output({{requestAt, 0x10}, {requestAt + 1, 1}}), ack, ack, ack, ack};
        QCOMPARE(run.unit->writtenReports(), expected);
        QCOMPARE(run.logContents(), log);
        // 1 of 3 gives 33 and 2 of 3 gives 66. The last part brings no progress value, so a log of
        // n parts reports n - 1 times.
        QCOMPARE(run.progress, (QList<int>{33, 66}));
        // One relay per acknowledgement; the value 1 marks the one that follows the last part.
        QCOMPARE(relayed, (QList<int>{0, 0, 0, 1}));
        QVERIFY(relayOnUnitThread);

        // The request and every acknowledgement were written on the unit thread.
        auto threads = run.side->requestThreads();
        QCOMPARE(threads.size(), std::size_t(1));
        const auto acks = run.side->acknowledgementThreads();
        threads.insert(threads.end(), acks.begin(), acks.end());
        for (auto id : threads) {
            QCOMPARE(id, threads.front());
            QVERIFY(id != std::this_thread::get_id());
        }

        QCOMPARE(run.boxes.count(), 1);
        QCOMPARE(run.boxes.last().title, QStringLiteral("Info"));
        QCOMPARE(run.boxes.last().text, completeText);
        QCOMPARE(run.boxes.last().icon, QMessageBox::Information);
        QCOMPARE(run.boxes.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(run.boxes.last().hasParent);

        Ui_MainWindow &ui = run.probe.ui();
        // At the end the stop button stays visible but disabled, the download button is hidden and
        // disabled, and the update button is free again.
        QVERIFY(!ui.stopDownloadingFile->isHidden());
        QVERIFY(!ui.stopDownloadingFile->isEnabled());
        QVERIFY(!ui.downloadLogFile->isEnabled());
        QVERIFY(ui.updateDeviceButton->isEnabled());
        QCOMPARE(ui.progressBarTransfer->value(), 0);
        QVERIFY(ui.downloadLogFile->isHidden());
    }

    void partCountIsReadBigEndian()
    {
        // 257 full parts and one of 5 bytes make 258 parts, which is 0x00000102. Two different low
        // bytes tell the orders apart: read the other way round, the count would be 33619968.
        const QByteArray log = logOf(257 * 63 + 5);
        LogRun run(ZR8, log);
        QCOMPARE(run.side->partCount(), 258);
        QVERIFY(run.download());
        LogDownloaderProbe state(*run.downloader);
        QCOMPARE(state.totalParts(), 258);
        QCOMPARE(state.logMd5(), UnitLogSide::md5Of(log));
        QCOMPARE(run.logContents(), log);
        QCOMPARE(run.progress.size(), 257);
        // 257 * 100 / 258 is 99.6, cut to 99.
        QCOMPARE(run.progress.last(), 99);
    }

    void logEndGivesEmptyFile()
    {
        LogRun run(ZR6, logOf(100));
        run.side->answerRequestWith(UnitLogSide::Answer::End);
        QVERIFY(run.download());
        // An end in answer to the request is not acknowledged, so the request stays the one
        // message from the host. The log file, already created, is closed empty and the run still
        // counts as complete.
        QCOMPARE(run.side->messages().size(), std::size_t(1));
        QVERIFY(!LogDownloaderProbe(*run.downloader).logFile().isOpen());
        QCOMPARE(run.logContents(), QByteArray());
        QCOMPARE(run.boxes.count(), 1);
        QCOMPARE(run.boxes.last().text, completeText);
    }

    void strayReports_data()
    {
        QTest::addColumn<std::vector<std::uint8_t>>("beforeAnnouncement");
        QTest::addColumn<int>("part");
        QTest::addColumn<std::vector<std::uint8_t>>("inPlaceOfPart");
        QTest::addColumn<QString>("hostMessages");
        using Kinds = std::vector<std::uint8_t>;
        // Part 0 means that no part is replaced. Strays before the announcement get no reply: one
        // request, then the usual four acknowledgements.
        QTest::newRow("before the announcement, skipped")
            << Kinds{0x00, 0x40, 0x50, 0x30, 0x9F} << 0 << Kinds{} << "RAAAA";
        // The announcement and part 1 are acknowledged (AA), each of the two strays draws a resend
        // request (SS), then parts 2 and 3 arrive and are acknowledged (AA).
        QTest::newRow("in place of a part, each answered")
            << Kinds{} << 2 << Kinds{0x00, 0x20} << "RAASSAA";
        QTest::newRow("in place of the last part") << Kinds{} << 3 << Kinds{0x60} << "RAAASA";
    }

    void strayReports()
    {
        QFETCH(std::vector<std::uint8_t>, beforeAnnouncement);
        QFETCH(int, part);
        QFETCH(std::vector<std::uint8_t>, inPlaceOfPart);
        QFETCH(QString, hostMessages);
        const QByteArray log = logOf(136);
        LogRun run(ZR8, log);
        run.side->sendBeforeAnnouncement(beforeAnnouncement);
        run.side->sendInPlaceOfPart(part, inPlaceOfPart);
        QVERIFY(run.download());
        QTRY_COMPARE(spelled(run.side->messages()), hostMessages);
        QCOMPARE(run.logContents(), log);
        QCOMPARE(run.boxes.count(), 1);
    }

    void stopBeforeAnyPart()
    {
        LogRun run(ZR8, logOf(136));
        run.side->answerRequestWith(UnitLogSide::Answer::Nothing);
        run.probe.downloadLogFilePressed();
        QVERIFY(!run.probe.ui().stopDownloadingFile->isHidden());
        QVERIFY(run.probe.ui().stopDownloadingFile->isEnabled());
        QVERIFY(!run.probe.ui().updateDeviceButton->isEnabled());
        // Once the request is out, the downloader is waiting for an announcement that will not
        // come. The stop below has to break that wait.
        QTRY_COMPARE(run.side->count(UnitLogSide::Message::Request), 1);

        QVERIFY(QuitCatcher::quits([&] { run.probe.stopDownloadingFilePressed(); }));
        QCOMPARE(run.boxes.count(), 1); // stopTransfer and dumpFile both end it
        QCOMPARE(run.boxes.last().text, completeText);
        LogDownloaderProbe state(*run.downloader);
        QVERIFY(state.stopRequested());
        QVERIFY(!state.logFile().isOpen());
        // The file was created before the download began, so a stop without any part leaves it
        // there, empty.
        QCOMPARE(run.logContents(), QByteArray());
        QVERIFY(run.probe.ui().updateDeviceButton->isEnabled());
        QVERIFY(!run.probe.ui().stopDownloadingFile->isEnabled());

        // The wait for the announcement has seen the stop.
        QVERIFY(run.logThreadAnswers());

        // A later end shows nothing and does not quit.
        QCOMPARE(QuitCatcher::runUntilQuit([&] { emit run.downloader->logDownloadFinished(); }, 200),
                 QuitCatcher::timedOut);
        QCOMPARE(run.boxes.count(), 1);
        QCOMPARE(run.side->messages().size(), std::size_t(1));
    }

    void chosenFile_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("the whole log") << QStringLiteral("whole");
        QTest::newRow("a stop before any part") << QStringLiteral("stop");
        QTest::newRow("a unit that says nothing") << QStringLiteral("silent");
    }

    // A file the face chose is replaced only by a whole log: the download
    // writes its part beside it, and a stop or a silent unit (ended at the
    // time limit, with the box of a transfer's) leaves it as it was.
    void chosenFile()
    {
        QFETCH(QString, ending);
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("keep.enc"));
        QFile before(chosen);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("yesterday's log") == 15);
        before.close();
        // The file location and the silence limit are static and outlive the run, so both are set
        // back further down. Without that, later tests would write to this file and give up after
        // 300 ms.
        LogDownloader::setFileLocation(chosen);
        LogDownloader::setSilenceLimit(300);
        const QByteArray log = logOf(136);
        {
            // The inner block destroys the window and the downloader before the chosen file is
            // read, so whatever they do at shutdown is part of the result.
            LogRun run(ZR8, log);
            if (ending != QLatin1String("whole"))
                run.side->answerRequestWith(UnitLogSide::Answer::Nothing);
            if (ending == QLatin1String("stop")) {
                run.probe.downloadLogFilePressed();
                // Waiting for the part file makes sure that the stop meets a download already
                // under way, with something beside the chosen file to clear up.
                QTRY_VERIFY(QFile::exists(LogDownloader::partName(chosen)));
                QVERIFY(QuitCatcher::quits([&] { run.probe.stopDownloadingFilePressed(); }));
            } else {
                // The message is announced before the download starts. QTest then keeps it out of
                // the output, and fails the test if it does not come.
                if (ending == QLatin1String("silent"))
                    QTest::ignoreMessage(QtCriticalMsg,
                                         QRegularExpression(QStringLiteral("^The log download ended: the unit said nothing")));
                QVERIFY(run.download());
            }
            QCOMPARE(run.boxes.count(), 1);
            if (ending == QLatin1String("silent")) {
                QCOMPARE(run.boxes.last().title, QStringLiteral("Error HID device"));
                QVERIFY(run.downloader->outcome().timedOut);
            }
        }
        LogDownloader::setFileLocation(QString());
        LogDownloader::setSilenceLimit(LogDownloader::defaultSilenceLimitMs);
        QFile after(chosen);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), ending == QLatin1String("whole") ? log : QByteArray("yesterday's log"));
        // Whatever the ending, the part file is gone: a whole log has taken the chosen name, and
        // after a stop or a timeout the part was removed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.enc")});
    }

    void shutdownWhileWaitingForSilentUnit()
    {
        LogRun run(KOWA44, logOf(136));
        run.side->answerRequestWith(UnitLogSide::Answer::Nothing);
        run.probe.downloadLogFilePressed();
        QTRY_COMPARE(run.side->count(UnitLogSide::Message::Request), 1);
        QTRY_VERIFY(run.unit->readCount() >= 2); // the wait is under way
        // The unit stays silent, so the wait for the announcement has to notice the shutdown by
        // itself; otherwise closing the window would hang on the log thread.
        QVERIFY(run.millisecondsToClose() < 1000);
    }

    void unitVanishesBeforeAnnouncement()
    {
        LogRun run(ZR8, logOf(136));
        run.side->answerRequestWith(UnitLogSide::Answer::Nothing);
        run.probe.downloadLogFilePressed();
        QTRY_COMPARE(run.side->count(UnitLogSide::Message::Request), 1);
        run.side->vanish();
        QVERIFY(run.logThreadAnswers()); // gave up instead of reading on
        // The count is taken after one round trip and compared after another. If the downloader
        // still read from the vanished unit, it would have grown.
        const int reads = run.unit->readCount();
        QVERIFY(run.logThreadAnswers());
        QCOMPARE(run.unit->readCount(), reads);
        // Giving up on the unit leaves the window in its downloading state; the stop brings the
        // quit and the single box.
        QVERIFY(QuitCatcher::quits([&] { run.probe.stopDownloadingFilePressed(); }));
        QCOMPARE(run.boxes.count(), 1);
    }

    void noDeviceNeverReachesHid()
    {
        LogRun run(ZR8, logOf(136), false);
        run.probe.downloadLogFilePressed();
        QVERIFY(run.probe.logDownloadStarted());
        QVERIFY(run.logThreadAnswers()); // anything queued to the log thread has run
        QCOMPARE(EmulatedHid::instance().nullHandleCalls(), 0);
        QVERIFY(run.unit->writtenReports().empty());
        QVERIFY(QuitCatcher::quits([&] { run.probe.stopDownloadingFilePressed(); }));
        // Counted again after the stop, since stopping must not touch HID without a handle either.
        QCOMPARE(EmulatedHid::instance().nullHandleCalls(), 0);
        QCOMPARE(run.boxes.count(), 1);
    }

    void partCountMismatch_data()
    {
        QTest::addColumn<quint32>("announced");
        QTest::addColumn<QList<int>>("progress");
        // The unit still sends 3 parts. With 5 announced, parts 1 and 2 give 20 and 40; with 2
        // announced they give 50 and 100; with 0 there is nothing to divide by and both give 0.
        QTest::newRow("more announced") << 5u << QList<int>{20, 40};
        QTest::newRow("fewer announced") << 2u << QList<int>{50, 100};
        QTest::newRow("none announced") << 0u << QList<int>{0, 0};
    }

    void partCountMismatch()
    {
        QFETCH(quint32, announced);
        QFETCH(QList<int>, progress);
        const QByteArray log = logOf(136);
        LogRun run(ZR8, log);
        // The last part report ends the download, not the announced count. The log is therefore
        // complete in all three rows, and the mismatch changes only the progress and the text of
        // the box.
        run.side->announcePartCount(announced);
        QVERIFY(run.download());
        // Ended after the final acknowledgement, without a second request.
        QTRY_COMPARE(spelled(run.side->messages()), QStringLiteral("RAAAA"));
        QVERIFY(run.logThreadAnswers());
        QCOMPARE(spelled(run.side->messages()), QStringLiteral("RAAAA"));
        QCOMPARE(run.logContents(), log);
        QCOMPARE(run.progress, progress);
        QCOMPARE(run.boxes.count(), 1);
        QCOMPARE(run.boxes.last().title, QStringLiteral("Info"));
        QCOMPARE(run.boxes.last().text,
                 QStringLiteral("Download log file is incomplete: 3 parts received, %1 announced.\n"
                                "You can find it in program directory.")
                     .arg(announced));
        QVERIFY(!LogDownloaderProbe(*run.downloader).logFile().isOpen());
    }

    // Two starts within one second: the later one keeps the earlier file and
    // writes to a name of its own. Both seconds a start may fall in are taken
    // already, so the test does not depend on where in a second it runs.
    void startsInOneSecondKeepTheirFiles()
    {
        TestAppDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int s = 0; s < 2; ++s) {
            const QString stamp = now.addSecs(s).toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss"));
            QFile earlier(dir.file(stamp + QStringLiteral("_log.enc")));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier log " + stamp.toLatin1());
            taken << stamp;
        }

        // No window is needed here: constructing a downloader already picks a free name and opens
        // the file.
        auto second = std::make_unique<LogDownloader>(nullptr);
        auto third = std::make_unique<LogDownloader>(nullptr);
        const QString secondName = QFileInfo(LogDownloaderProbe(*second).logFile()).fileName();
        const QString thirdName = QFileInfo(LogDownloaderProbe(*third).logFile()).fileName();
        QVERIFY(LogDownloaderProbe(*second).logFile().isOpen());
        QVERIFY(LogDownloaderProbe(*third).logFile().isOpen());
        // The first free name ends in _2. The third start gets _3 if it falls in the same second
        // as the second one, or _2 if the clock has moved on to the next stamp, which is also
        // taken.
        const QRegularExpression own(QStringLiteral("^(.*)_([23])_log\\.enc$"));
        const auto secondMatch = own.match(secondName);
        const auto thirdMatch = own.match(thirdName);
        QVERIFY2(secondMatch.hasMatch(), qPrintable(secondName));
        QVERIFY2(thirdMatch.hasMatch(), qPrintable(thirdName));
        QVERIFY(taken.contains(secondMatch.captured(1)));
        QVERIFY(secondName != thirdName);

        for (const QString &stamp : taken) {
            QFile earlier(dir.file(stamp + QStringLiteral("_log.enc")));
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            QCOMPARE(earlier.readAll(), "earlier log " + stamp.toLatin1());
        }
    }

    void lastPartLengthAbove62()
    {
        const QByteArray log = logOf(136);
        LogRun run(ZR8, log);
        // The length byte claims 255, but after the kind and the length a report of 64 bytes has
        // room for 62. The result is the 10 real bytes and 52 zeros.
        run.side->setLastPartLength(255);
        QVERIFY(run.download());
        // The report's 62 bytes: the 10 log bytes and the report's zero fill.
        QCOMPARE(run.logContents(), log + QByteArray(52, 0));
    }

    void longLogKeepsStackFlat()
    {
        // 2999 full parts and one of 40 bytes, with 2000 strays in place of part 1500. If handling
        // one report called the handler for the next, the stack would deepen with each of some
        // 5000 reports; the spread must stay below 64 KiB.
        const int parts = 3000;
        const QByteArray log = logOf((parts - 1) * 63 + 40);
        LogRun run(ZR8, log);
        run.side->sendInPlaceOfPart(1500, std::vector<std::uint8_t>(2000, 0x00));
        QVERIFY(run.download());
        QCOMPARE(run.logContents(), log);
        QCOMPARE(run.progress.size(), parts - 1);
        QCOMPARE(run.progress.last(), 99);
        // One acknowledgement for the announcement and one for each part, 3001 in all; the strays
        // draw resend requests instead.
        QTRY_COMPARE(run.side->count(UnitLogSide::Message::Acknowledgement), parts + 1);
        QCOMPARE(run.side->count(UnitLogSide::Message::Resend), 2000);
        QVERIFY2(run.side->stackSpread() < 64 * 1024, QByteArray::number(qulonglong(run.side->stackSpread())));
    }

    // Downloads stopped at random points: before the announcement, between
    // parts, around the last part, or not at all. Whenever the stop lands,
    // the file holds exactly the parts the host acknowledged, the window
    // shows one box, and once the window hears of the end the log thread
    // has let go of the unit.
    void stopAtRandomPoints()
    {
        // A fixed seed gives the same sizes and stop points in every run, though the exact moment
        // of a stop still depends on the threads.
        QRandomGenerator random(20261218);
        for (int round = 0; round < 30; ++round) {
            // From 1 to 60 parts. The last one holds 0 to 62 bytes, so an empty last part and a
            // full one can both occur.
            const int parts = 1 + random.bounded(60);
            const QByteArray log = logOf((parts - 1) * 63 + random.bounded(63));
            // Stop after this many progress reports (a log of n parts brings
            // n - 1 of them), a few milliseconds later; at 0, right away.
            const int stopAfter = random.bounded(parts + 2);
            const int delayMs = random.bounded(4);
            const QString where = QStringLiteral("round %1: %2 parts, stop after %3 (+%4 ms)")
                                      .arg(round).arg(parts).arg(stopAfter).arg(delayMs);

            LogRun run(ZR8, log);
            // Filled on the thread that emits the end, at that very moment, and read on this one,
            // hence atomic. A value still at -1 means that the end was never signalled.
            std::atomic<int> readsAtEnd{-1};
            std::atomic<int> writesAtEnd{-1};
            QObject::connect(run.downloader, &LogDownloader::logDownloadFinished, run.downloader, [&] {
                readsAtEnd = run.unit->readCount();
                writesAtEnd = run.unit->writeCount();
            }, Qt::DirectConnection);
            int reports = 0;
            bool stopped = false;
            // The timer may fire after the download has ended. The stop button is disabled by
            // then, so the press is left out and the round counts as not stopped.
            const auto stop = [&] {
                if (!stopped && run.probe.ui().stopDownloadingFile->isEnabled()) {
                    stopped = true;
                    run.probe.stopDownloadingFilePressed();
                }
            };
            QObject::connect(run.downloader, &LogDownloader::logDownloadProgress, &run.boxes, [&](int) {
                if (++reports == stopAfter)
                    QTimer::singleShot(delayMs, &run.boxes, stop);
            });

            QVERIFY2(QuitCatcher::quits([&] {
                         run.probe.downloadLogFilePressed();
                         if (stopAfter == 0)
                             stop();
                     }, 30000),
                     qPrintable(where));
            // Two round trips: an event handled during the first may queue another, and the second
            // waits for that one.
            QVERIFY(run.logThreadAnswers());
            QVERIFY(run.logThreadAnswers());

            QCOMPARE(run.boxes.count(), 1);
            QCOMPARE(run.boxes.last().text, completeText);
            QVERIFY2(!LogDownloaderProbe(*run.downloader).logFile().isOpen(), qPrintable(where));

            // The first acknowledgement answers the announcement, each later
            // one a part.
            const int acknowledged = qMax(0, run.side->count(UnitLogSide::Message::Acknowledgement) - 1);
            const QByteArray expected = acknowledged >= parts ? log : log.left(acknowledged * 63);
            QVERIFY2(run.logContents() == expected,
                     qPrintable(where + QStringLiteral(": file %1 bytes, %2 parts acknowledged")
                                            .arg(run.logContents().size()).arg(acknowledged)));
            // With stopAfter at parts or above, that many reports never come and no stop is
            // pressed. A round without a stop must have every part acknowledged.
            if (!stopped || stopAfter >= parts)
                QVERIFY2(stopped || acknowledged == parts, qPrintable(where));

            QVERIFY2(readsAtEnd >= 0, qPrintable(where));
            QVERIFY2(run.unit->readCount() == readsAtEnd && run.unit->writeCount() == writesAtEnd,
                     qPrintable(where + QStringLiteral(": the unit was used after the end")));
            const auto threads = run.side->acknowledgementThreads();
            for (auto id : threads)
                QVERIFY(id == threads.front() && id != std::this_thread::get_id());
        }
    }

    void stopWhileParts()
    {
        // 62938 bytes make 1000 parts, the last with a single byte. Progress reaches 10 at part
        // 100, so the stop comes early in the log.
        LogRun run(ZR8, logOf(999 * 63 + 1));
        bool stopped = false;
        QObject::connect(run.downloader, &LogDownloader::logDownloadProgress, &run.boxes, [&](int value) {
            // More progress values may already be queued when the stop is pressed; the flag keeps
            // them from pressing it again.
            if (value >= 10 && !stopped) {
                stopped = true;
                run.probe.stopDownloadingFilePressed();
            }
        });
        QVERIFY(run.download());
        QVERIFY(stopped);
        QCOMPARE(run.boxes.count(), 1);
        LogDownloaderProbe state(*run.downloader);
        QVERIFY(!state.logFile().isOpen());
        // A part already being read when the stop came may still bring one
        // acknowledgement through the relay; after two round trips all is quiet.
        QVERIFY(run.logThreadAnswers());
        QVERIFY(run.logThreadAnswers());
        // Only whole parts reached the file, and the parts stopped coming.
        const int acks = run.side->count(UnitLogSide::Message::Acknowledgement);
        QVERIFY(run.logThreadAnswers());
        QCOMPARE(run.side->count(UnitLogSide::Message::Acknowledgement), acks);
        const QByteArray written = run.logContents();
        // A remainder would mean a part cut in the middle, or the last part of one byte, which a
        // download stopped this early must not reach.
        QCOMPARE(written.size() % 63, 0);
        // A part can be counted as received and yet not be written because the stop came in
        // between, so the file may hold fewer parts than the count but not more.
        QVERIFY(written.size() / 63 <= state.partsReceived());
        QVERIFY(written.size() / 63 < 999);
        QCOMPARE(written, logOf(999 * 63 + 1).left(written.size()));
    }
};

// The window and its message boxes are widgets, so this test needs a full application object.
QTEST_MAIN(TestLogDownload)
#include "tst_logdownload.moc"
