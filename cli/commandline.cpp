#include "commandline.h"

#include "updaterversion.h"

#include <QRegularExpression>

namespace {
using Command = CommandLine::Command;

struct CommandInfo {
    Command command;
    const char *name;
    const char *usage;   // after "quilmo-cli "
    const char *summary; // one line, for the program's help
    const char *description;
    int minFiles;
    int maxFiles;
    // Options the command takes besides --json, --quiet and --help.
    bool yes;
    bool sha256;
    bool wait;
    bool repeat;
};

const CommandInfo commands[] = {
    {Command::List, "list", "list [--wait[=SECONDS]]", "every unit found: type, halves, firmware version",
     "Lists every unit found: its type, the path of each half and its firmware version,\n"
     "and, for a unit that could not be opened, why.",
     0, 0, false, false, true, false},
    {Command::Check, "check", "check [--wait[=SECONDS]]", "the unit's firmware against the update server's latest",
     "Shows the unit's firmware version, the update server's latest for its model,\n"
     "whether that is newer, and its change log; also a newer updater build, if any.\n"
     "Changes nothing.",
     0, 0, false, false, true, false},
    {Command::Update, "update", "update [--yes] [--all] [--wait[=SECONDS] [--repeat N]]",
     "the whole online update: check, question, download, transfer, install",
     "Checks the update server, asks \"Update <unit> from <version> to <version>? [y/N]\",\n"
     "downloads the image, sends it to the unit and follows the unit while it installs.",
     0, 0, true, false, true, true},
    {Command::Flash, "flash", "flash FILE [--yes] [--sha256 HEX] [--wait[=SECONDS]]",
     "send a local firmware image to the unit (no network)",
     "Asks \"Flash <unit> (<version>) with FILE? [y/N]\", then sends FILE to the unit\n"
     "and follows the unit while it installs. No network.",
     1, 1, true, true, true, false},
    {Command::Log, "log", "log [FILE] [--wait[=SECONDS]]", "download the unit's log",
     "Downloads the unit's log into FILE (default: <start time>_log.enc in the\n"
     "current folder, the name the window gives it).",
     0, 1, false, false, true, false},
    {Command::History, "history", "history", "the updates done on this computer",
     "Lists the updates done on this computer, newest first: the unit, the versions,\n"
     "how each ended and what the unit reported at the next update or check.",
     0, 0, false, false, false, false},
};

const CommandInfo *find(Command command)
{
    for (const CommandInfo &info : commands)
        if (info.command == command)
            return &info;
    return nullptr;
}

const CommandInfo *find(const QString &name)
{
    for (const CommandInfo &info : commands)
        if (name == QLatin1String(info.name))
            return &info;
    return nullptr;
}

const char optionsText[] =
    "  --yes             answer every question with yes (update, flash)\n"
    "  --json            print one JSON object on stdout, no progress\n"
    "  --quiet           print only failures\n"
    "  --sha256 HEX      flash: refuse a file with another SHA-256 digest\n"
    "                    (64 hexadecimal characters) before anything is sent\n"
    "  --wait[=SECONDS]  wait for a unit to be plugged in (no limit without SECONDS)\n"
    "                    instead of ending with exit code 3\n"
    "  --repeat N        update, with --wait: N units one after another, each\n"
    "                    plugged in after the last has finished (0: until stopped)\n"
    "  --all             update: every unit plugged in, all at the same time; with\n"
    "                    --wait also each one plugged in meanwhile (--repeat N: until\n"
    "                    N units have ended)\n"
    "  --help            the help of the program or of a command\n";

const char exitCodesText[] =
    "Exit codes:\n"
    "  0    done (or units listed, or a newer version found by check)\n"
    "  1    a failure, or bad usage\n"
    "  2    nothing to do (up to date, or the question answered No)\n"
    "  3    no unit found\n"
    "  130  stopped by the user before anything was sent\n";

QString usageHint(const CommandInfo *info)
{
    return info ? QStringLiteral("; see 'quilmo-cli %1 --help'").arg(QLatin1String(info->name))
                : QStringLiteral("; see 'quilmo-cli --help'");
}

// A whole number from "0" up; -1 when text is none.
int wholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch() ? text.toInt() : -1;
}
} // namespace

CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    Result result;
    Request &r = result.request;
    const CommandInfo *info = nullptr;
    QStringList files;
    QString firstError;
    bool sha256Given = false, repeatGiven = false, optionsEnded = false;
    QString unknownCommand;
    auto fail = [&](const QString &text) {
        if (firstError.isEmpty())
            firstError = text;
    };

    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            if (info || !unknownCommand.isEmpty())
                files << argument;
            else if ((info = find(argument)))
                r.command = info->command;
            else
                unknownCommand = argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const bool inlineValue = equals >= 0;
        auto value = [&]() -> QString {
            if (inlineValue)
                return argument.mid(equals + 1);
            if (i + 1 < arguments.size())
                return arguments.at(++i);
            fail(QStringLiteral("%1 needs a value").arg(name));
            return QString();
        };
        auto noValue = [&]() {
            if (inlineValue)
                fail(QStringLiteral("%1 takes no value").arg(name));
        };
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            noValue();
            r.help = true;
        } else if (name == QLatin1String("--version")) {
            noValue();
            r.version = true;
        } else if (name == QLatin1String("--yes")) {
            noValue();
            r.yes = true;
        } else if (name == QLatin1String("--json")) {
            noValue();
            r.json = true;
        } else if (name == QLatin1String("--quiet")) {
            noValue();
            r.quiet = true;
        } else if (name == QLatin1String("--sha256")) {
            const QString hex = value();
            static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
            sha256Given = true;
            if (digest.match(hex).hasMatch())
                r.sha256 = QByteArray::fromHex(hex.toLatin1());
            else if (firstError.isEmpty())
                fail(QStringLiteral("--sha256 needs 64 hexadecimal characters, not '%1'").arg(hex));
        } else if (name == QLatin1String("--wait")) {
            r.wait = true;
            if (inlineValue) {
                r.waitSeconds = wholeNumber(argument.mid(equals + 1));
                if (r.waitSeconds <= 0)
                    fail(QStringLiteral("--wait=SECONDS needs a whole number of seconds above 0, not '%1'")
                             .arg(argument.mid(equals + 1)));
            }
        } else if (name == QLatin1String("--all")) {
            noValue();
            r.all = true;
        } else if (name == QLatin1String("--repeat")) {
            const QString count = value();
            repeatGiven = true;
            r.repeat = wholeNumber(count);
            if (r.repeat < 0 && firstError.isEmpty())
                fail(QStringLiteral("--repeat needs a whole number of units (0: until stopped), not '%1'").arg(count));
        } else {
            fail(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }

    if (!unknownCommand.isEmpty()) {
        result.error = QStringLiteral("unknown command '%1'").arg(unknownCommand) + usageHint(nullptr);
        return result;
    }
    if (r.help)
        return result;
    if (!firstError.isEmpty()) {
        result.error = firstError + usageHint(info);
        return result;
    }
    if (!info) {
        if (!r.version)
            result.error = QStringLiteral("no command given") + usageHint(nullptr);
        else if (r.yes || r.json || r.quiet || r.wait || r.all || sha256Given || repeatGiven)
            result.error = QStringLiteral("--version takes no other option") + usageHint(nullptr);
        return result;
    }

    const QString command = QLatin1String(info->name);
    auto notFor = [&](const char *option) {
        return QStringLiteral("%1 is not an option of %2").arg(QLatin1String(option), command) + usageHint(info);
    };
    if (r.version)
        result.error = notFor("--version");
    else if (r.yes && !info->yes)
        result.error = notFor("--yes");
    else if (sha256Given && !info->sha256)
        result.error = notFor("--sha256");
    else if (r.wait && !info->wait)
        result.error = notFor("--wait");
    else if (repeatGiven && !info->repeat)
        result.error = notFor("--repeat");
    else if (r.all && !info->repeat)
        result.error = notFor("--all");
    else if (repeatGiven && !r.wait)
        result.error = QStringLiteral("--repeat needs --wait: each unit after the first is plugged in") + usageHint(info);
    else if (files.size() < info->minFiles)
        result.error = QStringLiteral("%1 needs FILE").arg(command) + usageHint(info);
    else if (files.size() > info->maxFiles)
        result.error = QStringLiteral("unexpected argument '%1'").arg(files.at(info->maxFiles)) + usageHint(info);
    else if (!files.isEmpty() && files.first().isEmpty())
        result.error = QStringLiteral("FILE must not be empty") + usageHint(info);
    if (result.ok() && !files.isEmpty())
        r.file = files.first();
    // --all --wait takes units until the user stops, unless --repeat says
    // how many.
    if (result.ok() && r.all && r.wait && !repeatGiven)
        r.repeat = 0;
    return result;
}

QString CommandLine::helpText(Command command)
{
    const CommandInfo *info = find(command);
    if (!info) {
        QString text = QStringLiteral("Usage: quilmo-cli COMMAND [OPTIONS]\n"
                                      "       quilmo-cli --help | --version | COMMAND --help\n\n"
                                      "The Quilmo updater from a terminal: finds a connected Quilmo DJ controller\n"
                                      "over USB HID, checks the update server and writes firmware into the unit.\n\n"
                                      "Commands:\n");
        for (const CommandInfo &c : commands) {
            const QString synopsis = QLatin1String(c.name)
                                     + QLatin1String(c.minFiles ? " FILE" : c.maxFiles ? " [FILE]" : "");
            text += QStringLiteral("  %1  %2\n").arg(synopsis, -12).arg(QLatin1String(c.summary));
        }
        text += QStringLiteral("\nOptions:\n") + QLatin1String(optionsText)
                + QStringLiteral("  --version         the updater's version\n\n") + QLatin1String(exitCodesText);
        return text;
    }
    QString text = QStringLiteral("Usage: quilmo-cli %1\n\n").arg(QLatin1String(info->usage))
                   + QLatin1String(info->description) + QStringLiteral("\n\nOptions:\n");
    const QStringList lines = QString::fromLatin1(optionsText).split(QLatin1Char('\n'));
    // An option's line and the lines that go on its text, for the options
    // this command takes.
    bool keep = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("  --"))) {
            const QString option = line.mid(2).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('['), 0, 0);
            keep = option == QLatin1String("--json") || option == QLatin1String("--quiet")
                   || option == QLatin1String("--help") || (option == QLatin1String("--yes") && info->yes)
                   || (option == QLatin1String("--sha256") && info->sha256)
                   || (option == QLatin1String("--wait") && info->wait)
                   || (option == QLatin1String("--repeat") && info->repeat)
                   || (option == QLatin1String("--all") && info->repeat);
        }
        if (keep && !line.isEmpty())
            text += line + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + QLatin1String(exitCodesText);
}

QString CommandLine::versionText()
{
    return QStringLiteral("quilmo-cli %1\n").arg(UpdaterVersion::number);
}

QString CommandLine::commandName(Command command)
{
    const CommandInfo *info = find(command);
    return info ? QLatin1String(info->name) : QString();
}
