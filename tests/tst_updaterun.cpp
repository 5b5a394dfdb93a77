// The update run over the core alone, against an emulated unit: each way a
// transfer ends, with the history's lines and the reason codes; the image
// held from its check to its last packet, whatever happens to its file;
// no record, no transfer; two runs at once, each over its own unit link.

#include "boundimage.h"
#include "emulatedhid.h"
#include "historyformat.h"
#include "privatesystembus.h"
#include "scratchmount.h"
#include "sleepinhibitor.h"
#include "standinloginmanager.h"
#include "testappdir.h"
#include "testfiles.h"
#include "transferworker.h"
#include "unitcatalogue.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "unitthread.h"
#include "unittransferside.h"
#include "updaterun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

QByteArray imageBytes(int size, quint32 seed = 0x2545F491u)
{
    QByteArray image(size, '\0');
    quint32 state = seed;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        image[i] = char(state >> 24);
    }
    return image;
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QStringList kinds(const QList<QJsonObject> &lines)
{
    QStringList seen;
    for (const QJsonObject &line : lines)
        seen << (line.value("kind").toString() == QLatin1String("end") ? line.value("outcome").toString()
                                                                        : line.value("kind").toString());
    return seen;
}

// The lines of the records begun for the unit with this serial number, in
// a history that may hold other units' records too.
QList<QJsonObject> linesOfSerial(const QList<QJsonObject> &lines, const QString &serial)
{
    QStringList ids;
    for (const QJsonObject &line : lines) {
        if (line.value("kind").toString() == QLatin1String("begin") && line.value("serial").toString() == serial)
            ids << line.value("id").toString();
    }
    QList<QJsonObject> own;
    for (const QJsonObject &line : lines) {
        if (ids.contains(line.value("id").toString()))
            own << line;
    }
    return own;
}

// Set for the copy of this program that runs one row in a process of its
// own, whose system bus is a private one from the start (QtDBus looks the
// system bus up once per process).
const char *const freshChildVariable = "QUILMO_TEST_FRESH_PROCESS";
bool inFreshChild()
{
    return !qEnvironmentVariableIsEmpty(freshChildVariable);
}

