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

#include <cerrno>

namespace {

// Added to the not-found box when a unit was there but its node could not be
// opened: without the udev rule only root may open a hidraw node.
const char *const accessDeniedLine =
    "The unit was found, but access was denied. To allow it: "
    "sudo cp packaging/70-quilmo-units.rules /etc/udev/rules.d/ and reconnect the unit.";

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

// The first report the unit sends of its own accord carries its firmware
// version; a time-out or a read error leaves the version unknown.
bool readVersion(hid_device *handle, int versionByte, quint8 &version)
{
    unsigned char report[HidReport::inputSize] = {};
    const int read = hid_read_timeout(handle, report, sizeof report, UnitCatalogue::versionReadTimeoutMs);
    if (read <= 0) {
        qErrnoWarning("Can't read current version\n");
        return false;
    }
    version = report[versionByte];
    return true;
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

        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(unitType);
        if (readVersion(device, entry.versionByte, unitVersion))
            tellChecker(updateChecker, unitVersion);
        QMessageBox::information(this, tr("Info"), tr(entry.message));
        logDownloader->setDevice(device, unitType);
        updateChecker->setUnitType(unitType);
        updateChecker->checkUpdate();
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

    // Both halves report their version at the same place. The pair is as
    // new as its older half: that version is shown and compared.
    const int versionByte = UnitCatalogue::entry(unitType).versionByte;
    quint8 version = 0;
    std::optional<quint8> deviceVersion;
    std::optional<quint8> secondDeviceVersion;
    if (readVersion(device, versionByte, version))
        deviceVersion = version;
    if (readVersion(secondDevice, versionByte, version))
        secondDeviceVersion = version;
    if (const auto pair = UnitCatalogue::pairVersion(secondDeviceVersion, deviceVersion)) {
        unitVersion = *pair;
        tellChecker(updateChecker, unitVersion);
    }

    QMessageBox::information(this, tr("Info"), tr(UnitCatalogue::pairMessage(unitType)));
    updateChecker->setUnitType(unitType);
    updateChecker->checkUpdate();
}
