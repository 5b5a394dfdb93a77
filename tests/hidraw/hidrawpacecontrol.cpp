// hidraw-pace-control IMAGE: the reference for the transfer's pace through
// Debian's hidapi. Run under quilmo-hidraw-unit --type ZR8 as the updater is:
// it finds the ZR8 as the updater does (enumeration by vendor and product
// ID), opens it and sends IMAGE with the bare control loop (the updater's
// tick source, one report per tick) through the same hidraw emulator, whose
// record then holds the pace. Exit status 0 when every packet went out.

#include "controlloop.h"
#include "unitcatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: hidraw-pace-control IMAGE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "hidraw-pace-control: can't read %s\n", argv[1]);
        return 2;
    }
    const QByteArray image = file.readAll();

    const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
    hid_device_info *list = hid_enumerate(UnitCatalogue::vendorId, entry.productId);
    hid_device *handle = list ? hid_open_path(list->path) : nullptr;
    hid_free_enumeration(list);
    if (!handle) {
        std::fputs("hidraw-pace-control: no ZR8 to open\n", stderr);
        return 1;
    }

    QThread thread;
    ControlLoop loop(handle, image, entry.headerOffset, entry.dataOffset);
    loop.moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, &loop, [&loop] { loop.start(); });
    thread.start();
    const bool ended = thread.wait(300000);
    hid_close(handle);
    hid_exit();
    return ended && loop.done ? 0 : 1;
}
