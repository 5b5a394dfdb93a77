// hidraw-pace-control [--all] IMAGE: the reference for the transfer's pace
// through Debian's hidapi. Run under quilmo-hidraw-unit --type ZR8 as the
// updater is: it finds the ZR8 as the updater does (enumeration by vendor
// and product ID), opens it and sends IMAGE with the bare control loop (the
// updater's tick source, one report per tick) through the same hidraw
// emulator, whose record then holds the pace. Exit status 0 when every
// packet went out.
//
// --all: every ZR8 listed, each on a thread of its own and all at once (the
// reference of a bench of units); the unit listed k-th (from 0) is sent
// IMAGE rotated left by k bytes, so that each takes an image of its own.
// Prints "unitK=PATH SERIAL" for each.

#include "controlloop.h"
#include "transferreports.h"
#include "unitcatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
struct Unit {
    std::string path;
    std::string serial;
    hid_device *handle = nullptr;
    std::unique_ptr<QThread> thread;
    std::unique_ptr<ControlLoop> loop;
};

std::string narrow(const wchar_t *text)
{
    std::string s;
    for (; text && *text; ++text)
        s += static_cast<char>(*text);
    return s;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const bool all = argc == 3 && std::strcmp(argv[1], "--all") == 0;
    if (argc != 2 && !all) {
        std::fputs("usage: hidraw-pace-control [--all] IMAGE\n", stderr);
        return 2;
    }
    const char *imageName = argv[argc - 1];
    QFile file(QString::fromLocal8Bit(imageName));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "hidraw-pace-control: can't read %s\n", imageName);
        return 2;
    }
    const QByteArray image = file.readAll();

    const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
    hid_device_info *list = hid_enumerate(UnitCatalogue::vendorId, entry.productId);
    std::vector<Unit> units;
    for (hid_device_info *info = list; info; info = info->next) {
        Unit unit;
        unit.path = info->path;
        unit.serial = narrow(info->serial_number);
        units.push_back(std::move(unit));
        if (!all)
            break;
    }
    hid_free_enumeration(list);
    for (Unit &unit : units)
        unit.handle = hid_open_path(unit.path.c_str());
    if (units.empty()) {
        std::fputs("hidraw-pace-control: no ZR8 to open\n", stderr);
        return 1;
    }

    for (std::size_t k = 0; k < units.size(); ++k) {
        Unit &unit = units[k];
        if (all)
            std::printf("unit%zu=%s %s\n", k, unit.path.c_str(), unit.serial.c_str());
        if (!unit.handle)
            continue;
        const int turn = int(k % std::size_t(qMax(1, image.size())));
        unit.thread = std::make_unique<QThread>();
        unit.loop = std::make_unique<ControlLoop>(unit.handle, image.mid(turn) + image.left(turn), entry.headerOffset,
                                                  entry.dataOffset);
        unit.loop->moveToThread(unit.thread.get());
        ControlLoop *loop = unit.loop.get();
        QObject::connect(unit.thread.get(), &QThread::started, loop, [loop] { loop->start(); });
    }
    std::fflush(stdout);
    for (Unit &unit : units)
        if (unit.thread)
            unit.thread->start();
    bool allDone = true;
    for (Unit &unit : units) {
        const bool ended = unit.thread && unit.thread->wait(300000);
        allDone = allDone && ended && unit.loop->done;
    }
    // The unit has the last packet once it reports what comes after one (it
    // installs, or refuses the image): closed before, the emulator could
    // still be reading it. Its first report and its ready statuses, still
    // queued from before the transfer, say nothing of that.
    const auto afterTransfer = [](int status) {
        using namespace TransferReports;
        return status == statusApplying || status == statusFinished || status == statusWrongMd5
               || status == statusTimeout || status == statusPacketsSkipped || status == statusUpdateFailed;
    };
    for (Unit &unit : units) {
        if (!unit.handle)
            continue;
        QElapsedTimer waited;
        waited.start();
        unsigned char report[64] = {};
        while (waited.elapsed() < 5000) {
            if (hid_read_timeout(unit.handle, report, sizeof report, 100) > 0
                && afterTransfer(TransferReports::statusNibble(report, entry.headerOffset)))
                break;
        }
        hid_close(unit.handle);
    }
    hid_exit();
    return allDone ? 0 : 1;
}
