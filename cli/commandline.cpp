/*
 * Turns quilmo-cli's argument list into a Request or one error line, and builds the help from the
 * same tables that drive the parsing. Two constant tables, of options and of commands, hold the
 * names, limits and texts. parse() has scan() tidy the arguments first, then runs a parser that
 * knows every option to find the command, then one that knows only that command's options. The
 * checks after that fill the Request step by step and stop at the first problem, so next to an
 * error it may be only partly filled.
 */
#include "commandline.h"

#include "updaterversion.h"
#include "updateservers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace {
using Command = CommandLine::Command;

// Looks the text up when called, so the tables can hold plain literals. The context must be the
// one QT_TRANSLATE_NOOP names in the tables, or the lookup finds nothing and the English text
// comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// Each value is also the option's row in options[], its bit in CommandInfo::own and its slot in
// checkOptions()'s counters. A new option therefore goes to the same place here and in the table.
enum Option { Yes, Json, Quiet, Sha256, Wait, Repeat, Server, From, All, Help, Version };

struct OptionInfo {
    Option option;
    const char *name;      // the long name, without "--"
    const char *shortName; // one letter, or empty
    const char *valueName; // empty for a flag; --wait's value is optional and inline
    const char *synopsis;  // as the help shows it
    const char *description;
};

// The rows must stand in the enum's order, because optionInfo() uses the enum value as the index.
// It is also the order in which the help prints them.
const OptionInfo options[] = {
    {Yes, "yes", "y", "", "-y, --yes",
     QT_TRANSLATE_NOOP("CommandLine", "answer every question with yes (update, flash)")},
    {Json, "json", "", "", "--json", QT_TRANSLATE_NOOP("CommandLine", "print one JSON object on stdout, no progress")},
    {Quiet, "quiet", "q", "", "-q, --quiet", QT_TRANSLATE_NOOP("CommandLine", "print only failures")},
    {Sha256, "sha256", "", "HEX", "--sha256 HEX",
     QT_TRANSLATE_NOOP("CommandLine", "flash: refuse a file with another SHA-256 digest\n"
                                      "(64 hexadecimal characters) before anything is sent")},
    {Wait, "wait", "", "", "--wait[=SECONDS]",
     QT_TRANSLATE_NOOP("CommandLine", "wait for a unit to be plugged in (no limit without SECONDS)\n"
                                      "instead of ending with exit code 3")},
    {Repeat, "repeat", "", "N", "--repeat N",
     QT_TRANSLATE_NOOP("CommandLine", "update, with --wait: N units one after another, each\n"
                                      "plugged in after the last has finished (0: until stopped)")},
    {Server, "server", "", "URL", "--server URL",
     QT_TRANSLATE_NOOP("CommandLine", "check, update, bundle: ask this update server first\n"
                                      "(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf\n"
                                      "and the one built in)")},
    {From, "from", "", "DIR", "--from DIR",
     QT_TRANSLATE_NOOP("CommandLine", "check, update: read the offline bundle DIR, no network")},
    {All, "all", "", "", "--all",
     QT_TRANSLATE_NOOP("CommandLine", "update: every unit plugged in, all at the same time; with\n"
                                      "--wait also each one plugged in meanwhile (--repeat N: until\n"
                                      "N units were taken)")},
    {Help, "help", "h", "", "-h, --help", QT_TRANSLATE_NOOP("CommandLine", "the help of the program or of a command")},
    {Version, "version", "", "", "--version", QT_TRANSLATE_NOOP("CommandLine", "the updater's version")},
};

const OptionInfo &optionInfo(Option option)
{
    return options[option];
}

// Takes the name without dashes, long or short; null when no row has it.
const OptionInfo *findOption(const QString &name)
{
    // The test for an empty shortName is needed: "--=5" gives scan() an empty name, which would
    // otherwise equal the empty short name of --json.
    for (const OptionInfo &info : options)
        if (name == QLatin1String(info.name) || (*info.shortName && name == QLatin1String(info.shortName)))
            return &info;
    return nullptr;
}

