#ifndef UPDATESERVERS_H
#define UPDATESERVERS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The update servers the index is asked of, in order: those given on the
// command line (quilmo-cli --server), those of QUILMO_UPDATE_SERVERS (space
// separated), those of "update-servers=" in
// $XDG_CONFIG_HOME/quilmo-updater/updater.conf (~/.config when unset), and
// the one built in last; each address once. An address is a base address
// ("https://mirror.example.org" or with a path, "http://host/quilmo"), below
// which the index lies as on the built-in server.
namespace UpdateServers {

// True for one address the list may hold: an http or https URL with a
// host, no user, query or fragment.
bool isServerAddress(const QString &address);

// The addresses of a space-separated list that are http or https URLs with
// a host (a trailing "/" dropped); each other one is left out with one
// diagnostic line.
QStringList parse(const QString &list);

// The value of the last "update-servers=" line of a configuration file's
// text; lines starting with "#" are comments.
QString configValue(const QByteArray &text);

QString configPath();

// The servers to try, builtIn last.
QStringList list(const QString &builtIn);

// The command line's servers, set by the face before the first check.
void setCommandLineServers(const QStringList &servers);

} // namespace UpdateServers

#endif // UPDATESERVERS_H
