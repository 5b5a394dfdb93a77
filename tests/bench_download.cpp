// Downloads the largest firmware image the limit allows (15,000,000 bytes)
// from a loopback server, by the update checker and by curl, side by side,
// and prints both times and their ratio. The server runs on a thread of its
// own, so that it serves both clients alike.
//
// Usage: bench_download [rounds]   (exit status 1 when the ratio to curl with
// its file synced and hashed, as the checker syncs the image and takes its
// MD5 and SHA-256 as it comes, is over 1.5)

#include "emulatedhid.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "updatecheckerprobe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int imageSize = 15000000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the request to the image stored as updater.sb.
double checkerDownload(const QString &address, const TestAppDir &dir)
{
    UpdateChecker checker;
    UpdateCheckerProbe(checker).firmwareUrl() = address;
    QEventLoop loop;
    bool stored = false;
    QObject::connect(&checker, &UpdateChecker::newUpdateFileDownloaded, [&] {
        stored = true;
        loop.quit();
    });
    QObject::connect(&checker, &UpdateChecker::youHaveProblem, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    checker.onNeedDownloadNewFirmware();
    loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!stored || QFile(dir.file("updater.sb")).size() != imageSize) {
        std::fprintf(stderr, "the checker did not store the image\n");
        std::exit(2);
    }
    return ms;
}

// curl's own total transfer time in milliseconds, saving into the same folder.
double curlDownload(const QString &address, const TestAppDir &dir)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), dir.file("curl.sb"),
                QStringLiteral("-w"), QStringLiteral("%{time_total}"), address});
    QEventLoop loop;
    QObject::connect(&curl, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&curl, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    loop.exec();
    bool ok = false;
    const double seconds = curl.readAllStandardOutput().trimmed().toDouble(&ok);
    if (curl.exitCode() != 0 || !ok || QFile(dir.file("curl.sb")).size() != imageSize) {
        std::fprintf(stderr, "curl did not fetch the image\n");
        std::exit(2);
    }
    return seconds * 1000.0;
}

// What it takes to put curl's file on disk as the checker puts its image
// (it syncs before the backup is replaced), in milliseconds.
double syncCurlFile(const TestAppDir &dir)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(dir.file("curl.sb"));
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0) {
        std::fprintf(stderr, "curl's file could not be synced\n");
        std::exit(2);
    }
    return clock.nsecsElapsed() / 1e6;
}

// What it takes to compute the MD5 and the SHA-256 of curl's file with the
// hash functions the checker uses, in the pieces it stores, in milliseconds.
double hashCurlFile(const TestAppDir &dir)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(dir.file("curl.sb"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "curl's file could not be read\n");
        std::exit(2);
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray piece = file.read(64 * 1024);
        md5.addData(piece);
        sha256.addData(piece);
    }
    if (md5.result().isEmpty() || sha256.result().isEmpty())
        std::exit(2);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    EmulatedHid::instance().reset(); // the library's HID calls go to the empty emulated bus

    TestAppDir dir;
    QByteArray image(imageSize, '\0');
    for (int i = 0; i < imageSize; ++i)
        image[i] = char(i * 31 + (i >> 13));

    QThread serverThread;
    serverThread.start();
    auto *server = new TestHttpServer;
    server->moveToThread(&serverThread);
    bool listening = false;
    QMetaObject::invokeMethod(
        server,
        [&] {
            server->serve("/fw/image.sb", TestHttpServer::ok(image));
            listening = server->listen();
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "no loopback port\n");
        return 2;
    }
    const QString address = server->address(QStringLiteral("/fw/image.sb"));

    std::vector<double> ours, theirs, theirsSynced, theirsHashed;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(checkerDownload(address, dir));
        const double curlMs = curlDownload(address, dir);
        theirs.push_back(curlMs);
        const double syncedMs = curlMs + syncCurlFile(dir);
        theirsSynced.push_back(syncedMs);
        theirsHashed.push_back(syncedMs + hashCurlFile(dir));
    }

    const double checkerMs = median(ours);
    const double curlMs = median(theirs);
    const double curlSyncedMs = median(theirsSynced);
    const double curlHashedMs = median(theirsHashed);
    const double ratio = checkerMs / curlHashedMs;
    std::printf("image: %d bytes, %d rounds, medians\n", imageSize, rounds);
    std::printf("checker (request to updater.sb stored and synced): %.1f ms\n", checkerMs);
    std::printf("curl (time_total, to a file):                     %.1f ms (ratio %.2f)\n", curlMs,
                checkerMs / curlMs);
    std::printf("curl, then its file synced to disk:               %.1f ms\n", curlSyncedMs);
    std::printf("curl, synced, then its MD5 and SHA-256 taken:     %.1f ms\n", curlHashedMs);
    std::printf("ratio to curl with sync and digests: %.2f (limit 1.50)\n", ratio);

    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return ratio <= 1.5 ? 0 : 1;
}