QString dashed(Option option)
{
    return QStringLiteral("--") + QLatin1String(optionInfo(option).name);
}

struct CommandInfo {
    Command command;
    const char *name;
    const char *usage;   // after "quilmo-cli "
    const char *summary; // one line, for the program's help
    const char *description;
    // The fewest and the most positional arguments after the command's name. takeFile() enforces
    // both, and argumentsOf() derives "FILE" or "[FILE]" from them.
    int minFiles;
    int maxFiles;
    // Options of the command besides --json, --quiet and --help, a bit each.
    unsigned own;
};

// own is a bit set over Option: check has Wait, Server and From, bits 4, 6 and 7, so 16 + 64 + 128
// = 208. No row has Version, so "list --version" is refused as an option that is not list's. The
// limits 1 and 64 of bundle are DIR and up to 63 models.
const CommandInfo commands[] = {
    {Command::List, "list", "list [--wait[=SECONDS]]",
     QT_TRANSLATE_NOOP("CommandLine", "every unit found: type, halves, firmware version"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Lists every unit found: its type, the path of each half and its firmware version,\n"
                       "and, for a unit that could not be opened, why."),
     0, 0, 1u << Wait},
    {Command::Check, "check", "check [--wait[=SECONDS]] [--server URL]... [--from DIR]",
     QT_TRANSLATE_NOOP("CommandLine", "the unit's firmware against the update server's latest"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Shows the unit's firmware version, the update server's latest for its model,\n"
                       "whether that is newer, and its change log; also a newer updater build, if any.\n"
                       "Changes nothing."),
     0, 0, 1u << Wait | 1u << Server | 1u << From},
    {Command::Update, "update", "update [-y] [--all] [--wait[=SECONDS] [--repeat N]] [--server URL]... [--from DIR]",
     QT_TRANSLATE_NOOP("CommandLine", "the whole online update: check, question, download, transfer, install"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Checks the update server, asks whether to update the unit to the latest version,\n"
                       "downloads the image, sends it to the unit and follows the unit while it installs.\n"
                       "With --from DIR: the same from an offline bundle (see bundle), with no network."),
     0, 0, 1u << Yes | 1u << Wait | 1u << Repeat | 1u << Server | 1u << From | 1u << All},
    {Command::Flash, "flash", "flash FILE [-y] [--sha256 HEX] [--wait[=SECONDS]]",
     QT_TRANSLATE_NOOP("CommandLine", "send a local firmware image to the unit (no network)"),
     QT_TRANSLATE_NOOP("CommandLine", "Asks whether to flash the unit with FILE, then sends FILE to the unit\n"
                                      "and follows the unit while it installs. No network."),
     1, 1, 1u << Yes | 1u << Sha256 | 1u << Wait},
    {Command::Log, "log", "log [FILE] [--wait[=SECONDS]]", QT_TRANSLATE_NOOP("CommandLine", "download the unit's log"),
     QT_TRANSLATE_NOOP("CommandLine", "Downloads the unit's log into FILE (default: <start time>_log.enc in the\n"
                                      "current folder, the name the window gives it)."),
     0, 1, 1u << Wait},
    {Command::History, "history", "history", QT_TRANSLATE_NOOP("CommandLine", "the updates done on this computer"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Lists the updates done on this computer, newest first: the unit, the versions,\n"
                       "how each ended and what the unit reported at the next update or check."),
     0, 0, 0u},
    {Command::Bundle, "bundle", "bundle DIR [MODEL]... [--server URL]...",
     QT_TRANSLATE_NOOP("CommandLine", "copy what an offline update needs into a folder"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Copies the update server's index, its signature, and the change log and image of\n"
                       "each MODEL (the index's key, such as ZR8 or KOWA44; none: every model the\n"
                       "index offers) into DIR, each checked as the update checks it. 'update --from DIR'\n"
                       "then updates with no network, with the same checks."),
     1, 64, 1u << Server},
    {Command::SiteCheck, "site-check", "site-check [URL|DIR]",
     QT_TRANSLATE_NOOP("CommandLine", "check an update site before it ships"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Reads the site at URL (an update server's base address), in DIR (a folder laid\n"
                       "out as the site, or an offline bundle) or, with neither, the update server\n"
                       "built in, by the updater's own parser, signature check and rules. Prints, for\n"
                       "each unit type, what a unit at each version would be offered (the version,\n"
                       "its change log and image fetched, the image's size and SHA-256 checked), and\n"
                       "every line of the index the update would refuse or ignore. Exit code 0 only\n"
                       "when the site is sound."),
     0, 1, 0u},
};

// The argument words a command's help shows after its name.
const char *argumentsOf(const CommandInfo &c)
{
    // bundle and site-check come first because their limits alone would make them " FILE" and "
    // [FILE]". The leading space lets callers append the result straight to the name.
    if (c.command == Command::Bundle)
        return " DIR [MODEL]...";
    if (c.command == Command::SiteCheck)
        return " [URL|DIR]";
    // flash (1, 1) gives " FILE", log (0, 1) gives " [FILE]" and list (0, 0) gives nothing.
    return c.minFiles ? " FILE" : c.maxFiles ? " [FILE]" : "";
}

// Null for Command::None, which has no row; helpText() takes that as the request for the program's
// help.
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

// No row of commands[] has this name, so find() gives null for it and parse() has to test for it
// separately.
const char helpCommand[] = "help";

// The options a command takes: its own and those of every command.
QList<Option> optionsOf(const CommandInfo *info)
{
    // Null stands for the program itself, as in usageHint() and checkOptions().
    if (!info)
        return {Help};
    QList<Option> list{Json, Quiet, Help};
    // The shift binds tighter than the &, so this tests the option's single bit. The result starts
    // with the three common options and is not in table order.
    for (const OptionInfo &option : options)
        if (info->own & 1u << option.option)
            list << option.option;
    return list;
}

void addOptions(QCommandLineParser &parser, const QList<Option> &list)
{
    // The parser gets no descriptions, since helpText() writes the help itself. An empty value
    // name makes the option a flag; --wait is declared that way too, which is why scan() has to
    // take its inline value out beforehand.
    for (Option option : list) {
        const OptionInfo &info = optionInfo(option);
        QStringList names{QLatin1String(info.name)};
        if (*info.shortName)
            names.prepend(QLatin1String(info.shortName));
        parser.addOption(QCommandLineOption(names, QString(), QLatin1String(info.valueName)));
    }
}

QString exitCodesText()
{
    return CommandLine::tr("Exit codes:") + QLatin1Char('\n')
           + CommandLine::tr("  0    done (or units listed, or a newer version found by check)\n"
                        "  1    a failure, or bad usage\n"
                        "  2    nothing to do (up to date, or the question answered No)\n"
                        "  3    no unit found\n"
                        "  130  stopped by the user before anything was sent\n");
}

// "  --sha256 HEX      flash: refuse ...", the description's further lines
// indented under its first.
QString optionLines(Option option)
{
    const OptionInfo &info = optionInfo(option);
    const QStringList lines = translated(info.description).split(QLatin1Char('\n'));
    // A negative width pads on the right. Two spaces, 18 columns of synopsis and two more spaces
    // make the 22 columns by which the further lines are indented, so a change to one number needs
    // the other changed too.
    QString text = QStringLiteral("  %1  %2\n").arg(QLatin1String(info.synopsis), -18).arg(lines.first());
    for (int i = 1; i < lines.size(); ++i)
        text += QString(22, QLatin1Char(' ')) + lines.at(i) + QLatin1Char('\n');
    return text;
}

QString usageHint(const CommandInfo *info)
{
    // Starts with "; " because it is appended to an error line.
    return info ? CommandLine::tr("; see 'quilmo-cli %1 --help'").arg(QLatin1String(info->name))
                : CommandLine::tr("; see 'quilmo-cli --help'");
}

// A whole number from "0" up; -1 when text is none.
int wholeNumber(const QString &text)
{
    // At most nine digits, so the largest value, 999999999, fits an int and toInt() cannot
    // overflow. A sign, a space between digits or an empty text gives -1, which callers can tell
    // from a real 0.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch() ? text.toInt() : -1;
}

// What QCommandLineParser cannot read itself: --wait's inline value (taken
// out, "--wait" left), a value given to a flag and a value missing at the
// end. Stops at "--"; a value that follows its option is passed over.
struct Scan {
    QStringList arguments;
    QStringList waitValues;
    QString error; // the first
};

Scan scan(const QStringList &arguments)
{
    // For example, "log --wait=30 --json=1" leaves "log --wait --json" in arguments, "30" in
    // waitValues and "--json takes no value" in error.
    Scan s;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        s.arguments << argument;
        // Everything after "--" is copied unread, so a file named "--wait=5" can still be given
        // there.
        if (argument == QLatin1String("--")) {
            s.arguments << arguments.mid(i + 1);
            break;
        }
        // Short options need no look here: none of them takes a value, so none can have a
        // following argument to pass over.
        if (!argument.startsWith(QLatin1String("--")))
            continue;
        const int equals = argument.indexOf(QLatin1Char('='));
        // With "--repeat=3" equals is 8, and mid(2, 6) gives "repeat"; without "=" the length -1
        // takes the rest.
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const OptionInfo *info = findOption(name);
        // findOption() also knows the short names, so "--y" would pass for --yes. One letter after
        // two dashes is reported as unknown instead, without its "=value".
        if (name.size() == 1 && s.error.isEmpty())
            s.error = CommandLine::tr("unknown option '%1'").arg(argument.section(QLatin1Char('='), 0, 0));
        if (!info || name.size() == 1)
            continue; // QCommandLineParser names the others
        const QString shown = dashed(info->option);
        if (info->option == Wait) {
            if (equals >= 0) {
                // "--wait=" adds an empty text rather than nothing, so that checkOptions() sees it
                // and refuses it as no number.
                s.waitValues << argument.mid(equals + 1);
                s.arguments.last() = shown;
            }
        } else if (!*info->valueName) {
            if (equals >= 0) {
                if (s.error.isEmpty())
                    s.error = CommandLine::tr("%1 takes no value").arg(shown);
                // The value is dropped even though this is an error, so that the parser still sees
                // the flag: after "--json=1" parse() can still set json for the error's output.
                s.arguments.last() = shown;
            }
        } else if (equals < 0) {
            // The next argument is copied here and skipped by the loop, whatever it looks like: in
            // "--from --wait=5" the text "--wait=5" is the folder and must not be rewritten.
            if (i + 1 < arguments.size())
                s.arguments << arguments.at(++i);
            else if (s.error.isEmpty())
                s.error = CommandLine::tr("%1 needs a value").arg(shown);
        }
    }
    return s;
}

