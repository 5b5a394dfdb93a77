#ifndef SITECHECK_H
#define SITECHECK_H

#include "requestslot.h"
#include "serverrequest.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// A publisher's check of an update site before it ships, by the updater's
// own parser, signature check and rules: for each of the 17 unit types what
// a unit at each version would be offered (the version, its change log and
// image fetched, the image's size and digest checked), and every line of the
// index the update would refuse or ignore. The site is an update server's
// address, a folder laid out as the site (the index at
// wp-content/uploads/versions.txt, each file at its address's path) or an
// offline bundle. Lives on the thread that created it.
class SiteCheck : public QObject
{
    Q_OBJECT

public:
    // source: an http or https base address, a folder, or empty for the
    // update server built in.
    explicit SiteCheck(const QString &source, QObject *parent = nullptr);
    ~SiteCheck() override;

    void start();

signals:
    // One line of the report, translated; fault: a reason the site is not
    // sound.
    void reportLine(const QString &text, bool fault);
    void finished(bool sound);

private:
    struct Fetched {
        bool ok = false;
        QByteArray body;
        QString error;
    };

    QUrl indexUrl() const;
    QUrl fileUrl(const QUrl &address) const;
    void fetch(const QUrl &url, ServerReply::Body body, std::function<void(const Fetched &)> then);
    void onIndex(const Fetched &index);
    void onSignature(const Fetched &signature);
    void fetchFiles();
    void fetchNext();
    void report();
    void say(const QString &text, bool fault = false);

    QString source;
    enum class Kind { Server, SiteFolder, Bundle } kind = Kind::Server;
    RequestSlot requests;
    QByteArray rawIndex;
    bool signatureHolds = true;
    // Each file the index names, once, by its address as the index gives it.
    QList<QString> pending;
    QHash<QString, Fetched> files;
    int faults = 0;
};

#endif // SITECHECK_H
