#ifndef BUNDLEMAKER_H
#define BUNDLEMAKER_H

#include "requestslot.h"
#include "serverrequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Makes an offline bundle (UpdateBundle) from the update servers: the index
// and its signature as they were sent, then for each model asked for (by its
// index key, "ZR8", "DRAVIK", ...; none: every model the index offers) its
// change log and its image. Every check of the update is made before
// anything is written: the signature with the built-in keys and the time of
// the index (in a build with index keys), each image's length and digest.
// A model under a signed index whose image has no digest is not bundled, as
// it would not be offered. Lives on the thread that created it.
class BundleMaker : public QObject
{
    Q_OBJECT

public:
    BundleMaker(const QString &directory, const QStringList &models, QObject *parent = nullptr);
    ~BundleMaker() override;

    void start();

signals:
    // One file of the bundle written: its path below the folder and size.
    void fileWritten(const QString &path, qint64 size);
    // The end: an empty error when the bundle is whole.
    void finished(const QString &error);

private:
    struct Item {
        QString model;
        QString path;       // below the bundle
        QUrl address;
        QByteArray sha256;  // for an image named by its digest
        bool image = false;
    };

    void requestIndex();
    void onIndex(const QByteArray &body);
    void onSignature(const QByteArray &signature);
    void plan(const QByteArray &index);
    void next();
    void onItem(const QByteArray &body);
    void fail(const QString &error);
    bool write(const QString &path, const QByteArray &data);
    ServerRequest *request(const QUrl &url, ServerReply::Body body);

    const QString folder;
    const QStringList models;
    QStringList servers;
    int serverIndex = 0;
    RequestSlot requests;
    QByteArray rawIndex;
    QByteArray signatureFile;
    QList<Item> items;
    bool ended = false;
};

#endif // BUNDLEMAKER_H