// The argument an unknown option name came from ("--force" for "force").
QString unknownOption(const QString &name, const QStringList &arguments)
{
    // The parser reports unknown names without their dashes, so the arguments are searched for the
    // long form: "--force=1" is shown as "--force". With no such argument the name came from a
    // short option, and "x" is shown as "-x".
    const QString dashedName = QStringLiteral("--") + name;
    for (const QString &argument : arguments)
        if (argument == dashedName || argument.startsWith(dashedName + QLatin1Char('=')))
            return dashedName;
    return QStringLiteral("-") + name;
}

// What the command's own parser found, checked: a known option of another
// command, an unknown one, one given twice, a value that cannot be.
QString checkOptions(const QCommandLineParser &own, const CommandInfo *info, const Scan &s, CommandLine::Request &r)
{
    const QString command = info ? QLatin1String(info->name) : QLatin1String(helpCommand);
    const QStringList unknown = own.unknownOptionNames();
    // This check comes first, as the later ones look only at options the command has. findOption()
    // tells "--repeat is not an option of list" from an option that exists nowhere.
    if (!unknown.isEmpty()) {
        const OptionInfo *known = findOption(unknown.first());
        return known ? CommandLine::tr("%1 is not an option of %2").arg(dashed(known->option), command)
                     : CommandLine::tr("unknown option '%1'").arg(unknownOption(unknown.first(), s.arguments));
    }
    // One counter for each row of options[], all starting at 0.
    std::array<int, std::size(options)> seen{};
    // The list has an entry for each time an option was given, under the name used. Going through
    // findOption() makes "-y --yes" count as the same option twice. It cannot return null here,
    // because the parser's options all came from the table.
    for (const QString &name : own.optionNames()) {
        const Option option = findOption(name)->option;
        // --server names one server each time it is given.
        if (++seen[option] == 2 && option != Server)
            return CommandLine::tr("%1 is given more than once").arg(dashed(option));
    }
    // For "help" only the unknown and repeated options matter; no field of the Request is filled
    // from options here.
    if (!info)
        return QString();

    auto isSet = [&](Option option) { return seen[option] > 0; };
    r.yes = isSet(Yes);
    r.wait = isSet(Wait);
    r.all = isSet(All);
    if (isSet(Sha256)) {
        const QString hex = own.value(QLatin1String(optionInfo(Sha256).name));
        // The pattern has to be checked before the conversion, because fromHex() skips characters
        // that are not hexadecimal and would return a shorter digest without complaint. 64
        // characters become 32 bytes.
        static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        if (!digest.match(hex).hasMatch())
            return CommandLine::tr("--sha256 needs 64 hexadecimal characters, not '%1'").arg(hex);
        r.sha256 = QByteArray::fromHex(hex.toLatin1());
    }
    if (!s.waitValues.isEmpty()) {
        // Only the first value is needed: a second --wait has already been refused above. Both 0
        // and wholeNumber()'s -1 are errors, while a plain --wait adds no value and leaves
        // waitSeconds at 0, no limit.
        r.waitSeconds = wholeNumber(s.waitValues.first());
        if (r.waitSeconds <= 0)
            return CommandLine::tr("--wait=SECONDS needs a whole number of seconds above 0, not '%1'")
                .arg(s.waitValues.first());
    }
    if (isSet(Server)) {
        // values() keeps the order of the command line, which is the order in which the servers
        // are to be asked.
        for (const QString &address : own.values(QLatin1String(optionInfo(Server).name))) {
            if (!UpdateServers::isServerAddress(address))
                return CommandLine::tr("--server needs an http or https address with a host, not '%1'").arg(address);
            r.servers << address;
        }
    }
    if (isSet(From)) {
        r.from = own.value(QLatin1String(optionInfo(From).name));
        // An empty from is also the field's default, so "--from=" would look as if the option had
        // not been given.
        if (r.from.isEmpty())
            return CommandLine::tr("--from needs a folder");
        if (isSet(Server))
            return CommandLine::tr("--from reads no server: --server has no use with it");
    }
    // How repeat comes out: "--wait" alone keeps the default 1, "--wait --repeat 3" gives 3,
    // "--all --wait" gives 0, and "--all" without --wait stays at 1.
    if (isSet(Repeat)) {
        const QString count = own.value(QLatin1String(optionInfo(Repeat).name));
        r.repeat = wholeNumber(count);
        if (r.repeat < 0)
            return CommandLine::tr("--repeat needs a whole number of units (0: until stopped), not '%1'").arg(count);
        if (!r.wait)
            return CommandLine::tr("--repeat needs --wait: each unit after the first is plugged in");
    } else if (r.all && r.wait) {
        // --all --wait takes units until the user stops, unless --repeat
        // says how many.
        r.repeat = 0;
    }
    return QString();
}
// No command: only --version, alone. Empty when that is what was given.
QString checkProgramOptions(const QCommandLineParser &all, const Scan &s)
{
    // Unlike in parse()'s path for a command, an unknown option is named before an error from
    // scan().
    if (!all.unknownOptionNames().isEmpty())
        return CommandLine::tr("unknown option '%1'").arg(unknownOption(all.unknownOptionNames().first(), s.arguments));
    if (!s.error.isEmpty())
        return s.error;
    if (!all.isSet(QLatin1String(optionInfo(Version).name)))
        return CommandLine::tr("no command given");
    // optionNames() counts repeats, so "--version --version" is refused here as well as "--version
    // --json".
    if (all.optionNames().size() > 1)
        return CommandLine::tr("--version takes no other option");
    return QString();
}

