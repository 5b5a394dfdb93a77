// How long the tick that writes the transfer request takes now that it also
// asks the login manager for the sleep lock (it also waits out the 1 ms poll
// for the unit's ready status), the asking alone, and the packet ticks of the
// same transfers as the control. The login manager is a stand-in on a private
// bus (or, with --no-bus, there is no system bus at all).
//
//   build/tests/bench_requesttick [--no-bus] [runs]

#include "privatesystembus.h"
#include "standinloginmanager.h"
#include "transferrig.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void print(const char *what, const std::vector<double> &values)
{
    std::printf("%-40s median %8.1f us   min %8.1f   max %8.1f   (n=%zu)\n", what, median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                values.size());
}

double timeTick(MainWindowProbe &probe)
{
    QElapsedTimer clock;
    clock.start();
    probe.transmitSlot();
    return clock.nsecsElapsed() / 1000.0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool withBus = !arguments.contains(QStringLiteral("--no-bus"));
    int runs = 11;
    for (const QString &argument : arguments.mid(1))
        if (argument.toInt() > 0)
            runs = argument.toInt();

    std::unique_ptr<PrivateSystemBus> bus;
    StandInLoginManager loginManager;
    if (withBus) {
        bus = std::make_unique<PrivateSystemBus>();
        if (!bus->isRunning() || !loginManager.attach(bus->address())) {
            std::fprintf(stderr, "no private bus: %s\n", qPrintable(bus->errorString()));
            return 1;
        }
    }

    std::vector<double> takes;
    std::vector<double> requestTicks;
    std::vector<double> packetTicks;
    double firstRequestTick = 0;
    for (int run = 0; run < runs; ++run) {
        TransferRig rig{ZR8};
        rig.writeImage(TransferRig::image(60 * 200));
        MainWindowProbe &probe = *rig.probe;
        probe.updateDevice();
        probe.transferTimer()->stop();
        const double request = timeTick(probe);
        if (run == 0)
            firstRequestTick = request; // the first use of the system bus connects to it
        else
            requestTicks.push_back(request);
        QCoreApplication::processEvents();
        for (int packet = 0; packet < 100; ++packet) {
            packetTicks.push_back(timeTick(probe));
            QCoreApplication::processEvents();
        }
        if (withBus && !probe.sleepInhibitor()->isHeld()) {
            QElapsedTimer wait;
            wait.start();
            while (!probe.sleepInhibitor()->isHeld() && wait.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        if (withBus && !probe.sleepInhibitor()->isHeld())
            std::fprintf(stderr, "run %d: no lock\n", run);

        // The asking alone, on an inhibitor of its own.
        SleepInhibitor inhibitor;
        QElapsedTimer clock;
        clock.start();
        inhibitor.take();
        takes.push_back(clock.nsecsElapsed() / 1000.0);
    }

    std::printf("%s\n", withBus ? "stand-in login manager on a private bus" : "no system bus");
    std::printf("%-40s %8.1f us\n", "first request tick (connects to the bus)", firstRequestTick);
    print("request tick, later runs", requestTicks);
    print("SleepInhibitor::take() alone", takes);
    print("packet tick (control)", packetTicks);
    return 0;
}
