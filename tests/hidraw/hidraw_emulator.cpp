// The hidraw unit emulator as Debian's hidapi sees it: enumeration records,
// opening, the first report, the hidraw ioctls and fstat() behind the
// handle's device info, the transfer statuses, and the faults on demand.
//
// Each test runs this same program under quilmo-hidraw-unit with "--probe":
// the probe makes the hidapi calls and prints what came back as key=value
// lines, which the test then checks.

#include <hidapi/hidapi.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#ifndef QUILMO_HIDRAW_UNIT
#error "QUILMO_HIDRAW_UNIT must name the unit emulator"
#endif
#ifndef QUILMO_HIDRAW_PACE_CONTROL
#error "QUILMO_HIDRAW_PACE_CONTROL must name the bare control loop"
#endif

namespace {

std::string narrow(const wchar_t *text)
{
    if (!text)
        return "(none)";
    std::string s;
    for (; *text; ++text)
        s += static_cast<char>(*text);
    return s;
}

int readStatus(hid_device *device, int statusByte, int timeoutMs)
{
    unsigned char report[64] = {};
    const int n = hid_read_timeout(device, report, sizeof report, timeoutMs);
    return n > 0 ? report[statusByte] : n;
}

// Prints what the unit looks like through hidapi, then exercises it.
//   --probe PRODUCT_ID VERSION_BYTE STATUS_BYTE WRITES
// WRITES plain reports are written after the first read; then, with a
// front-header layout, a transfer of an empty image: request, last packet,
// the statuses that follow.
int probe(int argc, char **argv)
{
    if (argc < 6)
        return 2;
    const unsigned short productId = static_cast<unsigned short>(std::stoul(argv[2], nullptr, 16));
    const int versionByte = std::atoi(argv[3]);
    const int statusByte = std::atoi(argv[4]);
    const int writes = std::atoi(argv[5]);

    hid_device_info *list = hid_enumerate(0x7A5C, 0);
    int records = 0;
    std::string path;
    for (hid_device_info *r = list; r; r = r->next) {
        std::printf("record%d=%s %04x %s %d %04x %d\n", records++, r->path, r->product_id,
                    narrow(r->product_string).c_str(), r->interface_number, r->usage_page, r->usage);
        if (r->product_id == productId && path.empty())
            path = r->path;
    }
    std::printf("records=%d\n", records);
    hid_free_enumeration(list);

    hid_device *device = path.empty() ? nullptr : hid_open_path(path.c_str());
    std::printf("opened=%d\n", device ? 1 : 0);
    if (!device)
        return 0;

    wchar_t product[64] = {};
    std::printf("handle_product=%s\n",
                hid_get_product_string(device, product, 64) == 0 ? narrow(product).c_str() : "(error)");
    unsigned char report[64] = {};
    const int first = hid_read_timeout(device, report, sizeof report, 1000);
    std::printf("first_read=%d\nversion=%d\n", first, first > 0 ? report[versionByte] : -1);

    for (int i = 1; i <= writes; ++i) {
        unsigned char out[65] = {};
        out[64] = static_cast<unsigned char>(i);
        std::printf("write%d=%d\n", i, hid_write(device, out, sizeof out));
    }
    if (writes > 0) {
        // A unit that goes away: reads fail from some point on.
        int result = 0;
        for (int i = 0; i < 40 && result >= 0; ++i)
            result = hid_read_timeout(device, report, sizeof report, 50);
        std::printf("read_after_writes=%d\n", result);
        hid_device_info *after = hid_enumerate(0x7A5C, productId);
        std::printf("listed_after_writes=%d\n", after ? 1 : 0);
        hid_free_enumeration(after);
        hid_close(device);
        return 0;
    }

    if (statusByte == 0) {
        const QByteArray md5 = QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5).toHex();
        unsigned char request[65] = {};
        request[1] = 0x80;
        std::memcpy(request + 2, md5.constData(), 32);
        hid_write(device, request, sizeof request);
        std::printf("ready=%02x\n", readStatus(device, statusByte, 100));
        unsigned char last[65] = {};
        last[1] = 0xD0;
        last[4] = 1;
        hid_write(device, last, sizeof last);
        // The statuses as they change, until one that ends a transfer (or
        // 5 s): ready reports still queued from before the last packet, and
        // reads that time out while the emulator catches up, are left out.
        std::string statuses;
        int previous = 0x90;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            const int status = readStatus(device, statusByte, 100);
            if (status <= 0 || status == previous)
                continue;
            char text[8];
            std::snprintf(text, sizeof text, "%s%02x", statuses.empty() ? "" : " ", status & 0xFF);
            statuses += text;
            previous = status;
            const int nibble = status >> 4;
            if (nibble == 0xF || nibble == 0xC || nibble == 0x7 || nibble == 0xA || nibble == 0xB)
                break;
        }
        std::printf("statuses=%s\n", statuses.c_str());
    }
    hid_close(device);
    return 0;
}

} // namespace