// The command's FILE, if it takes one, from the arguments left.
QString takeFile(const QStringList &files, const CommandInfo *info, CommandLine::Request &r)
{
    if (files.size() < info->minFiles)
        return info->command == Command::Bundle ? CommandLine::tr("%1 needs DIR").arg(QLatin1String(info->name))
                                                : CommandLine::tr("%1 needs FILE").arg(QLatin1String(info->name));
    // The index maxFiles is that of the first argument too many: for "log a b" it is 1, so 'b' is
    // named.
    if (files.size() > info->maxFiles)
        return CommandLine::tr("unexpected argument '%1'").arg(files.at(info->maxFiles));
    // An empty file in the Request means that none was given, which for log selects the default
    // name. An argument of "" must therefore not get through.
    if (!files.isEmpty() && files.first().isEmpty())
        return CommandLine::tr("FILE must not be empty");
    if (!files.isEmpty())
        r.file = files.first();
    // The first argument is the folder, already in file; the rest are models, and an empty list
    // means every model.
    if (info->command == Command::Bundle)
        r.models = files.mid(1);
    return QString();
}
} // namespace

CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    Result result;
    Request &r = result.request;
    const Scan s = scan(arguments);
    // QCommandLineParser takes the first entry for the program's name and skips it. Without one
    // the first real argument would be lost.
    const QStringList withProgram = QStringList{QStringLiteral("quilmo-cli")} + s.arguments;

    // The command: the first argument that is no option nor an option's value.
    QCommandLineParser all;
    QList<Option> every;
    for (const OptionInfo &info : options)
        every << info.option;
    addOptions(all, every);
    // The return value is not used: this pass only finds the positional arguments and the early
    // flags, and the checks below report what is wrong.
    all.parse(withProgram);
    // Read before the first return, so that even an unknown command's error can be given as JSON.
    r.json = all.isSet(QLatin1String(optionInfo(Json).name));
    r.quiet = all.isSet(QLatin1String(optionInfo(Quiet).name));
    // Taken from the parser that knows every option, because only it can tell values from
    // arguments: in "--repeat 3 update" it knows that 3 belongs to --repeat. What is left after
    // the command goes to takeFile().
    QStringList positional = all.positionalArguments();
    const QString name = positional.isEmpty() ? QString() : positional.takeFirst();
    const CommandInfo *info = find(name);
    const bool helpAsked = name == QLatin1String(helpCommand);
    if (!name.isEmpty() && !info && !helpAsked) {
        result.error = CommandLine::tr("unknown command '%1'").arg(name) + usageHint(nullptr);
        return result;
    }
    // "help flash" sets info to flash's row, so the Request names the same command as "flash
    // --help". A plain "help" leaves info null and the command None.
    if (helpAsked && !positional.isEmpty()) {
        // help COMMAND: the command's help.
        info = find(positional.first());
        if (!info) {
            result.error = CommandLine::tr("unknown command '%1'").arg(positional.first()) + usageHint(nullptr);
            return result;
        }
        positional.removeFirst();
    }
    if (info)
        r.command = info->command;
    r.help = helpAsked || all.isSet(QLatin1String(optionInfo(Help).name));
    // This return has to stand before the check for a missing command, or "--help" alone would end
    // as "no command given". It also skips scan()'s error and the option checks, so "flash
    // --sha256 --help" is not covered by them only if --help is read as an option.
    if (r.help && !helpAsked)
        return result;

    if (name.isEmpty()) {
        const QString error = checkProgramOptions(all, s);
        if (error.isEmpty())
            r.version = true;
        else
            result.error = error + usageHint(nullptr);
        return result;
    }

    // The command's own options only.
    QCommandLineParser own;
    addOptions(own, helpAsked ? QList<Option>{Help} : optionsOf(info));
    own.parse(withProgram);
    // Null for help, even for "help flash": the hint then points to the program's help, and
    // checkOptions() stops before the command's values.
    const CommandInfo *hinted = helpAsked ? nullptr : info;
    // An error from scan() goes first, since the parser has been given arguments already altered
    // because of it.
    QString error = s.error.isEmpty() ? checkOptions(own, hinted, s, r) : s.error;
    if (error.isEmpty() && helpAsked && !positional.isEmpty())
        error = CommandLine::tr("unexpected argument '%1'").arg(positional.first());
    // info is not null here: an empty name and an unknown one have returned above, and help is
    // excluded.
    if (error.isEmpty() && !helpAsked)
        error = takeFile(positional, info, r);
    if (!error.isEmpty())
        result.error = error + usageHint(hinted);
    return result;
}

