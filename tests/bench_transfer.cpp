// Measures the firmware transfer's pace with the real window shown on an X
// display (Xvfb) and its bars repainting: a 1 MiB image sent to an emulated
// unit, with instant writes and with writes that take 0.9 ms (a full-speed
// USB link). In the same run, right before and right after, a bare control
// loop sends the same image with the same tick source, the same no-catch-up
// rule and the same write model, on a thread of its own. Prints, for each:
// bytes per second, the ratio to 60000 (one 60-byte packet per 1 ms tick),
// the worst and the 99th-percentile gap between packets, the ticks the tick
// source missed, how often a gap over 1.5 ms follows a step of the transfer
// bar compared with other packets; then the program's ratio to the mean of
// the two controls and the GUI thread's event-loop latency while sending and
// while the unit installs.

#include "controlloop.h"
#include "emulatedhid.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "ticksource.h"
#include "transferreports.h"
#include "transferrig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int imageSize = 1024 * 1024;
constexpr double pace = 60000.0;
constexpr double longGapMs = 1.5;
constexpr int probeIntervalMs = 5;

using Clock = std::chrono::steady_clock;
using Times = std::vector<Clock::time_point>;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

struct Pace {
    bool ok = false;
    double bytesPerSecond = 0;
    double worstGapMs = 0;
    double p99GapMs = 0;
    unsigned long long missed = 0;
    // Gaps over 1.5 ms after a packet that stepped the bar, and after others.
    int stepGaps = 0, stepLong = 0, otherGaps = 0, otherLong = 0;
};

Pace paceOf(const Times &times, unsigned long long missed)
{
    Pace result;
    if (times.size() < 2)
        return result;
    const double span = std::chrono::duration<double>(times.back() - times.front()).count();
    result.bytesPerSecond = double(times.size() - 1) * 60.0 / span;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const double gap = ms(times[i] - times[i - 1]);
        gaps.push_back(gap);
        // Packet k (0-based) goes out right after the bar value for k
        // packets sent was handed to the window; a changed value is a step,
        // repainted while the next tick comes. Gap i follows packet i-1.
        const bool step = i >= 2
                          && TransferReports::transferProgress(int(i - 1), imageSize)
                                 != TransferReports::transferProgress(int(i - 2), imageSize);
        (step ? result.stepGaps : result.otherGaps)++;
        if (gap > longGapMs)
            (step ? result.stepLong : result.otherLong)++;
    }
    result.worstGapMs = *std::max_element(gaps.begin(), gaps.end());
    result.p99GapMs = percentile(gaps, 0.99);
    result.missed = missed;
    result.ok = true;
    return result;
}

Pace runControl(const QByteArray &image, std::chrono::microseconds writeDuration)
{
    EmulatedHid::instance().reset();
    const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
    auto unit = EmulatedHid::instance().plug(entry.productId, L"ZR8");
    auto side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
    unit->addProtocol(side);
    unit->setWriteDuration(writeDuration);
    hid_device *handle = hid_open_path(unit->path().c_str());

    QThread thread;
    ControlLoop loop(handle, image, entry.headerOffset, entry.dataOffset);
    loop.moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, &loop, [&loop] { loop.start(); });
    thread.start();
    thread.wait(120000);

    Pace result = paceOf(side->packetTimes(), loop.missed);
    result.ok = result.ok && loop.done && side->received() == image && side->orderErrors() == 0;
    hid_close(handle);
    EmulatedHid::instance().reset();
    return result;
}

// The GUI thread's lateness: a chain of single-shot timers, each measuring
// how late it fired. It records until the unit has reported finished: the
// closing box that follows is not part of the transfer.
class LatencyProbe : public QObject
{
public:
    explicit LatencyProbe(const UnitTransferSide &side) : side(side) { arm(); }
    std::vector<double> sending, installing;
    bool installPhase = false;

private:
    void arm()
    {
        expected = Clock::now() + std::chrono::milliseconds(probeIntervalMs);
        QTimer::singleShot(probeIntervalMs, Qt::PreciseTimer, this, [this] {
            const double late = std::max(0.0, ms(Clock::now() - expected));
            if (side.phase() == UnitTransferSide::Phase::Done)
                return;
            (installPhase ? installing : sending).push_back(late);
            arm();
        });
    }
    const UnitTransferSide &side;
    Clock::time_point expected;
};

struct ProgramRun {
    Pace pace;
    std::vector<double> sendingLatency, installLatency;
};

