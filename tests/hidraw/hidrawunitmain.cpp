// quilmo-hidraw-unit: runs a program against one emulated unit (or a dual
// unit as its two halves) under the real hidapi's hidraw backend. It builds a
// umockdev testbed with the unit's sysfs tree, gives each hidraw node a
// pseudo-terminal, starts the program with umockdev's and this project's
// preload libraries, and plays the unit on the nodes with the test suite's
// own unit model (EmulatedUnit with its transfer and log sides).
//
//   quilmo-hidraw-unit [options] -- PROGRAM [ARGS...]
//
// Exits with the program's exit code (128 + signal when it was killed).
// With --record DIR it writes, for each node hidrawN, what the unit received:
// hidrawN.bin (the image as reassembled from the packets) and hidrawN.txt
// (key=value lines: opens, reports, requests, digest, ...), and exit.txt.

#include "emulatedunit.h"
#include "hidrawnode.h"
#include "hidrawtestbed.h"
#include "reportdescriptor.h"
#include "unitcatalogue.h"
#include "unitlogside.h"
#include "unittransferside.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef QUILMO_HIDRAW_PRELOAD
#error "QUILMO_HIDRAW_PRELOAD must name the preload library"
#endif

namespace {

// halves and products run in parallel: products[i] is the USB product string of halves[i], so both
// need the same length.
struct Model {
    const char *name;
    std::vector<UnitType> halves; // one type, or LEFT and RIGHT
    std::vector<const char *> products;
};

// Product strings as the units carry them. The LUNO units' own strings are
// not on the updater's whitelist; --product gives them another.
const std::vector<Model> models = {
    {"ZR8", {ZR8}, {"ZR8"}},
    {"ZR6", {ZR6}, {"ZR6"}},
    {"ZRK", {ZRK}, {"ZRK"}},
    {"LUNO_XT", {LUNO_XT}, {"LUNO XT"}},
    {"LUNO_SE", {LUNO_SE}, {"LUNO SE"}},
    {"DRAVIK5Q", {DRAVIK5Q}, {"DRAVIK"}},
    {"DRAVIK9Q", {DRAVIK9Q}, {"DRAVIK9"}},
    {"PLK86", {PLK86}, {"PLK-86"}},
    {"PLK41", {PLK41}, {"PLK-41"}},
    {"WQN3", {WQN3}, {"WQN-3"}},
    {"WQN7", {WQN7}, {"WQN-7"}},
    {"KOWA44", {KOWA44}, {"KOWA-44"}},
    {"HAZU31", {HAZU31_LEFT, HAZU31_RIGHT}, {"HAZU-31 L", "HAZU-31 R"}},
    {"HAZU31_LEFT", {HAZU31_LEFT}, {"HAZU-31 L"}},
    {"HAZU31_RIGHT", {HAZU31_RIGHT}, {"HAZU-31 R"}},
    {"HAZU58", {HAZU58_LEFT, HAZU58_RIGHT}, {"HAZU-58 L", "HAZU-58 R"}},
    {"HAZU58_LEFT", {HAZU58_LEFT}, {"HAZU-58 L"}},
    {"HAZU58_RIGHT", {HAZU58_RIGHT}, {"HAZU-58 R"}},
    {"KOWA23", {KOWA23}, {"KOWA-23"}},
};

// The names --fault accepts. Silence is not among them; it has an option of its own and overrides
// the fault chosen here.
const std::map<std::string, UnitTransferSide::Fault> faults = {
    {"timeout", UnitTransferSide::Fault::TransferTimeout},
    {"skipped", UnitTransferSide::Fault::PacketsSkipped},
    {"wrong-md5", UnitTransferSide::Fault::WrongMd5},
    {"install-fails", UnitTransferSide::Fault::InstallFails},
};

// What parse() fills in; the initial values hold for options that are not given.
struct Options {
    // Points into models, which is constant and outlives the options.
    const Model *model = &models[0];
    int version = 23;
    bool productGiven = false;
    std::string product;
    bool noProduct = false;
    bool noSerial = false;
    int collections = 1;
    bool silent = false;
    int unplugAfter = 0;
    UnitTransferSide::Fault fault = UnitTransferSide::Fault::None;
    int installReads = 3;
    // -1 leaves the log side's own part count in the announcement; 0 is a count that can be
    // announced.
    int logParts = -1;
    unsigned writeMicroseconds = 0;
    bool accessDenied = false;
    std::string record;
    bool plugLater = false;
    int units = 1;
    int plugged = -1;    // with units: how many are plugged in at the start (-1: all)
    int faultyUnit = -1; // the one unit --fault, --silent and --unplug-after apply to (-1: every unit)
    int unopenableUnit = -1; // a unit listed whose node cannot be opened (-1: none)
    // Pointers into argv, closed with a null pointer by parse(), ready to pass to execvp().
    std::vector<char *> program;
};

void usage()
{
    std::fputs("usage: quilmo-hidraw-unit [options] -- PROGRAM [ARGS...]\n"
               "  --type NAME          unit type (ZR8, ..., KOWA23; HAZU31 and HAZU58 as a pair); ZR8\n"
               "  --version N          firmware version in the first report; 23\n"
               "  --product TEXT       USB product string of every node\n"
               "  --no-product         no product string at all\n"
               "  --no-serial          no USB serial number\n"
               "  --two-collections    a report descriptor with two top-level collections\n"
               "                       (hidapi then lists each node twice under one path)\n"
               "  --silent             the unit never sends a report\n"
               "  --unplug-after N     the unit goes away after it received N reports\n"
               "  --fault NAME         timeout, skipped, wrong-md5 or install-fails\n"
               "  --install-reads N    status reads answered 'installing' before 'finished'; 3\n"
               "  --log-parts N        the log announcement says N parts, not the true count\n"
               "  --write-us N         each write of the program to a node takes N microseconds\n"
               "  --no-access          the nodes may not be opened (EACCES), as without the udev rule\n"
               "  --record DIR         write what the unit received into DIR\n"
               "  --plug-later         the unit is plugged in only on SIGUSR1: its nodes are\n"
               "                       added then, each with udev's \"add\" event\n"
               "  (SIGUSR1 while the unit is plugged in unplugs it and plugs in the next one:\n"
               "   the same nodes removed and added again, with their events, and serial\n"
               "   numbers of their own: QLM1100, QLM1200, ...)\n"
               "  --units N            N units of the type at once, a bench: unit u's nodes are\n"
               "                       /dev/hidraw<u * halves + half>, serial QLM<1000 + node>\n"
               "  --plugged K          with --units: only the first K are plugged in at the start;\n"
               "                       each SIGUSR1 then plugs in the next one beside them\n"
               "  --faulty-unit U      --fault, --silent and --unplug-after apply to unit U only\n"
               "  --unopenable-unit U  unit U is listed, but its node leads nowhere: no open succeeds\n",
               stderr);
}

// Returns false for --help as well as for a bad command line; main() then prints the usage and
// exits with 2. Numbers go through atoi(), so text that is no number counts as 0, which --units
// refuses.
bool parse(int argc, char **argv, Options &o)
{
    int i = 1;
    // Moves i on to the option's value, so the loop's own increment then steps past both. When
    // nothing follows the option it reports that and returns null, and the caller gives up.
    auto value = [&](const char *option) -> const char * {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", option);
            return nullptr;
        }
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        const char *v = nullptr;
        if (a == "--help") {
            return false;
        } else if (a == "--") {
            // Everything after "--" belongs to the program, including words that look like options
            // of this tool.
            for (++i; i < argc; ++i)
                o.program.push_back(argv[i]);
            break;
        } else if (a == "--type") {
            if (!(v = value("--type")))
                return false;
            // Cleared first, so that a name found nowhere in the table shows up as null instead of
            // leaving the default.
            o.model = nullptr;
            for (const Model &m : models)
                if (m.name == std::string(v))
                    o.model = &m;
            if (!o.model) {
                std::fprintf(stderr, "unknown unit type %s\n", v);
                return false;
            }
        } else if (a == "--version") {
            if (!(v = value("--version")))
                return false;
            o.version = std::atoi(v);
        } else if (a == "--product") {
            if (!(v = value("--product")))
                return false;
            o.productGiven = true;
            o.product = v;
        } else if (a == "--no-product") {
            o.noProduct = true;
        } else if (a == "--no-serial") {
            o.noSerial = true;
        } else if (a == "--two-collections") {
            o.collections = 2;
        } else if (a == "--silent") {
            o.silent = true;
        } else if (a == "--unplug-after") {
            if (!(v = value("--unplug-after")))
                return false;
            o.unplugAfter = std::atoi(v);
        } else if (a == "--fault") {
            if (!(v = value("--fault")))
                return false;
            auto f = faults.find(v);
            if (f == faults.end()) {
                std::fprintf(stderr, "unknown fault %s\n", v);
                return false;
            }
            o.fault = f->second;
        } else if (a == "--install-reads") {
            if (!(v = value("--install-reads")))
                return false;
            o.installReads = std::atoi(v);
        } else if (a == "--log-parts") {
            if (!(v = value("--log-parts")))
                return false;
            o.logParts = std::atoi(v);
        } else if (a == "--write-us") {
            if (!(v = value("--write-us")))
                return false;
            o.writeMicroseconds = static_cast<unsigned>(std::atoi(v));
        } else if (a == "--no-access") {
            o.accessDenied = true;
        } else if (a == "--units") {
            if (!(v = value("--units")))
                return false;
            o.units = std::atoi(v);
            if (o.units < 1)
                return false;
        } else if (a == "--plugged") {
            if (!(v = value("--plugged")))
                return false;
            o.plugged = std::atoi(v);
        } else if (a == "--faulty-unit") {
            if (!(v = value("--faulty-unit")))
                return false;
            o.faultyUnit = std::atoi(v);
        } else if (a == "--unopenable-unit") {
            if (!(v = value("--unopenable-unit")))
                return false;
            o.unopenableUnit = std::atoi(v);
        } else if (a == "--plug-later") {
            o.plugLater = true;
        } else if (a == "--record") {
            if (!(v = value("--record")))
                return false;
            o.record = v;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        }
    }
    // Tested before the terminator goes in, since the list is not empty after that.
    if (o.program.empty())
        return false;
    o.program.push_back(nullptr);
    return true;
}

