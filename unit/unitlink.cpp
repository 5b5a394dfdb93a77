#include "unitlink.h"

#include "hidreport.h"
#include "transferworker.h"
#include "unitcatalogue.h"

#include <QThread>

#include <algorithm>
#include <atomic>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

namespace {

std::atomic<int> versionReadTimeoutOverride{0};

int versionReadTimeout()
{
    const int override = versionReadTimeoutOverride;
    return override > 0 ? override : UnitCatalogue::versionReadTimeoutMs;
}

// Opens a unit's node. errno is read straight after the call, before
// anything else can overwrite it: the hidraw backend leaves open()'s errno.
hid_device *openPath(const QByteArray &path, bool &accessDenied)
{
    hid_device *handle = hid_open_path(path.constData());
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
    const int read = hid_read_timeout(handle, report, sizeof report, versionReadTimeout());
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

QList<UnitPairing::Record> recordsOf(UnitType type, hid_device_info *list)
{
    QList<UnitPairing::Record> records;
    for (hid_device_info *info = list; info; info = info->next) {
        UnitPairing::Record record;
        record.type = type;
        record.path = QByteArray(info->path);
        record.product = UnitCatalogue::productText(info->product_string);
        record.serial = UnitCatalogue::productText(info->serial_number);
        records.append(record);
    }
    return records;
}

// Every type's records, in catalogue order.
QList<UnitPairing::Record> everyRecord()
{
    QList<UnitPairing::Record> records;
    for (int type = 0; type < UnitCatalogue::typeCount; ++type) {
        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(static_cast<UnitType>(type));
        hid_device_info *list = hid_enumerate(UnitCatalogue::vendorId, entry.productId);
        records += recordsOf(entry.type, list);
        hid_free_enumeration(list);
    }
    return records;
}

// The listing's entry for one of listAll's steps, as far as the records
// tell it: its version unread (-1) and each half taken as opened.
ListedUnit listedUnitOf(const UnitPairing::Step &step)
{
    ListedUnit unit;
    unit.type = step.units.at(0).type;
    unit.halves = step.units.size();
    unit.serialNumber = step.units.at(0).serial;
    unit.opened = true;
    for (const UnitPairing::Record &record : step.units)
        unit.paths.append(QString::fromLocal8Bit(record.path));
    return unit;
}
} // namespace

UnitLink::UnitLink(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<FoundUnit>();
    qRegisterMetaType<ListedUnit>();
    qRegisterMetaType<QList<ListedUnit>>();
    qRegisterMetaType<LogDownloader::Outcome>();
    qRegisterMetaType<UnitLink::Refusal>();
    logDownloader = new LogDownloader(nullptr);
    logDownloader->setParent(this);
    transferWorker = new TransferWorker(&unitBusy, this);
    connectTransferWorker();
    connectLogDownloader();
}

UnitLink::~UnitLink()
{
    // shutDown() has run on the unit thread; this only makes sure.
    waitForVersionRead();
    closeHandles();
}

void UnitLink::connectTransferWorker()
{
    TransferWorker *worker = transferWorker;
    connect(worker, &TransferWorker::requestWritten, this, &UnitLink::requestWritten);
    connect(worker, &TransferWorker::sendingStarted, this, &UnitLink::sendingStarted);
    connect(worker, &TransferWorker::sendingProgress, this, &UnitLink::sendingProgress);
    connect(worker, &TransferWorker::sendingBytes, this, &UnitLink::sendingBytes);
    connect(worker, &TransferWorker::installing, this, &UnitLink::installing);
    connect(worker, &TransferWorker::installProgress, this, &UnitLink::installProgress);
    connect(worker, &TransferWorker::updateFinished, this, &UnitLink::updateFinished);
    connect(worker, &TransferWorker::transferFailed, this, &UnitLink::transferFailed);
    connect(worker, &TransferWorker::linkLost, this, [this](bool timeLimit) {
        // The unit went away: its handles are of no more use. discover()
        // opens it again.
        closeUnit();
        emit linkLost(timeLimit);
    });
}

void UnitLink::connectLogDownloader()
{
    LogDownloader *log = logDownloader;
    connect(log, &LogDownloader::needwaitLogFileMd5, log, &LogDownloader::waitLogFileMd5);
    connect(log, &LogDownloader::needreadLogPart, log, &LogDownloader::readLogPart);
    connect(log, &LogDownloader::needresendMessage, log, &LogDownloader::resendMessage);
    // Each acknowledgement is written in an event of its own, so that a stop
    // raised meanwhile is seen between the part and its acknowledgement.
    connect(log, &LogDownloader::needdataCompleted, log, &LogDownloader::dataCompleted, Qt::QueuedConnection);
    connect(log, &LogDownloader::logDownloadProgress, this, &UnitLink::logDownloadProgress);
    connect(log, &LogDownloader::logDownloadFinished, this, [this] {
        unitBusy.release(UnitBusy::LogDownload);
        emit logDownloadFinished(logDownloader->outcome());
    });
}

void UnitLink::requestTransferStop()
{
    if (transferWorker)
        transferWorker->requestStop();
}

void UnitLink::setBytesReportIntervalForTesting(int ms)
{
    TransferWorker::setBytesReportInterval(ms);
}

void UnitLink::setVersionReadTimeoutForTesting(int ms)
{
    versionReadTimeoutOverride = ms;
}

void UnitLink::discover()
{
    // Every call ends in one report: a read under way brings its unitFound,
    // a unit already open is reported again.
    if (versionThread)
        return;
    if (device) {
        emit unitFound(found);
        return;
    }
    accessDenied = false;
    inUse = false;
    UnitPairing::Scan scan;
    for (int type = 0; type < UnitCatalogue::typeCount; ++type) {
        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(static_cast<UnitType>(type));
        // The type under scan: after a scan that found nothing, the last one.
        unitType = entry.type;
        headerOffset = entry.headerOffset;
        dataOffset = entry.dataOffset;
        hid_device_info *list = hid_enumerate(UnitCatalogue::vendorId, entry.productId);
        QList<UnitPairing::Record> records = recordsOf(entry.type, list);
        hid_free_enumeration(list);
        if (!onlyPaths.isEmpty()) {
            records.erase(std::remove_if(records.begin(), records.end(),
                                         [this](const UnitPairing::Record &record) {
                                             return !onlyPaths.contains(QString::fromLocal8Bit(record.path));
                                         }),
                          records.end());
        }

        const UnitPairing::Step step = UnitPairing::scanType(scan, entry.type, records);
        if (step.action == UnitPairing::Step::NextType)
            continue;
        if (openUnit(step)) {
            startVersionRead();
            return;
        }
        if (step.action == UnitPairing::Step::OpenPair)
            break;
    }
    if (inUse)
        emit unitInUse();
    else
        emit unitNotFound(accessDenied);
}

void UnitLink::discoverAt(const QStringList &paths)
{
    onlyPaths = paths;
    discover();
}

void UnitLink::listUnitsBeside(const QStringList &takenPaths)
{
    const QList<UnitPairing::Record> records = everyRecord();
    QList<ListedUnit> units;
    for (const UnitPairing::Step &step : UnitPairing::listAll(records)) {
        const ListedUnit unit = listedUnitOf(step);
        const bool taken = std::any_of(unit.paths.begin(), unit.paths.end(),
                                       [&takenPaths](const QString &path) { return takenPaths.contains(path); });
        if (!taken)
            units.append(unit);
    }
    emit unitsListed(units);
}

void UnitLink::listUnits()
{
    const QList<UnitPairing::Record> records = everyRecord();
    QList<ListedUnit> units;
    for (const UnitPairing::Step &step : UnitPairing::listAll(records)) {
        ListedUnit unit = listedUnitOf(step);
        std::optional<quint8> versions[2];
        for (int half = 0; half < step.units.size(); ++half) {
            const UnitPairing::Record &record = step.units.at(half);
            if (device && found.paths.contains(unit.paths.at(half))) {
                // Discovery's unit: its version is known, its handle busy.
                versions[half] = found.version >= 0 ? std::optional<quint8>(quint8(found.version)) : std::nullopt;
                continue;
            }
            bool denied = false;
            bool busy = false;
            NodeLock lock;
            hid_device *handle = openLocked(record.path, lock, denied, busy);
            if (!handle) {
                unit.opened = false;
                unit.accessDenied = unit.accessDenied || denied;
                unit.busy = unit.busy || busy;
                continue;
            }
            versions[half] = versionOf(readVersion(handle, UnitCatalogue::entry(record.type).versionByte));
            hid_close(handle);
        }
        const std::optional<quint8> version =
            unit.halves == 2 ? UnitCatalogue::pairVersion(versions[1], versions[0]) : versions[0];
        unit.version = unit.opened && version ? int(*version) : -1;
        units.append(unit);
    }
    emit unitsListed(units);
}

hid_device *UnitLink::openLocked(const QByteArray &path, NodeLock &lock, bool &accessDenied, bool &busy)
{
    if (lock.lock(path) == NodeLock::Result::Busy) {
        busy = true;
        return nullptr;
    }
    hid_device *handle = openPath(path, accessDenied);
    if (!handle)
        lock.release();
    return handle;
}

bool UnitLink::openUnit(const UnitPairing::Step &step)
{
    const UnitPairing::Record &first = step.units.at(0);
    device = openLocked(first.path, deviceLock, accessDenied, inUse);
    if (step.action == UnitPairing::Step::OpenPair) {
        // Both halves must open; a half left open on its own would keep a
        // later press from opening it where the HID layer opens exclusively.
        secondDevice = openLocked(step.units.at(1).path, secondDeviceLock, accessDenied, inUse);
        if (!device || !secondDevice) {
            closeHandles();
            return false;
        }
    } else if (!device) {
        return false;
    }

    deviceCount = step.units.size();
    found = FoundUnit();
    found.type = first.type;
    found.halves = deviceCount;
    for (const UnitPairing::Record &record : step.units)
        found.paths.append(QString::fromLocal8Bit(record.path));
    found.serialNumber = first.serial;
    return true;
}

void UnitLink::startVersionRead()
{
    // A unit sends its version report of its own accord, or never: the wait
    // (up to a second per half) runs on a short-lived thread of its own, so
    // that this thread still takes a halt, a stop or the shutdown meanwhile.
    // Nothing else uses the handles until unitFound: the log downloader has
    // no handle yet and a transfer needs a found unit.
    const int versionByte = UnitCatalogue::entry(unitType).versionByte;
    hid_device *const first = device;
    hid_device *const second = deviceCount == 2 ? secondDevice : nullptr;
    auto reads = std::make_shared<std::pair<VersionRead, VersionRead>>();
    versionThread = QThread::create([first, second, versionByte, reads] {
        reads->first = readVersion(first, versionByte);
        if (second)
            reads->second = readVersion(second, versionByte);
    });
    // finished() is emitted on the reading thread; with this object as the
    // context the continuation is queued to the unit thread.
    connect(versionThread, &QThread::finished, this, [this, second, reads] {
        if (!versionThread)
            return; // shut down meanwhile: the handles are closed
        waitForVersionRead();
        const std::optional<quint8> deviceVersion = versionOf(reads->first);
        const std::optional<quint8> secondDeviceVersion =
            second ? versionOf(reads->second) : std::optional<quint8>();
        // A pair is as new as its older half.
        const std::optional<quint8> version =
            second ? UnitCatalogue::pairVersion(secondDeviceVersion, deviceVersion) : deviceVersion;
        found.version = version ? int(*version) : -1;
        // A dual unit is not handed to the log downloader.
        if (!second)
            logDownloader->setDevice(device, unitType);
        emit unitFound(found);
    });
    versionThread->start();
}

void UnitLink::waitForVersionRead()
{
    if (!versionThread)
        return;
    versionThread->wait();
    delete versionThread;
    versionThread = nullptr;
}

template <typename Begin>
void UnitLink::startTransferWith(const Begin &begin)
{
    if (unitBusy.user() == UnitBusy::LogDownload) {
        emit transferRefused(Refusal::LogDownloadRuns);
        return;
    }
    // After a lost link the handles are closed until discover() opens the
    // unit again.
    if (!device || versionThread || !unitBusy.claim(UnitBusy::Transfer)) {
        emit transferRefused(Refusal::NoUnit);
        return;
    }
    TransferWorker::Unit unit;
    unit.device = device;
    unit.secondDevice = secondDevice;
    unit.deviceCount = deviceCount;
    unit.headerOffset = headerOffset;
    unit.dataOffset = dataOffset;
    begin(*transferWorker, unit);
}

void UnitLink::startTransfer(const QByteArray &image)
{
    startTransferWith([&image](TransferWorker &worker, const TransferWorker::Unit &unit) { worker.begin(unit, image); });
}

void UnitLink::startTransferFromFile(const QString &path)
{
    startTransferWith(
        [&path](TransferWorker &worker, const TransferWorker::Unit &unit) { worker.beginFromFile(unit, path); });
}

void UnitLink::startTransferOfImage(std::shared_ptr<BoundImage> image)
{
    startTransferWith([&image](TransferWorker &worker, const TransferWorker::Unit &unit) {
        worker.beginFromImage(unit, std::move(image));
    });
}

void UnitLink::haltTransfer()
{
    if (!transferWorker)
        return;
    transferWorker->requestStop();
    transferWorker->halt();
}

void UnitLink::startLogDownload()
{
    // One download a run: a second call claims nothing, or the unit would
    // stay claimed with no download to give it back.
    if (logDownloadBegun)
        return;
    // The transfer holds the unit: no download starts beside it.
    if (!unitBusy.claim(UnitBusy::LogDownload))
        return;
    logDownloadBegun = true;
    logDownloader->startDownload(1);
}

void UnitLink::stopLogDownload()
{
    // Only raises the downloader's flag and queues its end: the download
    // ends on the unit thread after the step it is in.
    if (!logDownloader)
        return;
    logDownloader->stopTransfer();
    logDownloader->dumpFile();
}

void UnitLink::closeUnit()
{
    // Only when nothing on this thread uses them: the worker has ended its
    // transfer, and the log download cannot hold the unit meanwhile.
    logDownloader->setDevice(nullptr, unitType);
    closeHandles();
}

void UnitLink::shutDown()
{
    // A version read still waiting for the unit ends within its time-out.
    waitForVersionRead();
    haltTransfer();
    logDownloader->setDevice(nullptr, unitType);
    delete transferWorker;
    transferWorker = nullptr;
    delete logDownloader;
    logDownloader = nullptr;
    closeHandles();
    // hidapi's own state goes last, on the thread of every other HID call.
    hid_exit();
}

void UnitLink::closeHandles()
{
    if (secondDevice) {
        hid_close(secondDevice);
        secondDevice = nullptr;
    }
    if (device) {
        hid_close(device);
        device = nullptr;
    }
    secondDeviceLock.release();
    deviceLock.release();
}