ProgramRun runProgram(const QByteArray &image, std::chrono::microseconds writeDuration)
{
    ProgramRun run;
    TransferRig rig{ZR8};
    if (!rig.writeImage(image)) {
        std::fprintf(stderr, "can't write the image\n");
        return run;
    }
    rig.unit().setWriteDuration(writeDuration);
    // About three seconds of installing, the update bar stepping meanwhile.
    rig.side().setInstallReads(3000);
    MessageBoxWatcher boxes;
    if (!QTest::qWaitForWindowExposed(rig.window.get()))
        std::fprintf(stderr, "the window was not shown\n");

    unsigned long long missed = 0;
    bool missedRead = false;
    auto probe = std::make_unique<LatencyProbe>(rig.side());
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (missedRead || !rig.side().lastPacketSeen())
            return;
        missedRead = true;
        probe->installPhase = true;
        // The tick source's count, read on its own thread.
        QMetaObject::invokeMethod(
            rig.probe->transferWorker(),
            [&] {
                if (TickSource *ticks = rig.probe->transferTimer())
                    missed = ticks->missedTicks();
            },
            Qt::BlockingQueuedConnection);
    });
    watch.start(10);

    const bool quit = QuitCatcher::quits([&] { rig.probe->ui().updateDeviceButton->setEnabled(true);
                                               rig.probe->ui().updateDeviceButton->click(); },
                                         120000);
    watch.stop();
    run.sendingLatency = probe->sending;
    run.installLatency = probe->installing;
    probe.reset();

    run.pace = paceOf(rig.side().packetTimes(), missed);
    run.pace.ok = run.pace.ok && quit && boxes.count() == 1 && rig.side().received() == image
                  && rig.side().orderErrors() == 0;
    return run;
}

void printPace(const char *what, const Pace &p)
{
    std::printf("  %-8s %7.0f bytes/s, %.4f of 60000; worst gap %.3f ms, 99th percentile %.3f ms; "
                "%llu ticks missed; gaps > 1.5 ms after a bar step %d of %d, after other packets %d of %d%s\n",
                what, p.bytesPerSecond, p.bytesPerSecond / pace, p.worstGapMs, p.p99GapMs, p.missed, p.stepLong,
                p.stepGaps, p.otherLong, p.otherGaps, p.ok ? "" : "  (FAILED)");
}

bool measure(std::chrono::microseconds writeDuration)
{
    // The control runs right before and right after the program, so that a
    // change in the machine's load during the run falls on both alike.
    const QByteArray image = TransferRig::image(imageSize);
    const Pace before = runControl(image, writeDuration);
    const ProgramRun program = runProgram(image, writeDuration);
    const Pace after = runControl(image, writeDuration);
    const double control = (before.bytesPerSecond + after.bytesPerSecond) / 2;

    std::printf("writes of %lld us:\n", static_cast<long long>(writeDuration.count()));
    printPace("control", before);
    printPace("program", program.pace);
    printPace("control", after);
    const double ratio = control > 0 ? program.pace.bytesPerSecond / control : 0;
    const double stepRate = program.pace.stepGaps ? double(program.pace.stepLong) / program.pace.stepGaps : 0;
    const double otherRate = program.pace.otherGaps ? double(program.pace.otherLong) / program.pace.otherGaps : 0;
    std::printf("  program/control %.4f (goal >= 0.995), control %.0f bytes/s (mean of both); "
                "long gaps after a bar step %.4f, after others %.4f\n",
                ratio, control, stepRate, otherRate);
    const double sendP99 = percentile(program.sendingLatency, 0.99);
    const double sendWorst = program.sendingLatency.empty()
                                 ? 0
                                 : *std::max_element(program.sendingLatency.begin(), program.sendingLatency.end());
    const double installP99 = percentile(program.installLatency, 0.99);
    const double installWorst = program.installLatency.empty()
                                    ? 0
                                    : *std::max_element(program.installLatency.begin(), program.installLatency.end());
    std::printf("  GUI event-loop latency: sending 99th %.2f ms, worst %.2f ms (%zu probes); "
                "installing 99th %.2f ms, worst %.2f ms (%zu probes); goal < 20 / < 50 ms\n",
                sendP99, sendWorst, program.sendingLatency.size(), installP99, installWorst,
                program.installLatency.size());
    return before.ok && after.ok && program.pace.ok;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_transfer needs an X display: run it under Xvfb (Xvfb :99 & DISPLAY=:99 %s)\n",
                     argv[0]);
        return 2;
    }
    // The window is shown and repaints on that display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    bool ok = measure(std::chrono::microseconds(0));
    ok = measure(std::chrono::microseconds(900)) && ok;
    return ok ? 0 : 1;
}
