// The update run over the core alone, against an emulated unit: each way a
// transfer ends, with the history's lines and the reason codes; the image
// held from its check to its last packet, whatever happens to its file;
// no record, no transfer.

#include "boundimage.h"
#include "emulatedhid.h"
#include "historyformat.h"
#include "scratchmount.h"
#include "sleepinhibitor.h"
#include "testappdir.h"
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
#include <QSaveFile>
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QList<QJsonObject> historyLines(const QString &path)
{
    QList<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

QStringList kinds(const QList<QJsonObject> &lines)
{
    QStringList seen;
    for (const QJsonObject &line : lines)
        seen << (line.value("kind").toString() == QLatin1String("end") ? line.value("outcome").toString()
                                                                        : line.value("kind").toString());
    return seen;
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
        run->send(BoundImage::open(path), 24, expectedDigestRight ? sha256(image) : sha256("another image"));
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
        std::shared_ptr<BoundImage> held = BoundImage::open(path);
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
        run->send(BoundImage::open(path), 24, sha256(image));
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
        run->send(BoundImage::open(path), std::nullopt, QByteArray());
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
};

QTEST_GUILESS_MAIN(TestUpdateRun)
#include "tst_updaterun.moc"
