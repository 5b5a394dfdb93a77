/*
 * Drives a chain of server requests, each started from the answer to the one before. The index
 * comes first, then its signature where one is required; plan() turns the index into a list of
 * items, and next() and onItem() work through that list one download at a time. Files are written
 * as they arrive, the signature and the index after the rest. Errors that no other server can mend
 * end in fail(), and the ended flag keeps finished from being emitted twice.
 */
#include "bundlemaker.h"

#include "applicationdirectory.h"
#include "imagedigest.h"
#include "imagehasher.h"
#include "indexkeys.h"
#include "indexsignature.h"
#include "indextimestore.h"
#include "requestaddress.h"
#include "updatebundle.h"
#include "updatechecker.h"
#include "updateprotocol.h"
#include "updateservers.h"
#include "versionindex.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace UpdateProtocol;

namespace {
// The 17 unit types' models, each once, in the catalogue's order.
QStringList allModels()
{
    QStringList keys;
    // Types are numbered without a gap from 0, so the first unknown number ends the loop. Types
    // that share a model key give one entry.
    for (int type = 0; VersionIndex::knowsUnitType(type); ++type) {
        const QString key = VersionIndex::modelKey(type);
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}
} // namespace

BundleMaker::BundleMaker(const QString &directory, const QStringList &models, QObject *parent)
    : QObject(parent)
    , folder(directory)
    , models(models)
{
}

BundleMaker::~BundleMaker() = default;

ServerRequest *BundleMaker::request(const QUrl &url, ServerReply::Body body)
{
    ServerRequest *current = requests.replace(url, body, this);
    connect(current, &ServerRequest::failed, this, [this](ServerRequest::Failure, const QString &reason) {
        // The index or its signature: the next server, as the update asks.
        if (items.isEmpty() && serverIndex + 1 < servers.size()) {
            qCritical("The update server %s failed: %s", qPrintable(servers.at(serverIndex)), qPrintable(reason));
            ++serverIndex;
            requestIndex();
            return;
        }
        fail(QStringLiteral("%1: %2").arg(requests.current()->url().toString(), reason));
    });
    return current;
}

void BundleMaker::start()
{
    const QStringList known = allModels();
    for (const QString &model : models) {
        // Checked before any request, so a mistyped model costs no download. finished is then
        // emitted from within start(), so the receiver has to be connected before the call.
        if (!known.contains(model)) {
            fail(QStringLiteral("%1 is not a model of the index (%2)").arg(model, known.join(QStringLiteral(", "))));
            return;
        }
    }
    servers = UpdateServers::list(UpdateChecker::builtInServer());
    serverIndex = 0;
    requestIndex();
}

void BundleMaker::requestIndex()
{
    // After a switch of server both files are asked for again, so an index is never checked
    // against another server's signature.
    rawIndex.clear();
    ServerRequest *index =
        request(QUrl(servers.at(serverIndex) + QLatin1String(indexPath), QUrl::TolerantMode), ServerReply::Body::Text);
    index->setKeptLimit(maxIndexSize);
    connect(index, &ServerRequest::done, this, &BundleMaker::onIndex);
    index->start();
}

void BundleMaker::onIndex(const QByteArray &body)
{
    rawIndex = body;
    qCritical("The version index came from %s", qPrintable(servers.at(serverIndex)));
    // signatureFile stays empty on this path, and next() then writes no signature.
    if (!IndexKeys::signatureRequired()) {
        plan(rawIndex);
        return;
    }
    ServerRequest *signature =
        request(QUrl(servers.at(serverIndex) + QLatin1String(indexPath) + QLatin1String(signatureSuffix),
                     QUrl::TolerantMode),
                ServerReply::Body::Text);
    signature->setKeptLimit(Minisign::maxSignatureFileSize);
    connect(signature, &ServerRequest::done, this, &BundleMaker::onSignature);
    signature->start();
}

void BundleMaker::onSignature(const QByteArray &signature)
{
    // As the update checks it; the kept time is only read: the update that
    // reads the bundle keeps it.
    const IndexTimeStore store(ApplicationDirectory::path());
    const std::optional<qint64> newest = store.newestAccepted();
    // No value is not the same as no index accepted so far: without a readable time an older index
    // could not be told apart, so the run stops here.
    if (!newest) {
        fail(QStringLiteral("%1 is damaged: no index is taken until it is removed").arg(store.path()));
        return;
    }
    // The check runs over the bytes as received, before plan() strips carriage returns from its
    // own copy. next() writes those same raw bytes, so the signature still matches in the bundle.
    const IndexSignature::Verdict verdict =
        IndexSignature::check(rawIndex, signature, IndexKeys::keys(), *newest, QDateTime::currentSecsSinceEpoch());
    if (verdict.outcome != IndexSignature::Outcome::Accepted) {
        fail(QStringLiteral("the version index is refused: %1").arg(verdict.reason));
        return;
    }
    signatureFile = signature;
    plan(rawIndex);
}

void BundleMaker::plan(const QByteArray &index)
{
    const QMap<QString, QString> entries = VersionIndex::parse(VersionIndex::withoutCarriageReturns(index));
    const QStringList wanted = models.isEmpty() ? allModels() : models;
    for (const QString &model : wanted) {
        const QString bin = entries.value(model + QLatin1String(binSuffix));
        const QString log = entries.value(model + QLatin1String(changeLogSuffix));
        // An entry needs a readable version, an image address and a change log address. A model
        // lacking one is passed over when all models are wanted, but ends the run when models were
        // named, since the caller would otherwise miss one it asked for.
        if (!VersionIndex::parseVersion(entries.value(model + QLatin1String(versionSuffix))) || bin.isEmpty()
            || log.isEmpty()) {
            if (!models.isEmpty()) {
                fail(QStringLiteral("the version index offers no firmware for %1").arg(model));
                return;
            }
            continue;
        }
        const ImageDigest::Expected digest = ImageDigest::parse(entries.value(model + QLatin1String(sha256Suffix)));
        // Without required signatures an absent digest is accepted, as long as parse() calls the
        // entry valid; with them it must be there.
        if (!digest.valid || (IndexKeys::signatureRequired() && digest.sha256.isEmpty())) {
            qCritical("%s is not bundled: the version index names no usable digest of its image",
                          qPrintable(model));
            if (!models.isEmpty()) {
                fail(QStringLiteral("the version index names no usable digest of the %1 image").arg(model));
                return;
            }
            continue;
        }
        // false comes first, so a model's change log is queued ahead of its image.
        for (const bool image : {false, true}) {
            const RequestAddress::Outcome address = RequestAddress::resolve(image ? bin : log);
            Item item;
            item.model = model;
            item.image = image;
            item.address = address.url;
            item.sha256 = image ? digest.sha256 : QByteArray();
            item.path = address.accepted ? UpdateBundle::relativePath(address.url) : QString();
            // An address that was refused or has no place below the bundle ends the whole run,
            // also when no model was named.
            if (item.path.isEmpty()) {
                fail(QStringLiteral("the address %1 of %2 cannot be bundled").arg(image ? bin : log, model));
                return;
            }
            // Two models may name the same file, such as a shared change log; it is then queued,
            // fetched and written once.
            bool known = false;
            for (const Item &other : qAsConst(items))
                known = known || other.path == item.path;
            if (!known)
                items.append(item);
        }
    }
    if (items.isEmpty()) {
        fail(QStringLiteral("the version index offers no firmware to bundle"));
        return;
    }
    next();
}

void BundleMaker::next()
{
    // onItem() queues this call, so it can arrive after the run has ended.
    if (ended)
        return;
    if (items.isEmpty()) {
        // The index last: a bundle with an index is one whose files are all
        // there.
        if (!signatureFile.isEmpty()
            && !write(QLatin1String(indexFileName) + QLatin1String(signatureSuffix), signatureFile))
            return;
        if (!write(QLatin1String(indexFileName), rawIndex))
            return;
        ended = true;
        emit finished(QString());
        return;
    }
    const Item &item = items.first();
    // An image with a digest is asked for as DigestedImage and compared in onItem(); one without
    // is asked for as Image and gets no comparison there.
    ServerRequest *file = request(item.address, item.image ? (item.sha256.isEmpty() ? ServerReply::Body::Image
                                                                                    : ServerReply::Body::DigestedImage)
                                                           : ServerReply::Body::Text);
    connect(file, &ServerRequest::done, this, &BundleMaker::onItem);
    file->start();
}

void BundleMaker::onItem(const QByteArray &body)
{
    // Taken by value, because the entry leaves the list here while its path and digest are still
    // needed below.
    const Item item = items.takeFirst();
    if (item.image && !item.sha256.isEmpty()
        && ImageHasher::sha256Of(body) != item.sha256) {
        fail(QStringLiteral("the %1 image from %2 does not match the digest of the version index")
                 .arg(item.model, item.address.toString()));
        return;
    }
    if (!write(item.path, body))
        return;
    // The next request once this one's signal is over.
    QMetaObject::invokeMethod(this, &BundleMaker::next, Qt::QueuedConnection);
}

bool BundleMaker::write(const QString &path, const QByteArray &data)
{
    // On false, fail() has already been called, so callers just return. An absolute path would
    // make absoluteFilePath() ignore the folder; the paths passed here are meant to be relative to
    // it.
    const QString file = QDir(folder).absoluteFilePath(path);
    if (!QDir().mkpath(QFileInfo(file).path())) {
        fail(QStringLiteral("%1 cannot be made").arg(QFileInfo(file).path()));
        return false;
    }
    // QSaveFile writes to a temporary file and commit() renames it into place, so a failed write
    // leaves no partial file under the final name.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        fail(QStringLiteral("%1 cannot be written").arg(file));
        return false;
    }
    emit fileWritten(path, data.size());
    return true;
}

void BundleMaker::fail(const QString &error)
{
    if (ended)
        return;
    // Set before the abort, so that a fail() set off by it returns at once and finished is not
    // emitted again.
    ended = true;
    if (requests.current())
        requests.current()->abort();
    qCritical("The bundle is not made: %s", qPrintable(error));
    emit finished(error);
}
