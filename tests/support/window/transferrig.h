#ifndef TRANSFERRIG_H
#define TRANSFERRIG_H

#include "emulatedhid.h"
#include "mainwindowprobe.h"
#include "testappdir.h"
#include "unitcatalogue.h"
#include "unittransferside.h"

#include <QFile>
#include <QPushButton>

#include <memory>
#include <vector>

// A window connected to an emulated unit of one type, as discovery leaves it:
// the handle(s) open, the type and the report offsets set. A dual type (a
// RIGHT half, 13 or 15) brings its LEFT partner as secondDevice. Each half
// carries the unit's side of the transfer.
class TransferRig
{
public:
    struct Half {
        std::shared_ptr<EmulatedUnit> unit;
        std::shared_ptr<UnitTransferSide> side;
    };

    explicit TransferRig(UnitType type)
    {
        EmulatedHid::instance().reset();
        window = std::make_unique<MainWindow>();
        probe = std::make_unique<MainWindowProbe>(*window);
        // Shown as in the product: a closing box that is the last visible
        // window would make Qt post a quit of its own, which outlives the
        // event loop the test runs the quitting path in.
        window->show();

        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(type);
        probe->unitType() = type;
        probe->headerOffset() = entry.headerOffset;
        probe->dataOffset() = entry.dataOffset;

        halves.push_back(plug(entry));
        probe->device() = hid_open_path(halves[0].unit->path().c_str());
        if (UnitCatalogue::isDualHalf(type)) {
            halves.push_back(plug(UnitCatalogue::entry(UnitType(type - 1))));
            probe->secondDevice() = hid_open_path(halves[1].unit->path().c_str());
            probe->deviceCount() = 2;
        }
        // Connected: discovery leaves Connect disabled, and the run knows
        // the unit. Its serial number is the rig's own, so that a Connect
        // later (discovery's unit) does not take the rig's records for its
        // own.
        probe->ui().connect_button->setEnabled(false);
        FoundUnit found;
        found.serialNumber = QStringLiteral("transfer-rig");
        found.type = type;
        found.halves = halfCount();
        for (const Half &half : halves)
            found.paths.append(QString::fromStdString(half.unit->path()));
        probe->updateRun()->setUnit(found);
    }

    ~TransferRig()
    {
        probe.reset();
        window.reset();
        EmulatedHid::instance().reset();
    }

    bool writeImage(const QByteArray &image)
    {
        QFile file(dir.file(QStringLiteral("updater.sb")));
        return file.open(QIODevice::WriteOnly) && file.write(image) == image.size();
    }

    // Bytes that differ from packet to packet, so a misplaced packet shows.
    static QByteArray image(int size)
    {
        QByteArray bytes(size, '\0');
        quint32 state = 0x2545F491u;
        for (int i = 0; i < size; ++i) {
            state = state * 1664525u + 1013904223u;
            bytes[i] = char(state >> 24);
        }
        return bytes;
    }

    EmulatedUnit &unit(int half = 0) { return *halves.at(std::size_t(half)).unit; }
    UnitTransferSide &side(int half = 0) { return *halves.at(std::size_t(half)).side; }
    int halfCount() const { return int(halves.size()); }

    TestAppDir dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;
    std::vector<Half> halves; // [0] is device, [1] secondDevice

private:
    static Half plug(const UnitCatalogue::Entry &entry)
    {
        Half half;
        half.unit = EmulatedHid::instance().plug(entry.productId, L"ZR8");
        half.side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
        half.unit->addProtocol(half.side);
        return half;
    }
};

#endif // TRANSFERRIG_H
