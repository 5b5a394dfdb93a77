// Discovery: finding, opening and identifying the connected unit.

#include "mainwindow.h"

#include "logdownloader.h"
#include "ui_mainwindow.h"
#include "hidreport.h"
#include "unitcatalogue.h"
#include "updatechecker.h"

#include <QByteArray>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Added to the not-found box when a unit was there but its node could not be
// opened: without the udev rule only root may open a hidraw node.
const char *const accessDeniedLine = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The unit was found, but access was denied. To allow it: "
    "sudo cp packaging/70-quilmo-units.rules /etc/udev/rules.d/ and reconnect the unit.");

// Opens a unit's node. errno is read straight after the call, before
// anything else can overwrite it: the hidraw backend leaves open()'s errno.
hid_device *openUnit(const char *path, bool &accessDenied)
{
    hid_device *handle = hid_open_path(path);
    const int error = errno;
    if (!handle && (error == EACCES || error == EPERM))
        accessDenied = true;
    return handle;
}

// What one wait for the version report gave: the version, or why there is
// none (errno of a failed read, ETIMEDOUT when no report came in time).
struct VersionRead {
    std::optional<quint8> version;
    int error = 0;
};

// The first report the unit sends of its own accord carries its firmware
// version. Runs on the reading thread; no diagnostics from here.
VersionRead readVersion(hid_device *handle, int versionByte)
{
    VersionRead result;
    unsigned char report[HidReport::inputSize] = {};
    const int read = hid_read_timeout(handle, report, sizeof report, UnitCatalogue::versionReadTimeoutMs);
    if (read > 0)
        result.version = report[versionByte];
    else
        result.error = read == 0 ? ETIMEDOUT : errno;
    return result;
}

// The version a read gave, with the diagnostic of a read that gave none.
std::optional<quint8> versionOf(const VersionRead &read)
{
    if (!read.version)
        qErrnoWarning(read.error, "Can't read current version\n");
    return read.version;
}

// The checker compares the version as text; it keeps the byte as well.
void tellChecker(UpdateChecker *checker, quint8 version)
{
    checker->setCurVersion(static_cast<unsigned char>(version));
    checker->setCurVersion(QString::number(version));
}

} // namespace

void MainWindow::connectSlot()
{
    deviceCount = 1;
    firstHalfFound = false;
    firstHalfInfo = nullptr;
    accessDenied = false;
    int result = 0;
    // hidraw lists a device once per top-level collection of its report
    // descriptor, each record under the device's path: a path already taken
    // in this scan is the same device again, never the other half of a pair.
    QSet<QByteArray> seenPaths;

    for (int type = 0; type < UnitCatalogue::typeCount; ++type) {
        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(static_cast<UnitType>(type));
        unitType = entry.type;
        headerOffset = entry.headerOffset;
        dataOffset = entry.dataOffset;

        hid_device_info *list = hid_enumerate(UnitCatalogue::vendorId, entry.productId);
        hid_device_info *candidate = nullptr;
        bool pairComplete = false;
        for (hid_device_info *record = list; record; record = record->next) {
            if (!UnitCatalogue::isWhitelisted(record->product_string))
                continue;
            const QByteArray path(record->path);
            if (seenPaths.contains(path))
                continue;
            seenPaths.insert(path);
            if (!UnitCatalogue::isDualHalf(type)) {
                candidate = record;
                break;
            }
            if (!firstHalfFound) {
                // Hold the first half of a dual unit. Its record is copied: the
                // list it belongs to is freed before its partner turns up.
                firstHalfPath = QByteArray(record->path);
                firstHalfRecord = *record;
                firstHalfRecord.path = firstHalfPath.data();
                firstHalfRecord.next = nullptr;
                firstHalfRecord.product_string = nullptr;
                firstHalfRecord.serial_number = nullptr;
                firstHalfRecord.manufacturer_string = nullptr;
                firstHalfInfo = &firstHalfRecord;
                firstHalfFound = true;
                continue;
            }
            deviceCount = 2;
            candidate = record;
            pairComplete = true;
            break;
        }

        if (pairComplete) {
            findDevice(candidate, result);
            firstHalfFound = false;
            hid_free_enumeration(list);
            break;
        }
        if (!firstHalfFound) {
            findDevice(candidate, result);
            hid_free_enumeration(list);
            if (result == 0)
                return;
            continue;
        }
        // A first half is held and its partner has not been seen yet: no
        // other unit is opened meanwhile.
        hid_free_enumeration(list);
    }

    if (result != 0) {
        QString text = tr("Device is not found.\nPlease connect.");
        if (accessDenied)
            text += QLatin1Char('\n') + tr(accessDeniedLine);
        QMessageBox::critical(this, tr("Error"), text);
    }
}

