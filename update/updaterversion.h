#ifndef UPDATERVERSION_H
#define UPDATERVERSION_H

#include <QString>

// The updater's own version: shown in the window title, compared with the
// version index, shown in the updater prompt after "0.".
namespace UpdaterVersion {
constexpr int number = 11;

inline QString windowTitle()
{
    return QStringLiteral("Quilmo updater v. ") + QString::number(number);
}
} // namespace UpdaterVersion

#endif // UPDATERVERSION_H