// Shared with the signal handlers, hence the type. childPid is 0 while there is no child to
// signal: before the fork and after the child has been reaped.
volatile sig_atomic_t childPid = 0;
volatile sig_atomic_t plugRequested = 0;

// Only sets a flag: changing the testbed allocates memory and writes files, which a signal handler
// must not do. The main loop does the work, and several signals that arrive before it looks count
// as one.
void requestPlug(int)
{
    plugRequested = 1;
}

// kill() may be called from a handler. The emulator itself carries on until the program has ended,
// so the record is still written after a SIGTERM.
void forward(int signal)
{
    if (childPid > 0)
        ::kill(childPid, signal);
}

// A log for the log protocol: the unit's events as text, a few parts long.
QByteArray sampleLog()
{
    // Ten lines of 30 bytes and thirty of 31: 1230 bytes in all.
    QByteArray log;
    for (int i = 0; i < 40; ++i)
        log += "event " + QByteArray::number(i) + ": jog wheel calibrated\n";
    return log;
}

// One hidraw node with all that stands behind it. A single unit has one of these, a dual unit two
// with the same unitIndex. Its position in main()'s vector is the node number, the index the
// testbed knows it by.
struct Half {
    int unitIndex = 0;
    UnitType type;
    std::shared_ptr<EmulatedUnit> unit;
    std::shared_ptr<UnitTransferSide> transfer;
    std::unique_ptr<HidrawNode> node;
    // The name the program opens, and the one the events on the FIFO carry.
    std::string path;
    // Kept so that the node can be added to the testbed later, or once more with another serial
    // number.
    HidrawTestbed::Device device;
};