bool passesInChild(const QString &testCase)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(freshChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testCase});
    return child.waitForFinished(150000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace

class TestUpdateRun : public QObject
{
    Q_OBJECT

private:
    EmulatedHid &bus = EmulatedHid::instance();
    std::unique_ptr<TestAppDir> dir;
    std::unique_ptr<UnitThread> unitThread;
    std::shared_ptr<UnitTransferSide> side;
    FoundUnit found;

    // The emulated ZR8, found and opened by the link.
    void connectUnit()
    {
        auto unit = bus.plug(UnitCatalogue::entry(ZR8).productId, L"ZR8");
        unit->setSerialNumber(L"QLM1000");
        unit->setFirstReport(EmulatedUnit::versionReport(UnitCatalogue::entry(ZR8).versionByte, 23));
        side = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                  UnitCatalogue::entry(ZR8).dataOffset);
        unit->addProtocol(side);
        UnitLink *link = unitThread->link();
        QSignalSpy spy(link, &UnitLink::unitFound);
        QMetaObject::invokeMethod(link, &UnitLink::discover, Qt::QueuedConnection);
        QVERIFY(spy.wait(10000));
        found = spy.at(0).at(0).value<FoundUnit>();
    }

    std::unique_ptr<UpdateRun> newRun(const QString &directory)
    {
        auto run = std::make_unique<UpdateRun>(unitThread->link(), directory);
        run->setUnit(found);
        return run;
    }

    static RunEnd::End waitForEnd(QSignalSpy &ended)
    {
        if (ended.isEmpty() && !ended.wait(30000))
            return RunEnd::End{RunEnd::Reason::Stopped, QStringLiteral("<no end>"), {}};
        return ended.at(0).at(0).value<RunEnd::End>();
    }

private slots:
    void init()
    {
        bus.reset();
        dir = std::make_unique<TestAppDir>();
        unitThread = std::make_unique<UnitThread>();
        connectUnit();
    }

    void cleanup()
    {
        unitThread.reset();
        QCOMPARE(bus.openHandles(), 0);
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs, TransferWorker::defaultInstallSilenceLimitMs);
        dir.reset();
        bus.reset();
    }

    // Each end once, with its code; the history has the begin line with the
    // digest and size of the bytes sent, "sent" once however often the unit
    // reports that it installs, and the end with its reason in English.
    void ends_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("expectedDigestRight");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        QTest::newRow("installed") << int(UnitTransferSide::Fault::None) << true << "installed"
                                   << QStringList{"begin", "sent", "installed"} << QString();
        QTest::newRow("unit refuses the digest")
            << int(UnitTransferSide::Fault::WrongMd5) << true << "unit-error" << QStringList{"begin", "failed"}
            << QStringLiteral("Transfer failed. Wrong md5.\nCheck the connections between PC and the unit and to "
                              "try the update again.");
        QTest::newRow("silent while installing")
            << int(UnitTransferSide::Fault::FallsSilentInstalling) << true << "time-limit"
            << QStringList{"begin", "sent", "failed"} << QString::fromLatin1(UnitMessages::hidError);
        // The file is not the one that was checked: nothing is sent, nothing
        // recorded.
        QTest::newRow("not the checked image") << int(UnitTransferSide::Fault::None) << false << "digest-mismatch"
                                               << QStringList() << QString();
    }

    void ends()
    {
        QFETCH(int, fault);
        QFETCH(bool, expectedDigestRight);
        QFETCH(QString, code);
        QFETCH(QStringList, lines);
        QFETCH(QString, reason);
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs, 300);
        side->setFault(UnitTransferSide::Fault(fault));
        side->setInstallReads(8);

        const QByteArray image = imageBytes(3001);
        const QString path = dir->file(QStringLiteral("zr8.sb"));
        QVERIFY(writeFile(path, image));
        auto run = newRun(dir->path());
        QSignalSpy ended(run.get(), &UpdateRun::ended);
        QSignalSpy written(run.get(), &UpdateRun::requestWritten);
        if (code == QLatin1String("time-limit"))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^The link to the unit was lost"));
        if (code == QLatin1String("unit-error"))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^The transfer ended"));
        if (code == QLatin1String("digest-mismatch"))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("does not have the SHA-256 it was checked by"));
        run->send(BoundImage::open(path, RegularFile::Links::Refuse), 24, expectedDigestRight ? sha256(image) : sha256("another image"));
        const RunEnd::End end = waitForEnd(ended);
        QCOMPARE(QString::fromLatin1(RunEnd::code(end.reason)), code);
        QTest::qWait(100);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!run->isRunning());
        QVERIFY(!run->sleepInhibitor()->isHeld());

        const QList<QJsonObject> history = historyLines(run->historyPath());
        QCOMPARE(kinds(history), lines);
        if (code == QLatin1String("digest-mismatch")) {
            QCOMPARE(side->requestCount(), 0);
            QCOMPARE(written.count(), 0);
            return;
        }
        QCOMPARE(side->requestCount(), 1);
        QCOMPARE(side->requestDigest(), QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
        QCOMPARE(history.first().value("sha256").toString().toLatin1(), sha256(image).toHex());
        QCOMPARE(history.first().value("size").toVariant().toLongLong(), qint64(image.size()));
        QCOMPARE(history.last().value("reason").toString(), reason);
        if (code == QLatin1String("installed"))
            QVERIFY(side->received() == image);
    }

    // A file changed at any moment from its check to its last packet is
    // never installed: rewritten or cut, its last packet is not sent and
    // the end says so; put in its place by name, it is not the file the run
    // holds, which goes out whole. The history names the bytes sent.
    void fileChangedWhileSent_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("code");
        QTest::newRow("rewritten before the pass") << "rewrite" << "before" << "digest-mismatch";
        QTest::newRow("replaced before the pass") << "replace" << "before" << "installed";
        QTest::newRow("rewritten while sent") << "rewrite" << "sending" << "image-changed";
        QTest::newRow("cut while sent") << "cut" << "sending" << "image-changed";
        QTest::newRow("grown while sent") << "grow" << "sending" << "image-changed";
        QTest::newRow("replaced while sent") << "replace" << "sending" << "installed";
    }

    void fileChangedWhileSent()
    {
        QFETCH(QString, change);
        QFETCH(QString, stage);
        QFETCH(QString, code);
        // Two seconds of packets, well beyond what a read takes ahead.
        const QByteArray image = imageBytes(600000);
        const QByteArray other = imageBytes(600000, 7);
        const QString path = dir->file(QStringLiteral("updater.sb"));
        QVERIFY(writeFile(path, image));
        const auto doChange = [&] {
            if (change == QLatin1String("rewrite")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QCOMPARE(file.write(other), qint64(other.size()));
            } else if (change == QLatin1String("cut")) {
                QVERIFY(QFile::resize(path, image.size() / 2));
            } else if (change == QLatin1String("grow")) {
                QVERIFY(QFile::resize(path, image.size() + 1));
            } else {
                QSaveFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write(other), qint64(other.size()));
                QVERIFY(file.commit());
            }
        };

        auto run = newRun(dir->path());
        QSignalSpy ended(run.get(), &UpdateRun::ended);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(".*"));
        std::shared_ptr<BoundImage> held = BoundImage::open(path, RegularFile::Links::Refuse);
        QVERIFY(held);
        if (stage == QLatin1String("before"))
            doChange();
        bool changed = false;
        connect(run.get(), &UpdateRun::sendingBytes, this, [&] {
            if (stage == QLatin1String("sending") && !changed) {
                changed = true;
                doChange();
            }
        });
        run->send(held, std::nullopt, sha256(image));
        held.reset();
        const RunEnd::End end = waitForEnd(ended);
        QCOMPARE(QString::fromLatin1(RunEnd::code(end.reason)), code);
        if (code == QLatin1String("installed")) {
            QVERIFY(side->received() == image);
            QVERIFY(side->digestMatched());
        } else {
            QVERIFY(!side->lastPacketSeen());
            QVERIFY(end.source == QLatin1String(UnitMessages::imageChanged));
        }
        const QList<QJsonObject> history = historyLines(run->historyPath());
        if (stage == QLatin1String("before") && code != QLatin1String("installed")) {
            QCOMPARE(side->requestCount(), 0);
            QVERIFY(history.isEmpty());
            return;
        }
        QCOMPARE(history.first().value("sha256").toString().toLatin1(), sha256(image).toHex());
        QCOMPARE(history.last().value("outcome").toString(),
                 code == QLatin1String("installed") ? QStringLiteral("installed") : QStringLiteral("failed"));
    }

    // No record, no transfer: a begin line that cannot be written and
    // synced sends nothing, and the end says why, naming the file.
    void noRecordNoTransfer_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("why");
        QTest::newRow("history is a directory") << "directory" << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("read-only folder") << "read-only" << QString::fromLocal8Bit(std::strerror(EROFS));
        QTest::newRow("full folder") << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
    }

    void noRecordNoTransfer()
    {
        QFETCH(QString, folder);
        QFETCH(QString, why);
        const QByteArray image = imageBytes(3000);
        const QString path = dir->file(QStringLiteral("zr8.sb"));
        QVERIFY(writeFile(path, image));

        ScratchMount disk(64 * 1024);
        QString directory = dir->file(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(directory));
        if (folder == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(directory + QStringLiteral("/history.jsonl")));
        } else {
            if (!disk.available())
                QSKIP("needs root to mount a small filesystem");
            directory = disk.path();
            if (folder == QLatin1String("read-only")) {
                QVERIFY(disk.setReadOnly(true));
            } else {
                QFile filler(disk.file(QStringLiteral("filler")));
                QVERIFY(filler.open(QIODevice::WriteOnly));
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
            }
        }
        auto run = newRun(directory);
        QSignalSpy ended(run.get(), &UpdateRun::ended);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("update history"));
        run->send(BoundImage::open(path, RegularFile::Links::Refuse), 24, sha256(image));
        const RunEnd::End end = waitForEnd(ended);
        QCOMPARE(QString::fromLatin1(RunEnd::code(end.reason)), QStringLiteral("history-unwritable"));
        QCOMPARE(end.english(), QStringLiteral("The update history %1 cannot be written: %2. Nothing was sent.")
                                    .arg(directory + QStringLiteral("/history.jsonl"), why));
        QTest::qWait(100);
        QCOMPARE(side->requestCount(), 0);
        QVERIFY(!run->sleepInhibitor()->isHeld());
    }

    // A stop while the image is checked and recorded: nothing reaches the
    // unit, and the record begun has its end.
    void stopWhileChecking()
    {
        // Long enough to digest that the stop comes first.
        const QByteArray image = imageBytes(3000000);
        const QString path = dir->file(QStringLiteral("zr8.sb"));
        QVERIFY(writeFile(path, image));
        auto run = newRun(dir->path());
        QSignalSpy ended(run.get(), &UpdateRun::ended);
        run->send(BoundImage::open(path, RegularFile::Links::Refuse), std::nullopt, QByteArray());
        RunEnd::End why;
        why.reason = RunEnd::Reason::Stopped;
        why.source = QStringLiteral("stopped by the test");
        run->stop(why);
        QCOMPARE(ended.count(), 1);
        QTRY_COMPARE(kinds(historyLines(run->historyPath())), (QStringList{"begin", "failed"}));
        QCOMPARE(historyLines(run->historyPath()).last().value("reason").toString(), why.source);
        QTest::qWait(200);
        QCOMPARE(side->requestCount(), 0);
        QCOMPARE(ended.count(), 1);
    }

    // Two runs at once, each over its own unit thread and link, in one
    // process: each unit gets its own image whole, each run ends once and
    // its history has its own record (its digest and size), whether the two
    // share one data folder or not; the sleep lock is held while either
    // unit is written and given back after both (or never asked for by a
    // run whose program holds it for all); a stop of one run ends that run
    // alone. Both units are held mid-transfer until both are there, so the
    // transfers overlap however the machine is loaded.
    void twoRunsAtOnce_data()
    {
        QTest::addColumn<int>("secondType");
        QTest::addColumn<QString>("secondSerial");
        QTest::addColumn<bool>("oneFolder");
        QTest::addColumn<bool>("stopFirst");
        QTest::addColumn<bool>("lockElsewhere");
        QTest::newRow("two types, own folders") << int(KOWA44) << "QLM2000" << false << false << false;
        QTest::newRow("same type, one folder") << int(ZR8) << "QLM1001" << true << false << false;
        QTest::newRow("one stopped, own folders") << int(KOWA44) << "QLM2000" << false << true << false;
        QTest::newRow("one stopped, one folder, lock held elsewhere")
            << int(ZR8) << "QLM1001" << true << true << true;
    }

    void twoRunsAtOnce()
    {
        QFETCH(int, secondType);
        QFETCH(QString, secondSerial);
        QFETCH(bool, oneFolder);
        QFETCH(bool, stopFirst);
        QFETCH(bool, lockElsewhere);
        if (!inFreshChild()) {
            QVERIFY(passesInChild(QStringLiteral("twoRunsAtOnce:") + QString::fromUtf8(QTest::currentDataTag())));
            return;
        }
        PrivateSystemBus systemBus;
        QVERIFY2(systemBus.isRunning(), qPrintable(systemBus.errorString()));
        StandInLoginManager loginManager;
        QVERIFY(loginManager.attach(systemBus.address()));
        const auto detach = qScopeGuard([&loginManager] { loginManager.detach(); });

        // The first unit is the ZR8 of init(), on its link; the second is
        // plugged beside it and found by a link of its own, at its path.
        const std::shared_ptr<EmulatedUnit> firstUnit = bus.unitAt(found.paths.value(0).toStdString());
        QVERIFY(firstUnit);
        const std::shared_ptr<UnitTransferSide> firstSide = side;
        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(UnitType(secondType));
        auto secondUnit = bus.plug(entry.productId, secondType == ZR8 ? L"ZR8" : L"KOWA-44");
        secondUnit->setSerialNumber(secondSerial.toStdWString());
        secondUnit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, 23));
        auto secondSide = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
        secondUnit->addProtocol(secondSide);
        UnitThread secondThread;
        FoundUnit secondFound;
        {
            UnitLink *link = secondThread.link();
            QSignalSpy spy(link, &UnitLink::unitFound);
            const QStringList paths{QString::fromStdString(secondUnit->path())};
            QMetaObject::invokeMethod(link, [link, paths] { link->discoverAt(paths); }, Qt::QueuedConnection);
            QVERIFY(spy.wait(10000));
            secondFound = spy.at(0).at(0).value<FoundUnit>();
        }
        QCOMPARE(secondFound.type, UnitType(secondType));
        QCOMPARE(secondFound.serialNumber, secondSerial);

        // Images of different sizes and bytes: a packet or a digest of the
        // other run's shows.
        const QByteArray firstImage = imageBytes(60001, 1);
        const QByteArray secondImage = imageBytes(47993, 2);
        const QString firstPath = dir->file(QStringLiteral("first.sb"));
        const QString secondPath = dir->file(QStringLiteral("second.sb"));
        QVERIFY(writeFile(firstPath, firstImage));
        QVERIFY(writeFile(secondPath, secondImage));
        const QString firstFolder = dir->file(QStringLiteral("first"));
        const QString secondFolder = oneFolder ? firstFolder : dir->file(QStringLiteral("second"));
        QVERIFY(QDir().mkpath(firstFolder));
        QVERIFY(QDir().mkpath(secondFolder));

        UpdateRun first(unitThread->link(), firstFolder);
        first.setUnit(found);
        UpdateRun second(secondThread.link(), secondFolder);
        second.setUnit(secondFound);
        first.setSleepLockHeldElsewhere(lockElsewhere);
        second.setSleepLockHeldElsewhere(lockElsewhere);
        QSignalSpy firstEnded(&first, &UpdateRun::ended);
        QSignalSpy secondEnded(&second, &UpdateRun::ended);
        QSignalSpy firstBytes(&first, &UpdateRun::sendingBytes);
        QSignalSpy secondBytes(&second, &UpdateRun::sendingBytes);

        // The request and some packets each, then both wait.
        constexpr int heldAfter = 40;
        firstUnit->setWritesHeldAfter(heldAfter);
        secondUnit->setWritesHeldAfter(heldAfter);
        const auto letGo = qScopeGuard([&] {
            firstUnit->setWritesHeldAfter(-1);
            secondUnit->setWritesHeldAfter(-1);
        });
        first.send(BoundImage::open(firstPath, RegularFile::Links::Refuse), 24, sha256(firstImage));
        second.send(BoundImage::open(secondPath, RegularFile::Links::Refuse), 25, sha256(secondImage));
        QTRY_COMPARE_WITH_TIMEOUT(firstUnit->writeCount(), heldAfter, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(secondUnit->writeCount(), heldAfter, 10000);
        QTRY_VERIFY(first.isFlashing() && second.isFlashing());
        if (lockElsewhere) {
            QCoreApplication::processEvents();
            QVERIFY(loginManager.calls.isEmpty());
        } else {
            QTRY_VERIFY(first.sleepInhibitor()->isHeld() && second.sleepInhibitor()->isHeld());
            QCOMPARE(loginManager.calls.size(), 2);
            QVERIFY(!loginManager.released(0) && !loginManager.released(1));
        }

        RunEnd::End why;
        why.reason = RunEnd::Reason::Stopped;
        why.source = QStringLiteral("stopped by the test");
        if (stopFirst) {
            // The first unit goes on until the stop halts it; the second
            // stays held meanwhile, still flashing.
            firstUnit->setWritesHeldAfter(-1);
            first.stop(why);
            // Told from the event loop, once the history has the line.
            QCOMPARE(waitForEnd(firstEnded).reason, RunEnd::Reason::Stopped);
            QCOMPARE(firstEnded.at(0).at(0).value<RunEnd::End>().source, why.source);
            QVERIFY(!first.isRunning());
            QVERIFY(second.isFlashing());
            QCOMPARE(secondEnded.count(), 0);
            QVERIFY(!first.sleepInhibitor()->isHeld());
            if (!lockElsewhere) {
                QVERIFY(second.sleepInhibitor()->isHeld());
                QCOMPARE(int(loginManager.released(0)) + int(loginManager.released(1)), 1);
            }
        }
        firstUnit->setWritesHeldAfter(-1);
        secondUnit->setWritesHeldAfter(-1);

        const RunEnd::End secondEnd = waitForEnd(secondEnded);
        QCOMPARE(QString::fromLatin1(RunEnd::code(secondEnd.reason)), QStringLiteral("installed"));
        const RunEnd::End firstEnd = waitForEnd(firstEnded);
        QCOMPARE(QString::fromLatin1(RunEnd::code(firstEnd.reason)),
                 stopFirst ? QStringLiteral("stopped") : QStringLiteral("installed"));
        QTest::qWait(100);
        QCOMPARE(firstEnded.count(), 1);
        QCOMPARE(secondEnded.count(), 1);

        // What each unit got, and what each run reported of it.
        QCOMPARE(firstSide->requestCount(), 1);
        QCOMPARE(secondSide->requestCount(), 1);
        QCOMPARE(firstSide->requestDigest(), QCryptographicHash::hash(firstImage, QCryptographicHash::Md5).toHex());
        QCOMPARE(secondSide->requestDigest(), QCryptographicHash::hash(secondImage, QCryptographicHash::Md5).toHex());
        QVERIFY(secondSide->received() == secondImage);
        QVERIFY(secondSide->digestMatched());
        if (stopFirst) {
            QVERIFY(!firstSide->lastPacketSeen());
            QVERIFY(firstImage.startsWith(firstSide->received()));
        } else {
            QVERIFY(firstSide->received() == firstImage);
            QVERIFY(firstSide->digestMatched());
        }
        // Byte counts of its own transfer only (a run stopped this early may
        // have had none yet).
        for (const auto &[spy, size] : {std::pair<QSignalSpy *, qint64>{&firstBytes, firstImage.size()},
                                        std::pair<QSignalSpy *, qint64>{&secondBytes, secondImage.size()}}) {
            for (const QList<QVariant> &report : qAsConst(*spy))
                QCOMPARE(report.at(1).toLongLong(), size);
        }
        QVERIFY(!secondBytes.isEmpty());
        QCOMPARE(secondBytes.last().at(0).toLongLong(), qint64(secondImage.size()));
        if (!stopFirst) {
            QVERIFY(!firstBytes.isEmpty());
            QCOMPARE(firstBytes.last().at(0).toLongLong(), qint64(firstImage.size()));
        }

        // Each history has its own record and nothing of the other's.
        const QList<QJsonObject> firstHistory = historyLines(first.historyPath());
        const QList<QJsonObject> secondHistory = historyLines(second.historyPath());
        const QList<QJsonObject> firstLines = linesOfSerial(firstHistory, found.serialNumber);
        const QList<QJsonObject> secondLines = linesOfSerial(secondHistory, secondSerial);
        QCOMPARE(kinds(firstLines),
                 stopFirst ? QStringList({"begin", "failed"}) : QStringList({"begin", "sent", "installed"}));
        QCOMPARE(kinds(secondLines), (QStringList{"begin", "sent", "installed"}));
        QCOMPARE(firstHistory.size(), firstLines.size() + (oneFolder ? secondLines.size() : 0));
        QCOMPARE(secondHistory.size(), secondLines.size() + (oneFolder ? firstLines.size() : 0));
        QCOMPARE(firstLines.first().value("sha256").toString().toLatin1(), sha256(firstImage).toHex());
        QCOMPARE(firstLines.first().value("size").toVariant().toLongLong(), qint64(firstImage.size()));
        QCOMPARE(firstLines.first().value("targetVersion").toInt(), 24);
        QCOMPARE(secondLines.first().value("sha256").toString().toLatin1(), sha256(secondImage).toHex());
        QCOMPARE(secondLines.first().value("size").toVariant().toLongLong(), qint64(secondImage.size()));
        QCOMPARE(secondLines.first().value("targetVersion").toInt(), 25);
        QCOMPARE(secondLines.first().value("unitType").toInt(), secondType);
        if (stopFirst)
            QCOMPARE(firstLines.last().value("reason").toString(), why.english());

        // Given back after both, or never asked for.
        QVERIFY(!first.sleepInhibitor()->isHeld() && !second.sleepInhibitor()->isHeld());
        if (lockElsewhere) {
            QVERIFY(loginManager.calls.isEmpty());
        } else {
            QCOMPARE(loginManager.calls.size(), 2);
            QTRY_VERIFY(loginManager.released(0) && loginManager.released(1));
        }
    }
};

QTEST_GUILESS_MAIN(TestUpdateRun)
#include "tst_updaterun.moc"