void MainWindow::findDevice(hid_device_info *info, int &result)
{
    if (deviceCount != 2) {
        if (!info) {
            result = 1;
            return;
        }
        device = openUnit(info->path, accessDenied);
        if (!device) {
            result = 1;
            return;
        }
        ui->connect_button->setEnabled(false);
        result = 0;
        startVersionRead();
        return;
    }

    // A dual unit: the half found second becomes device, the first one
    // secondDevice. Both must open; a half left open on its own would keep
    // a later press from opening it where the HID layer opens exclusively.
    device = openUnit(info->path, accessDenied);
    secondDevice = openUnit(firstHalfInfo->path, accessDenied);
    if (!device || !secondDevice) {
        if (device)
            hid_close(device);
        if (secondDevice)
            hid_close(secondDevice);
        device = nullptr;
        secondDevice = nullptr;
        result = 1;
        return;
    }
    ui->connect_button->setEnabled(false);
    result = 0;
    startVersionRead();
}

void MainWindow::startVersionRead()
{
    // A unit sends its version report of its own accord, or never: waiting
    // for it (up to a second, per half) must not stop the window, so the
    // reads run on a short-lived thread of their own and the press goes on in
    // announceUnit() once they are back. Nothing else uses the handles until
    // then: Connect is disabled and the log downloader has no handle yet.
    const int versionByte = UnitCatalogue::entry(unitType).versionByte;
    hid_device *const first = device;
    hid_device *const second = deviceCount == 2 ? secondDevice : nullptr;
    auto reads = std::make_shared<std::pair<VersionRead, VersionRead>>();
    versionThread = QThread::create([first, second, versionByte, reads] {
        reads->first = readVersion(first, versionByte);
        if (second)
            reads->second = readVersion(second, versionByte);
    });
    // finished() is emitted on the reading thread; with the window as the
    // context the continuation is queued to the GUI thread.
    connect(versionThread, &QThread::finished, this, [this, second, reads] {
        if (!versionThread)
            return; // shut down meanwhile: the handles are closed
        waitForVersionRead();
        const std::optional<quint8> deviceVersion = versionOf(reads->first);
        const std::optional<quint8> secondDeviceVersion =
            second ? versionOf(reads->second) : std::optional<quint8>();
        announceUnit(deviceVersion, secondDeviceVersion);
    });
    versionThread->start();
}

void MainWindow::waitForVersionRead()
{
    if (!versionThread)
        return;
    versionThread->wait();
    delete versionThread;
    versionThread = nullptr;
}

void MainWindow::announceUnit(std::optional<quint8> deviceVersion, std::optional<quint8> secondDeviceVersion)
{
    // A pair is as new as its older half: that version is shown and compared.
    const std::optional<quint8> version =
        deviceCount == 2 ? UnitCatalogue::pairVersion(secondDeviceVersion, deviceVersion) : deviceVersion;
    if (version) {
        unitVersion = *version;
        tellChecker(updateChecker, unitVersion);
    }

    if (deviceCount != 2) {
        QMessageBox::information(this, tr("Info"), tr(UnitCatalogue::entry(unitType).message));
        logDownloader->setDevice(device, unitType);
    } else {
        // A dual unit is not handed to the log downloader.
        QMessageBox::information(this, tr("Info"), tr(UnitCatalogue::pairMessage(unitType)));
    }
    updateChecker->setUnitType(unitType);
    updateChecker->checkUpdate();
}
