/*
 * Picks the sentence shown when a unit was found but access was denied, by looking for the udev
 * rule's file on disk. The folder lists go into advise(), which returns a kind and perhaps a path,
 * and line() turns that into translated text. Nothing is cached, so a rule installed meanwhile is
 * noticed at the next call.
 */
#include "udevruleadvice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// readmeText spells this name out again, so a rename has to change both.
const char *const UdevRuleAdvice::ruleName = "70-quilmo-units.rules";

namespace {
// How many folders above the program's a source tree is looked for in
// (build/, build/tests/, a build folder of its own inside build/).
constexpr int sourceTreeLevels = 3;

const char *const replugText = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The unit was found, but access was denied. The udev rule that allows it is installed and applies from the "
    "next plug-in: unplug the unit and plug it in again.");
const char *const copyText = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.");
const char *const readmeText = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the "
    "updater's README describes and reconnect the unit.");

// A path as it is typed into a shell.
QString shellWord(const QString &path)
{
    // An empty path fails this match too and comes out as a pair of quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds
    // an escaped quote and reopens it: it's becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(path).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

QString ruleIn(const QString &folder)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(UdevRuleAdvice::ruleName));
}
} // namespace

QStringList UdevRuleAdvice::udevFolders()
{
    return {QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/etc/udev/rules.d")};
}

QStringList UdevRuleAdvice::copyFolders(const QString &programFolder)
{
    // From /src/build/tests this gives /src/build/lib/udev/rules.d, then packaging under
    // /src/build/tests, /src/build, /src and /, nearest first.
    QStringList folders{QDir::cleanPath(programFolder + QStringLiteral("/../lib/udev/rules.d"))};
    QString up = programFolder;
    for (int level = 0; level <= sourceTreeLevels; ++level) {
        folders << QDir::cleanPath(up + QStringLiteral("/packaging"));
        up += QStringLiteral("/..");
    }
    return folders;
}

UdevRuleAdvice::Advice UdevRuleAdvice::advise(const QStringList &udevFolders, const QStringList &copyFolders)
{
    // Installed rules are checked first, otherwise a user who already has the rule would be told
    // to copy it again.
    for (const QString &folder : udevFolders)
        if (QFileInfo(ruleIn(folder)).isFile())
            return {Kind::Replug, QString()};
    for (const QString &folder : copyFolders) {
        const QString file = ruleIn(folder);
        // The path is made absolute because the command may be typed in any directory.
        if (QFileInfo(file).isFile())
            return {Kind::Copy, QFileInfo(file).absoluteFilePath()};
    }
    return {Kind::Readme, QString()};
}

QString UdevRuleAdvice::line(const Advice &advice)
{
    switch (advice.kind) {
    case Kind::Replug:
        return QCoreApplication::translate("MainWindow", replugText);
    case Kind::Copy:
        return QCoreApplication::translate("MainWindow", copyText).arg(shellWord(advice.ruleFile));
    case Kind::Readme:
        break;
    }
    return QCoreApplication::translate("MainWindow", readmeText);
}

QString UdevRuleAdvice::line()
{
    return line(advise(udevFolders(), copyFolders(QCoreApplication::applicationDirPath())));
}
