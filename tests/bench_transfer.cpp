// Measures the sending rate of the firmware transfer: a 1 MiB image sent to
// an emulated unit, with instant writes and with writes that take 0.9 ms (a
// full-speed USB link). Prints bytes per second and the ratio to 60000, the
// pace of one 60-byte packet per 1 ms tick.

#include "messageboxwatcher.h"
#include "transferrig.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
constexpr int imageSize = 1024 * 1024;
constexpr double pace = 60000.0;

bool measure(std::chrono::microseconds writeDuration)
{
    TransferRig rig{ZR8};
    const QByteArray image = TransferRig::image(imageSize);
    if (!rig.writeImage(image)) {
        std::fprintf(stderr, "can't write the image\n");
        return false;
    }
    rig.unit().setWriteDuration(writeDuration);
    rig.side().setInstallReads(1 << 30); // stays installing: no closing box
    MessageBoxWatcher boxes;

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rig.side().lastPacketSeen())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(50000, &loop, &QEventLoop::quit);
    rig.probe->updateDevice();
    loop.exec();

    const auto times = rig.side().packetTimes();
    if (!rig.side().lastPacketSeen() || times.size() < 2) {
        std::fprintf(stderr, "the transfer did not finish\n");
        return false;
    }
    using Seconds = std::chrono::duration<double>;
    const double span = Seconds(times.back() - times.front()).count();
    const double bytesPerSecond = double(times.size() - 1) * 60.0 / span;
    double minGapMs = 1e9;
    for (std::size_t i = 1; i < times.size(); ++i)
        minGapMs = std::min(minGapMs, Seconds(times[i] - times[i - 1]).count() * 1000.0);
    const bool intact = rig.side().received() == image && rig.side().orderErrors() == 0;

    std::printf("writes of %4lld us: %7.0f bytes/s, ratio %.4f to 60000; %zu packets in %.3f s, "
                "closest packets %.3f ms apart, %llu ticks missed, image %s\n",
                static_cast<long long>(writeDuration.count()), bytesPerSecond, bytesPerSecond / pace,
                times.size(), span, minGapMs,
                static_cast<unsigned long long>(rig.probe->transferTimer() ? rig.probe->transferTimer()->missedTicks() : 0),
                intact ? "intact" : "DAMAGED");
    return intact;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool ok = measure(std::chrono::microseconds(0));
    ok = measure(std::chrono::microseconds(900)) && ok;
    return ok ? 0 : 1;
}
