// The window's event-loop lateness while the checker downloads and stores
// a 15,000,000-byte image, with a normal disk and with the image's sync
// slowed to 2 s, beside a quiet window's lateness over the same time. The
// server runs on a thread of its own.
//
// Usage: bench_store [rounds]   (QT_QPA_PLATFORM=offscreen is enough)

#include "emulatedhid.h"
#include "eventlooplateness.h"
#include "firmwarestore.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "updatecheckerprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The stored file must have exactly this size, so a cut-off download ends the benchmark instead of
// giving a figure.
constexpr int imageSize = 15000000;

struct Store {
    qint64 worstMs;
    qint64 elapsedMs;
};

// Runs one download with a checker of its own and returns the worst lateness and the time taken.
// Either signal ends the loop; only the stored flag tells success from a reported problem, and a
// failure exits with 2 because its timing would mean nothing.
Store store(const QString &address, const TestAppDir &dir)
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
    EventLoopLateness lateness;
    checker.onNeedDownloadNewFirmware();
    loop.exec();
    // Both figures are read before the file is looked at, so that check is not part of the
    // measurement.
    const Store result{lateness.worstMs(), clock.elapsed()};
    if (!stored || QFile(dir.file("updater.sb")).size() != imageSize) {
        std::fprintf(stderr, "the checker did not store the image\n");
        std::exit(2);
    }
    return result;
}

// The baseline: an event loop with no download to handle, run for as long as the download took.
qint64 quiet(qint64 ms)
{
    EventLoopLateness lateness;
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    loop.exec();
    return lateness.worstMs();
}

// Takes a copy, which it sorts. With an even count the median is the upper of the middle two: of 4
// values, index 2. The list must not be empty.
void report(const char *name, std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%-44s median %lld ms, spread %lld-%lld ms\n", name, static_cast<long long>(values[values.size() / 2]),
                static_cast<long long>(values.front()), static_cast<long long>(values.back()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Text that is no number gives 0, raised to 1, so report() has at least one value.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    EmulatedHid::instance().reset();
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("storing")));
    window.show();

    TestAppDir dir;
    QByteArray image(imageSize, '\0');
    for (int i = 0; i < imageSize; ++i)
        image[i] = char(i * 31 + (i >> 13));
    QThread serverThread;
    serverThread.start();
    auto *server = new TestHttpServer;
    server->moveToThread(&serverThread);
    bool listening = false;
    // Runs on the server's thread, where its sockets must live. The call blocks until the lambda
    // is done, so the references stay valid and listening is set before it is read.
    QMetaObject::invokeMethod(
        server,
        [&] {
            server->serve("/fw/image.sb", TestHttpServer::ok(image));
            listening = server->listen();
        },
        Qt::BlockingQueuedConnection);
    if (!listening)
        return 2;
    const QString address = server->address(QStringLiteral("/fw/image.sb"));

    std::vector<qint64> quietNormal, normal, quietSlow, slow;
    for (int round = 0; round < rounds; ++round) {
        // Clears the delay that the previous round's slow half left in place.
        FirmwareStore::setSyncHookForTesting(nullptr);
        const Store n = store(address, dir);
        normal.push_back(n.worstMs);
        quietNormal.push_back(quiet(n.elapsedMs));
        FirmwareStore::setSyncHookForTesting([] { QThread::msleep(2000); });
        const Store s = store(address, dir);
        slow.push_back(s.worstMs);
        quietSlow.push_back(quiet(s.elapsedMs));
    }
    FirmwareStore::setSyncHookForTesting(nullptr);
    std::printf("image: %d bytes, %d rounds, worst event-loop lateness (10 ms timer)\n", imageSize, rounds);
    report("stored, normal disk", normal);
    report("quiet window, as long", quietNormal);
    report("stored, sync slowed to 2 s", slow);
    report("quiet window, as long", quietSlow);

    // The deletion needs the server thread's event loop, so it comes before quit(); afterwards
    // this blocking call would never return.
    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