QString CommandLine::helpText(Command command)
{
    const CommandInfo *info = find(command);
    if (!info) {
        QString text = CommandLine::tr("Usage:") + QStringLiteral(" quilmo-cli COMMAND [OPTIONS]\n"
                                                         "       quilmo-cli help [COMMAND] | --version\n\n")
                       + CommandLine::tr("The Quilmo updater from a terminal: finds a connected Quilmo DJ controller\n"
                                    "over USB HID, checks the update server and writes firmware into the unit.")
                       + QStringLiteral("\n\n") + CommandLine::tr("Commands:") + QLatin1Char('\n');
        // One column for every command's synopsis, the widest one's.
        int width = 14;
        for (const CommandInfo &c : commands)
            width = qMax(width, int(qstrlen(c.name) + qstrlen(argumentsOf(c))));
        for (const CommandInfo &c : commands) {
            const QString synopsis = QLatin1String(c.name) + QLatin1String(argumentsOf(c));
            text += QStringLiteral("  %1  %2\n").arg(synopsis, -width).arg(translated(c.summary));
        }
        text += QStringLiteral("  %1  %2\n")
                    .arg(QStringLiteral("help [COMMAND]"), -width)
                    .arg(CommandLine::tr("the help of the program or of a command"));
        text += QLatin1Char('\n') + CommandLine::tr("Options:") + QLatin1Char('\n');
        for (const OptionInfo &option : options)
            text += optionLines(option.option);
        return text + QLatin1Char('\n') + exitCodesText();
    }
    QString text = CommandLine::tr("Usage:") + QStringLiteral(" quilmo-cli %1\n\n").arg(QLatin1String(info->usage))
                   + translated(info->description) + QStringLiteral("\n\n") + CommandLine::tr("Options:")
                   + QLatin1Char('\n');
    // optionsOf() puts the common options first, so it serves only as a set here. Walking the
    // table instead gives flash the order --yes, --json, --quiet, --sha256, --wait, --help.
    const QList<Option> own = optionsOf(info);
    // In the order of the program's help.
    for (const OptionInfo &option : options)
        if (own.contains(option.option))
            text += optionLines(option.option);
    return text + QLatin1Char('\n') + exitCodesText();
}

QString CommandLine::versionText()
{
    return QStringLiteral("quilmo-cli %1\n").arg(UpdaterVersion::number);
}

QString CommandLine::commandName(Command command)
{
    const CommandInfo *info = find(command);
    // Command::None has no name and gives a null string.
    return info ? QLatin1String(info->name) : QString();
}