// main() calls this after the program has ended and the nodes have been stopped, so the figures
// cover the whole run.
void record(const std::string &dir, int index, const Half &h)
{
    const std::string base = dir + "/hidraw" + std::to_string(index);
    const QByteArray received = h.transfer->received();
    {
        std::ofstream bin(base + ".bin", std::ios::binary);
        bin.write(received.constData(), received.size());
    }
    const auto times = h.transfer->packetTimes();
    // Packets at 0, 1000 and 5000 microseconds give a worst gap of 4000 and a span of 5000. With
    // fewer than two packets both stay 0.
    long long worstGapUs = 0, spanUs = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::microseconds>(times[i] - times[i - 1]).count();
        if (gap > worstGapUs)
            worstGapUs = gap;
    }
    if (times.size() > 1)
        spanUs = std::chrono::duration_cast<std::chrono::microseconds>(times.back() - times.front()).count();
    std::ofstream txt(base + ".txt");
    txt << "type=" << int(h.type) << '\n'
        << "opens=" << h.node->hostOpens() << '\n'
        << "reports=" << h.node->reportsReceived() << '\n'
        << "requests=" << h.transfer->requestCount() << '\n'
        << "digest=" << h.transfer->requestDigest().constData() << '\n'
        << "received_md5="
        << QCryptographicHash::hash(received, QCryptographicHash::Md5).toHex().constData() << '\n'
        << "received_bytes=" << received.size() << '\n'
        << "packets=" << h.transfer->packetCount() << '\n'
        << "last_packet=" << (h.transfer->lastPacketSeen() ? 1 : 0) << '\n'
        << "digest_matched=" << (h.transfer->digestMatched() ? 1 : 0) << '\n'
        << "order_errors=" << h.transfer->orderErrors() << '\n'
        << "unplugged=" << (h.node->unplugged() ? 1 : 0) << '\n'
        << "worst_gap_us=" << worstGapUs << '\n'
        << "span_us=" << spanUs << '\n';
}

} // namespace