class HidrawEmulator : public QObject
{
    Q_OBJECT

private:
    // Runs the probe under the emulator; its key=value lines.
    QMap<QString, QString> run(const QStringList &unitOptions, const QString &productId, int versionByte,
                               int statusByte, int writes = 0)
    {
        QProcess emulator;
        emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments = unitOptions;
        arguments << QStringLiteral("--") << QCoreApplication::applicationFilePath() << QStringLiteral("--probe")
                  << productId << QString::number(versionByte) << QString::number(statusByte)
                  << QString::number(writes);
        emulator.start(QStringLiteral(QUILMO_HIDRAW_UNIT), arguments);
        QMap<QString, QString> values;
        if (!emulator.waitForFinished(20000) || emulator.exitCode() != 0)
            return values;
        for (const QByteArray &line : emulator.readAllStandardOutput().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return values;
    }

private slots:
    void singleUnit_data();
    void singleUnit();
    void dualUnitIsTwoDevices();
    void benchOfUnits_data();
    void benchOfUnits();
    void twoCollectionsListTheNodeTwice();
    void silentUnitSendsNoFirstReport();
    void unplugAfterReports();
    void transferStatuses_data();
    void transferStatuses();
};

void HidrawEmulator::singleUnit_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("productId");
    QTest::addColumn<int>("versionByte");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("handleProduct");
    QTest::addColumn<int>("version");

    QTest::newRow("ZR8") << QStringList{"--type", "ZR8"} << "0a21" << 63 << "/dev/hidraw0 0a21 ZR8 0 ff00 1"
                         << "ZR8" << 23;
    QTest::newRow("DRAVIK5Q version at byte 62")
        << QStringList{"--type", "DRAVIK5Q", "--version", "42"} << "0c41" << 62 << "/dev/hidraw0 0c41 DRAVIK 0 ff00 1"
        << "DRAVIK" << 42;
    QTest::newRow("product string of choice")
        << QStringList{"--type", "LUNO_XT", "--product", "ZR6"} << "0b31" << 63 << "/dev/hidraw0 0b31 ZR6 0 ff00 1"
        << "ZR6" << 23;
    QTest::newRow("no product string")
        << QStringList{"--type", "KOWA44", "--no-product"} << "0f71" << 63 << "/dev/hidraw0 0f71 (none) 0 ff00 1"
        << "" << 23;
}

void HidrawEmulator::singleUnit()
{
    QFETCH(QStringList, options);
    QFETCH(QString, productId);
    QFETCH(int, versionByte);
    QFETCH(QString, record);
    QFETCH(QString, handleProduct);
    QFETCH(int, version);

    const auto r = run(options, productId, versionByte, -1);
    QCOMPARE(r.value("records"), QStringLiteral("1"));
    QCOMPARE(r.value("record0"), record);
    QCOMPARE(r.value("opened"), QStringLiteral("1"));
    // The handle's device info comes through fstat() and /sys/dev/char.
    QCOMPARE(r.value("handle_product"), handleProduct);
    QCOMPARE(r.value("first_read"), QStringLiteral("64"));
    QCOMPARE(r.value("version").toInt(), version);
}

void HidrawEmulator::benchOfUnits_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("units");
    QTest::newRow("eight units") << QStringList{"--units", "8"} << 8;
    // Those not plugged in at the start are not there.
    QTest::newRow("three of eight plugged in") << QStringList{"--units", "8", "--plugged", "3"} << 3;
}

