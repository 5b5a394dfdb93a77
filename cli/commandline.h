#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// quilmo-cli's arguments: one command, its file, and the options, read by
// QCommandLineParser in two steps: the command first (with every option
// known, so that "--repeat 3 update" finds update), then the arguments again
// with the command's own options only, so that another command's option is
// named as such.
//
// Options may stand before or after the command; "--" ends them. A value is
// given as "--repeat 3" or "--repeat=3"; --wait takes one only as
// "--wait=SECONDS", so that "log --wait FILE" keeps FILE. An option given
// twice is bad usage, a flag too. "help [COMMAND]" is "[COMMAND] --help".
// --help wins over everything else but an unknown command.
//
// The error lines and the help are in the user's language: parse() and
// helpText() translate, so they run once the translations are installed.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Command { None, List, Check, Update, Flash, Log, History, Bundle, SiteCheck };

    struct Request {
        Command command = Command::None;
        QString file; // flash: the image; log: the output file, empty for the default name; bundle: the folder;
                      // site-check: the site's address or folder, empty for the server built in
        QStringList models; // bundle: the models' index keys; empty: every model the index offers
        bool help = false;
        bool version = false;
        bool yes = false;
        bool json = false; // also set when the arguments are bad: the JSON object is still asked for
        bool quiet = false;
        QByteArray sha256; // flash: the 32 bytes of the digest the file must have; empty: any
        bool wait = false;
        int waitSeconds = 0; // with wait: 0 is no limit
        int repeat = 1;      // update: units one after another; 0 until stopped
        QStringList servers; // --server, in order: asked before the configured ones
        QString from;        // check, update: the offline bundle read in place of the servers
        bool all = false;    // update: every unit at once (with wait: also those plugged in later)
    };

    struct Result {
        Request request;
        QString error; // one line; empty when the arguments are fine
        bool ok() const { return error.isEmpty(); }
    };

    // arguments without the program's name.
    static Result parse(const QStringList &arguments);

    // The whole program's help (Command::None) or one command's, each with
    // the exit codes.
    static QString helpText(Command command = Command::None);
    // "quilmo-cli 11": the updater's version.
    static QString versionText();
    static QString commandName(Command command);
};

#endif // COMMANDLINE_H