// umockdev builds its sysfs tree through its own preload library: without it
// in this process the testbed's paths are looked up in the real /sys. So the
// emulator starts itself again with it; the program under test gets the
// LD_PRELOAD that was there before, after the two libraries it needs.
constexpr const char *umockdevPreload = "libumockdev-preload.so.0";
// Carries the caller's LD_PRELOAD across the restart. That it is set at all, even to nothing,
// marks the second start.
constexpr const char *outerPreload = "QUILMO_HIDRAW_OUTER_PRELOAD";

// The dynamic linker reads LD_PRELOAD only when a program starts, so setting it takes effect
// through exec alone. The first start stores the old value, puts umockdev's library in front and
// runs the same executable with the same arguments; the second finds the marker and returns.
// Without the marker it would restart itself endlessly.
void runUnderUmockdev(char **argv)
{
    const char *current = std::getenv("LD_PRELOAD");
    if (std::getenv(outerPreload))
        return;
    ::setenv(outerPreload, current ? current : "", 1);
    std::string preload = umockdevPreload;
    if (current && *current)
        preload += std::string(":") + current;
    ::setenv("LD_PRELOAD", preload.c_str(), 1);
    ::execv("/proc/self/exe", argv);
    // execv() comes back only when it failed.
    std::perror("quilmo-hidraw-unit: exec");
    std::exit(2);
}

