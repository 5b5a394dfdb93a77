#ifndef UDEVRULEADVICE_H
#define UDEVRULEADVICE_H

#include <QString>
#include <QStringList>

// What to tell a user whose unit was found but could not be opened: without
// the udev rule that hands the units' hidraw nodes to the logged-in user
// only root may open them. The advice fits where this updater is: when the
// rule is installed it applies from the next plug-in, so replugging is all
// that is left; otherwise the rule's file is named by a path that exists
// here (the source tree beside a build, or the copy an install brought
// along), or, when there is none, the README says where to get it.
class UdevRuleAdvice
{
public:
    static const char *const ruleName; // "70-quilmo-units.rules"

    enum class Kind { Replug, Copy, Readme };
    struct Advice {
        Kind kind = Kind::Readme;
        QString ruleFile; // for Copy: the file to copy
    };

    // The folders udev reads the rule from: the package's and the
    // administrator's.
    static QStringList udevFolders();
    // Where a copy of the rule may be, seen from the program's folder: the
    // udev folder of its install prefix (an install under /usr/local, which
    // udev does not read), and packaging/ of the source tree a build folder
    // is in.
    static QStringList copyFolders(const QString &programFolder);

    // The advice for these folders, from the files that are there.
    static Advice advise(const QStringList &udevFolders, const QStringList &copyFolders);
    // The line of the not-found box for it, in the user's language.
    static QString line(const Advice &advice);
    // The line for this program on this system.
    static QString line();
};

#endif // UDEVRULEADVICE_H