// A bench: each unit its own node and serial number, listed by hidapi, and
// each takes its own image while the others take theirs, all at once.
void HidrawEmulator::benchOfUnits()
{
    QFETCH(QStringList, options);
    QFETCH(int, units);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QByteArray image;
    for (int i = 0; i < 6000; ++i)
        image += char((i * 7 + i / 251) & 0xFF);
    QFile imageFile(work.filePath(QStringLiteral("image.sb")));
    QVERIFY(imageFile.open(QIODevice::WriteOnly) && imageFile.write(image) == image.size());
    imageFile.close();

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(QUILMO_HIDRAW_UNIT),
                   QStringList{"--type", "ZR8"} + options
                       + QStringList{"--record", work.path(), "--", QStringLiteral(QUILMO_HIDRAW_PACE_CONTROL), "--all",
                                     imageFile.fileName()});
    QVERIFY(emulator.waitForFinished(60000));
    QCOMPARE(emulator.exitCode(), 0);
    const QString listed = QString::fromUtf8(emulator.readAllStandardOutput());
    for (int k = 0; k < 8; ++k) {
        const QString node = QStringLiteral("/dev/hidraw%1").arg(k);
        const QString serial = QStringLiteral("QLM%1").arg(1000 + k);
        if (k >= units) {
            QVERIFY2(!listed.contains(node), qPrintable(listed));
            continue;
        }
        QVERIFY2(listed.contains(node + QLatin1Char(' ') + serial + QLatin1Char('\n')), qPrintable(listed));
        // The k-th listed took the image turned by k bytes; which node came
        // k-th is hidapi's order, so the node's image is matched to its turn.
        QFile received(work.filePath(QStringLiteral("hidraw%1.bin").arg(k)));
        QVERIFY(received.open(QIODevice::ReadOnly));
        const QByteArray bytes = received.readAll();
        bool ownImage = false;
        QString whereItDiffers;
        for (int turn = 0; turn < units && !ownImage; ++turn) {
            if (!listed.contains(QStringLiteral("unit%1=%2 ").arg(turn).arg(node)))
                continue;
            const QByteArray expected = image.mid(turn) + image.left(turn);
            ownImage = bytes == expected;
            int at = 0;
            while (at < bytes.size() && at < expected.size() && bytes.at(at) == expected.at(at))
                ++at;
            whereItDiffers = QStringLiteral("turn %1: %2 of %3 bytes, the first difference at byte %4")
                                 .arg(turn)
                                 .arg(bytes.size())
                                 .arg(expected.size())
                                 .arg(at);
        }
        QFile record(work.filePath(QStringLiteral("hidraw%1.txt").arg(k)));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray text = record.readAll();
        // What the unit saw, for a run that finds it wrong.
        QVERIFY2(ownImage, qPrintable(node + QStringLiteral(" (") + whereItDiffers + QStringLiteral(")\n")
                                      + QString::fromUtf8(text) + QStringLiteral("\n") + listed));
        QVERIFY2(text.contains("order_errors=0\n"), text.constData());
    }
}

void HidrawEmulator::dualUnitIsTwoDevices()
{
    const auto r = run({"--type", "HAZU31"}, "1182", 63, -1);
    QCOMPARE(r.value("records"), QStringLiteral("2"));
    QCOMPARE(r.value("record0"), QStringLiteral("/dev/hidraw0 1181 HAZU-31 L 0 ff00 1"));
    QCOMPARE(r.value("record1"), QStringLiteral("/dev/hidraw1 1182 HAZU-31 R 0 ff00 1"));
    QCOMPARE(r.value("handle_product"), QStringLiteral("HAZU-31 R"));
    QCOMPARE(r.value("version"), QStringLiteral("23"));
}

void HidrawEmulator::twoCollectionsListTheNodeTwice()
{
    const auto r = run({"--type", "ZR8", "--two-collections"}, "0a21", 63, -1);
    QCOMPARE(r.value("records"), QStringLiteral("2"));
    QCOMPARE(r.value("record0"), QStringLiteral("/dev/hidraw0 0a21 ZR8 0 ff00 1"));
    QCOMPARE(r.value("record1"), QStringLiteral("/dev/hidraw0 0a21 ZR8 0 ff00 2"));
}

void HidrawEmulator::silentUnitSendsNoFirstReport()
{
    const auto r = run({"--type", "ZR8", "--silent"}, "0a21", 63, -1);
    QCOMPARE(r.value("opened"), QStringLiteral("1"));
    QCOMPARE(r.value("first_read"), QStringLiteral("0"));
}

void HidrawEmulator::unplugAfterReports()
{
    const auto r = run({"--type", "ZR8", "--unplug-after", "2"}, "0a21", 63, -1, 2);
    QCOMPARE(r.value("write1"), QStringLiteral("65"));
    QCOMPARE(r.value("write2"), QStringLiteral("65"));
    QCOMPARE(r.value("read_after_writes"), QStringLiteral("-1"));
    QCOMPARE(r.value("listed_after_writes"), QStringLiteral("0"));
}

void HidrawEmulator::transferStatuses_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("statuses");

    QTest::newRow("installs") << QStringList{"--install-reads", "2"} << "90" << "e0 f0";
    QTest::newRow("wrong MD5") << QStringList{"--fault", "wrong-md5"} << "90" << "c0";
    QTest::newRow("install fails") << QStringList{"--fault", "install-fails", "--install-reads", "1"} << "90"
                                   << "e0 70";
    // A unit that reports an error instead of ready; the host sends nothing
    // more then, so what follows is not looked at.
    QTest::newRow("transfer timeout") << QStringList{"--fault", "timeout"} << "a0" << QString();
    QTest::newRow("packets skipped") << QStringList{"--fault", "skipped"} << "b0" << QString();
}

void HidrawEmulator::transferStatuses()
{
    QFETCH(QStringList, options);
    QFETCH(QString, ready);
    QFETCH(QString, statuses);

    const auto r = run(QStringList{"--type", "ZR8"} + options, "0a21", 63, 0);
    QCOMPARE(r.value("ready"), ready);
    if (!statuses.isNull())
        QCOMPARE(r.value("statuses"), statuses);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argc, argv);
    QCoreApplication application(argc, argv);
    HidrawEmulator test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidraw_emulator.moc"