// Sets up in a fixed order: restart under umockdev, options, testbed, nodes with their units,
// events FIFO, signal handlers, and then the fork. From there one loop in this thread does four
// things in turn: hands open and close events to the nodes, carries out plug requests, pulls units
// that asked for it, and looks whether the program has ended. All changes to the testbed are made
// from this thread, which is why a node merely raises wantsUnplug() and waits for the loop.
int main(int argc, char **argv)
{
    // A test tool: it goes when whoever started it goes, and takes the
    // program under test with it (SIGTERM is passed on).
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Comes before the testbed exists, because the process image is replaced and everything built
    // so far would be lost.
    runUnderUmockdev(argv);
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }

    HidrawTestbed testbed;
    if (!testbed.isValid()) {
        std::fputs("quilmo-hidraw-unit: no umockdev testbed\n", stderr);
        return 2;
    }

    // Each unit's halves one after the other: node i is unit i / halves.
    const std::size_t perUnit = o.model->halves.size();
    const bool bench = o.units > 1;
    // With --units 4, --plugged 2 gives 2, --plugged 9 is cut to 4, and no --plugged gives 4. A
    // single unit ignores --plugged, and --plug-later makes it 0 in each case.
    const int pluggedAtStart = o.plugLater ? 0 : (bench && o.plugged >= 0 ? std::min(o.plugged, o.units) : o.units);
    std::vector<Half> halves;
    // For two units of a pair type, nodes 0 and 1 are the halves of unit 0, and nodes 2 and 3
    // those of unit 1; node 3 is thus the second half, with serial QLM1003.
    for (std::size_t i = 0; i < perUnit * std::size_t(o.units); ++i) {
        Half h;
        h.unitIndex = int(i / perUnit);
        // With --faulty-unit the other units run as if --fault, --silent and --unplug-after had
        // not been given.
        const bool faulty = o.faultyUnit < 0 || o.faultyUnit == h.unitIndex;
        h.type = o.model->halves[i % perUnit];
        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(h.type);
        const std::string product = o.productGiven ? o.product : o.model->products[i % perUnit];
        h.path = "/dev/hidraw" + std::to_string(i);
        h.unit = std::make_shared<EmulatedUnit>(entry.productId,
                                                std::wstring(product.begin(), product.end()), h.path);
        h.unit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, static_cast<std::uint8_t>(o.version)));
        h.transfer = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
        h.transfer->setFault(!faulty ? UnitTransferSide::Fault::None : o.silent ? UnitTransferSide::Fault::Silent : o.fault);
        h.transfer->setInstallReads(o.installReads);
        h.unit->addProtocol(h.transfer);
        const auto logSide = UnitLogSide::attach(h.unit, sampleLog(), entry.headerOffset != 0);
        if (o.logParts >= 0)
            logSide->announcePartCount(static_cast<std::uint32_t>(o.logParts));

        h.node = std::make_unique<HidrawNode>(h.unit);
        // The pseudo-terminal has to exist before devicePath() is used below as the target of the
        // /dev link.
        if (!h.node->createDevice())
            return 2;
        h.node->setSilent(faulty && o.silent);
        h.node->setUnplugAfter(faulty ? o.unplugAfter : 0);

        HidrawTestbed::Device device;
        device.productId = entry.productId;
        // Left unset, the product attribute is missing from sysfs altogether; without a serial
        // number the attribute is there but empty.
        if (!o.noProduct)
            device.product = product;
        if (!o.noSerial)
            device.serial = "QLM" + std::to_string(1000 + i);
        device.descriptor = ReportDescriptor::vendorReports(o.collections);
        // The link then dangles: enumeration through sysfs still lists the unit, while opening its
        // node fails.
        device.nodeTarget = h.unitIndex == o.unopenableUnit ? std::string("/nonexistent/pts") : h.node->devicePath();
        device.writeMicroseconds = o.writeMicroseconds;
        device.accessDenied = o.accessDenied;
        h.device = device;
        // A bench unit that comes later is declared now, because the program's preload library
        // reads the table once and may do so for a unit already there. A single unit plugged in
        // later gets its line from add(), before there is a node to open.
        if (h.unitIndex < pluggedAtStart)
            testbed.add(static_cast<int>(i), device);
        else if (bench)
            testbed.declare(static_cast<int>(i), device);
        h.node->start();
        // Moving a Half leaves its node and unit where they are on the heap, so the started node
        // is not disturbed when the vector grows.
        halves.push_back(std::move(h));
    }

    // Read and write: the FIFO then never reports end-of-file between the
    // program's opens of it.
    const int events = ::open(testbed.eventsPath().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // The FIFO has its reader before the fork. The preload library opens it for writing without
    // blocking, which fails while nobody reads, and it tries only once.
    if (events < 0) {
        std::perror("events FIFO");
        return 2;
    }

    // This project's library comes first, so that it sees the program's calls before umockdev's
    // does and passes on what it does not answer. What the caller had preloaded follows both.
    std::string preload = std::string(QUILMO_HIDRAW_PRELOAD) + ":" + umockdevPreload;
    if (const char *existing = std::getenv(outerPreload); existing && *existing)
        preload += std::string(":") + existing;

    struct sigaction action {};
    action.sa_handler = forward;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    // Without a handler SIGUSR1 would end the emulator.
    struct sigaction plug {};
    plug.sa_handler = requestPlug;
    ::sigaction(SIGUSR1, &plug, nullptr);
    bool plugged = !o.plugLater;
    // How often the single unit has been replaced; it goes into the serial number. A first plug-in
    // after --plug-later does not count, so that unit keeps QLM1000.
    int nextUnit = 0;
    // A bench: the units plugged in so far.
    int benchPlugged = pluggedAtStart;

    // The nodes' threads stay with the parent; the child has just this thread and goes straight on
    // to exec.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setenv("UMOCKDEV_DIR", testbed.root().c_str(), 1);
        ::setenv("LD_PRELOAD", preload.c_str(), 1);
        ::unsetenv(outerPreload);
        ::execvp(o.program[0], o.program.data());
        // Reached only when the program could not be started. 127 is what a shell reports for a
        // command it cannot find, and _exit() skips the exit handlers and stdio buffers inherited
        // from the emulator.
        std::perror(o.program[0]);
        ::_exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    // From here on the handler has a process to pass signals to.
    childPid = pid;

    int status = 0;
    std::string line;
    for (;;) {
        pollfd p{events, POLLIN, 0};
        // The timeout of 2 milliseconds bounds how long a plug request, an unplug or the program's
        // end waits when no event comes.
        if (::poll(&p, 1, 2) > 0) {
            char buffer[512];
            ssize_t n;
            while ((n = ::read(events, buffer, sizeof buffer)) > 0) {
                // A read may end in the middle of an event. The rest stays in line until its
                // newline arrives: "open /dev/hid" is kept and completed by "raw0" and a newline.
                line.append(buffer, static_cast<std::size_t>(n));
                std::size_t end;
                while ((end = line.find('\n')) != std::string::npos) {
                    const std::string event = line.substr(0, end);
                    line.erase(0, end + 1);
                    // The whole text is compared, so an event for /dev/hidraw10 does not match
                    // node 1.
                    for (Half &h : halves) {
                        if (event == "open " + h.path)
                            h.node->hostOpened();
                        else if (event == "close " + h.path)
                            h.node->hostClosed();
                    }
                }
            }
        }
        // The request is used up even when every unit is plugged in already; further signals then
        // change nothing.
        if (plugRequested && bench) {
            plugRequested = 0;
            // The next unit of the bench, beside those plugged in.
            if (benchPlugged < o.units) {
                // Both halves are added before either is announced, for the same reason as below.
                // The distance from the start of the vector is the node number.
                for (Half &h : halves)
                    if (h.unitIndex == benchPlugged)
                        testbed.add(static_cast<int>(&h - halves.data()), h.device);
                for (Half &h : halves)
                    if (h.unitIndex == benchPlugged)
                        testbed.announce(static_cast<int>(&h - halves.data()));
                ++benchPlugged;
            }
        }
        if (plugRequested) {
            plugRequested = 0;
            // The next unit, with a serial number of its own: the one
            // plugged in goes first.
            if (plugged) {
                ++nextUnit;
                // Per node the order is: out of sysfs, then the old unit's state and queued
                // reports dropped, then the next serial number. The first replacement of a pair
                // gets QLM1100 and QLM1101.
                for (std::size_t i = 0; i < halves.size(); ++i) {
                    testbed.remove(static_cast<int>(i));
                    halves[i].node->replugged();
                    if (!o.noSerial)
                        halves[i].device.serial = "QLM" + std::to_string(1000 + 100 * nextUnit + int(i));
                }
            }
            // Every half in sysfs first, then the events: a monitor that
            // hears of one half finds the pair whole.
            plugged = true;
            // Adds the stored devices again under the same node numbers; only the serial numbers
            // set above differ.
            for (std::size_t i = 0; i < halves.size(); ++i)
                testbed.add(static_cast<int>(i), halves[i].device);
            for (std::size_t i = 0; i < halves.size(); ++i)
                testbed.announce(static_cast<int>(i));
        }
        for (std::size_t i = 0; i < halves.size(); ++i) {
            HidrawNode &node = *halves[i].node;
            // The second test keeps a node that has been pulled already from being taken away
            // again on each pass.
            if (node.wantsUnplug() && !node.unplugged()) {
                // Gone from sysfs before its reads fail, as a unit pulled
                // from the bus is.
                testbed.remove(static_cast<int>(i));
                node.unplug();
            }
        }
        // Does not block: 0 means the program is still running. Any error but an interrupted call
        // also ends the loop, as there is then no child left to wait for.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            break;
    }
    // The process ID may be given to another process once the child is reaped, so the handler must
    // not signal it any more.
    childPid = 0;
    ::close(events);
    // The traffic is stopped on all nodes before their counts are read for the record.
    for (Half &h : halves)
        h.node->unplug();

    // A program that returned 3 gives 3; one killed by SIGTERM, signal 15, gives 143.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!o.record.empty()) {
        // Writes a pair of files for each node, also for units that were not plugged in during the
        // run.
        for (std::size_t i = 0; i < halves.size(); ++i)
            record(o.record, static_cast<int>(i), halves[i]);
        std::ofstream exit(o.record + "/exit.txt");
        exit << "exit=" << code << '\n';
    }
    return code;
}
