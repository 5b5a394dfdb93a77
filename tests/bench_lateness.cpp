// How late the window's event loop gets in each phase of an update from a
// local file (the emulated unit, a history with a record of the unit's type
// so that Connect reads the stored image): Connect until Update Device is
// ready, Update Device until the request reached the unit, the transfer
// until the unit installs, and the end until its box. Prints one line:
//   connect <ms> update <ms> transfer <ms> end <ms>
// (the transfer and the end only with "whole"). Run it with the slowsync
// library preloaded for a disk that takes 2 s a sync.
//   bench_lateness BYTES [whole]

#include "emulatedhid.h"
#include "eventlooplateness.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "testappdir.h"
#include "unitcatalogue.h"
#include "unittransferside.h"
#include "updatehistory.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int bytes = arguments.value(1, QStringLiteral("1000000")).toInt();
    const bool whole = arguments.contains(QStringLiteral("whole"));

    TestAppDir dir;
    QByteArray image(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        image[i] = char((i * 7919) >> 3);
    {
        QFile file(dir.file(QStringLiteral("SUPER_MEGA_UPDATE.sb")));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
            return 2;
        QFile stored(dir.file(QStringLiteral("updater.sb")));
        if (!stored.open(QIODevice::WriteOnly) || stored.write(image) != image.size())
            return 2;
    }
    {
        // Another ZR8's update: Connect looks at the stored image for it.
        UpdateHistory history(dir.path());
        HistoryRecord record;
        record.unitType = ZR8;
        record.unitName = QStringLiteral("ZR8");
        record.serial = QStringLiteral("ANOTHER");
        record.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
        record.size = image.size();
        history.end(history.begin(record), HistoryOutcome::Installed);
    }

    EmulatedHid &bus = EmulatedHid::instance();
    bus.reset();
    const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
    auto unit = bus.plug(entry.productId, L"ZR8");
    unit->setSerialNumber(L"QLM1000");
    unit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, 23));
    auto side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
    side->setInstallReads(3);
    unit->addProtocol(side);

    MessageBoxWatcher boxes;
    qint64 connectMs = -1, updateMs = -1, transferMs = -1, endMs = -1;
    {
        MainWindow window;
        window.show();
        MainWindowProbe probe(window);
        QTest::qWait(200);

        {
            EventLoopLateness lateness;
            probe.ui().connect_button->click();
            if (!QTest::qWaitFor([&] { return probe.ui().updateDeviceButton->isEnabled(); }, 60000))
                return 3;
            connectMs = lateness.worstMs();
        }
        {
            EventLoopLateness lateness;
            probe.ui().updateDeviceButton->click();
            if (!QTest::qWaitFor([&] { return side->requestCount() > 0; }, 60000))
                return 4;
            QTest::qWait(50);
            updateMs = lateness.worstMs();
        }
        if (whole) {
            {
                EventLoopLateness lateness;
                if (!QTest::qWaitFor([&] { return side->lastPacketSeen(); }, 600000))
                    return 5;
                transferMs = lateness.worstMs();
            }
            {
                EventLoopLateness lateness;
                const int before = boxes.count();
                if (!boxes.waitForBoxes(before + 1, 60000))
                    return 6;
                endMs = lateness.worstMs();
            }
        }
    }
    std::printf("connect %lld update %lld transfer %lld end %lld\n", connectMs, updateMs, transferMs, endMs);
    bus.reset();
    return 0;
}
