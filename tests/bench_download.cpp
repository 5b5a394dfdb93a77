// Downloads the largest firmware image the limit allows (15,000,000 bytes)
// from a loopback server, by the update checker and by curl, side by side,
// and prints both times and their ratio. The server runs on a thread of its
// own, so that it serves both clients alike.
//
// Usage: bench_download [rounds]   (exit status 1 when the checker's median is
// over 1.2 times curl's with its file then synced, "curl -o f && sync f", as
// the checker syncs the image before it puts it in place)
//
// It also times the MD5 and SHA-256 of the same image in memory, by the
// store's hasher (libcrypto's EVP) and by QCryptographicHash.

#include "emulatedhid.h"
#include "imagehasher.h"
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
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "median ms (min-max)"
void printFigure(const char *label, const std::vector<double> &values, const char *tail = "")
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("%-52s %.1f ms (%.1f-%.1f)%s\n", label, median(values), *low, *high, tail);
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

// The MD5 and the SHA-256 of the image in the store's pieces (64 KiB), in
// milliseconds: by the store's hasher, or by Qt's.
double hashWithEvp(const QByteArray &image)
{
    QElapsedTimer clock;
    clock.start();
    ImageHasher hasher;
    for (int at = 0; at < image.size(); at += 64 * 1024)
        hasher.add(image.constData() + at, std::min(64 * 1024, int(image.size()) - at));
    if (hasher.md5().isEmpty() || hasher.sha256().isEmpty())
        std::exit(2);
    return clock.nsecsElapsed() / 1e6;
}

double hashWithQt(const QByteArray &image)
{
    QElapsedTimer clock;
    clock.start();
    QCryptographicHash md5(QCryptographicHash::Md5);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    for (int at = 0; at < image.size(); at += 64 * 1024) {
        const int length = std::min(64 * 1024, int(image.size()) - at);
        md5.addData(image.constData() + at, length);
        sha256.addData(image.constData() + at, length);
    }
    if (md5.result().isEmpty() || sha256.result().isEmpty())
        std::exit(2);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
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

    std::vector<double> ours, theirs, theirsSynced, evp, qt;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(checkerDownload(address, dir));
        const double curlMs = curlDownload(address, dir);
        theirs.push_back(curlMs);
        theirsSynced.push_back(curlMs + syncCurlFile(dir));
        evp.push_back(hashWithEvp(image));
        qt.push_back(hashWithQt(image));
    }

    const double ratio = median(ours) / median(theirsSynced);
    std::printf("image: %d bytes, %d rounds, median (min-max)\n", imageSize, rounds);
    printFigure("checker (request to updater.sb stored and synced):", ours);
    printFigure("curl (time_total, to a file):", theirs);
    printFigure("curl, then its file synced to disk:", theirsSynced);
    printFigure("MD5 and SHA-256 in memory, libcrypto EVP:", evp);
    printFigure("MD5 and SHA-256 in memory, QCryptographicHash:", qt);
    std::printf("ratio to curl with sync: %.2f (limit 1.20)\n", ratio);

    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return ratio <= 1.2 ? 0 : 1;
}
