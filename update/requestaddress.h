#ifndef REQUESTADDRESS_H
#define REQUESTADDRESS_H

#include <QString>
#include <QUrl>

// How an address taken from the version index becomes the URL the checker
// requests. Pure functions, no network.
namespace RequestAddress {

struct Outcome {
    bool accepted = false;
    // The URL to request: the stored host and path over plain HTTP, or over
    // HTTPS when the index wrote "https:".
    QUrl url;
    // What the stored member keeps once the request is issued: the path from
    // the "/" behind the host to the end, query and fragment included.
    QString path;
};

// An address is accepted when it holds exactly one "//", something after
// the host, and the host and path make a valid URL with a non-empty host;
// the part before "//" only chooses between HTTP and HTTPS.
Outcome resolve(const QString &stored);

// The address of an updater build, as the system's handler for web
// addresses gets it: only an absolute http or https URL with a host is
// accepted; any other value gives an invalid URL.
QUrl webAddress(const QString &stored);

} // namespace RequestAddress

#endif // REQUESTADDRESS_H
