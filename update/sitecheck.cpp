/*
 * Examines an update site, be it a server, a bundle or a plain folder, and reports line by line
 * what units would be offered and what is wrong. The index comes first, then its signature if the
 * build requires one, then each file the index names, one after another, and report() judges the
 * lot. Each step starts from the callback of the fetch before it, and the results gather in
 * rawIndex, files, faults and signatureHolds. A fault is counted and the examination goes on; only
 * an index that cannot be fetched ends it early.
 */
#include "sitecheck.h"

#include "applicationdirectory.h"
#include "historykeeper.h"
#include "imagedigest.h"
#include "imagehasher.h"
#include "indexkeys.h"
#include "indexsignature.h"
#include "indextimestore.h"
#include "requestaddress.h"
#include "siterules.h"
#include "unitcatalogue.h"
#include "updatebundle.h"
#include "updatechecker.h"
#include "updatedecision.h"
#include "updateprotocol.h"
#include "versionindex.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace UpdateProtocol;

namespace {
// A signing time this far ahead of the clock is a fault: once accepted, it
// would refuse every index signed before it.
constexpr qint64 futureSlackSeconds = 300;

// Reads the signing time out of the signature's text, for display: "trusted comment:
// timestamp:1700000000 file:x" gives 1700000000. A line beginning "untrusted comment:" does not
// match, as the test is on the start of the line. Without such a field, or with one that is no
// number, the result is 0.
qint64 trustedTimestamp(const QByteArray &signatureFile)
{
    const QList<QByteArray> lines = signatureFile.split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("trusted comment:"))
            continue;
        // 16 is the length of "trusted comment:", and simplified() turns tabs and repeated spaces
        // into single spaces, so the split gives whole fields.
        for (const QByteArray &field : line.mid(16).simplified().split(' ')) {
            if (field.startsWith("timestamp:"))
                return field.mid(10).toLongLong();
        }
    }
    return 0;
}
} // namespace

SiteCheck::SiteCheck(const QString &source, QObject *parent)
    : QObject(parent)
    , source(source.isEmpty() ? UpdateChecker::builtInServer() : source)
{
    // The parameter hides the member of the same name, hence this->source. An existing folder is a
    // bundle when the index lies directly in it, otherwise a site folder; anything else keeps the
    // kind it had and is taken for a server.
    if (QFileInfo(this->source).isDir()) {
        this->source = QDir(this->source).absolutePath();
        kind = QFileInfo::exists(QDir(this->source).filePath(QLatin1String(indexFileName))) ? Kind::Bundle
                                                                                             : Kind::SiteFolder;
    }
    // The index path is appended to source as text, so an address typed with slashes at its end
    // must give the same result as one without.
    while (kind == Kind::Server && this->source.endsWith(QLatin1Char('/')))
        this->source.chop(1);
}

SiteCheck::~SiteCheck() = default;

QUrl SiteCheck::indexUrl() const
{
    switch (kind) {
    case Kind::Bundle:
        return UpdateBundle::indexUrl(source);
    case Kind::SiteFolder:
        return QUrl::fromLocalFile(source + QLatin1String(indexPath));
    case Kind::Server:
        break;
    }
    return QUrl(source + QLatin1String(indexPath), QUrl::TolerantMode);
}

// Turns an address from the index into the place to read it from. An invalid QUrl means that the
// address has no place in this source, and fetchNext() records it as refused.
QUrl SiteCheck::fileUrl(const QUrl &address) const
{
    switch (kind) {
    case Kind::Bundle:
        return UpdateBundle::localUrl(source, address);
    case Kind::SiteFolder:
        // Each file at its address's path below the folder.
        return UpdateBundle::relativePath(address).isEmpty()
                   ? QUrl()
                   : QUrl::fromLocalFile(source + address.path(QUrl::FullyDecoded));
    case Kind::Server:
        break;
    }
    return address;
}

// Joins the two ends of a request into one callback. A request ends in done() or failed() but not
// both, so then runs at most once, and not at all after an abort. Only done() sets ok; after
// failed() the reason is in error. The connections have this object as context, so they go when it
// does.
void SiteCheck::fetch(const QUrl &url, ServerReply::Body body, std::function<void(const Fetched &)> then)
{
    ServerRequest *current = requests.replace(url, body, this);
    connect(current, &ServerRequest::done, this, [then](const QByteArray &received) {
        Fetched fetched;
        fetched.ok = true;
        fetched.body = received;
        then(fetched);
    });
    connect(current, &ServerRequest::failed, this, [then](ServerRequest::Failure, const QString &reason) {
        Fetched fetched;
        fetched.error = reason;
        then(fetched);
    });
    current->start();
}

// Every fault must be told through here with fault set, because the final verdict rests on this
// count.
void SiteCheck::say(const QString &text, bool fault)
{
    if (fault)
        ++faults;
    emit reportLine(text, fault);
}

void SiteCheck::start()
{
    say(tr("Site: %1").arg(kind == Kind::Server ? source : QDir::toNativeSeparators(source)));
    fetch(indexUrl(), ServerReply::Body::Text, [this](const Fetched &index) { onIndex(index); });
}

void SiteCheck::onIndex(const Fetched &index)
{
    if (!index.ok) {
        say(tr("The index %1 cannot be fetched: %2").arg(indexUrl().toString(), index.error), true);
        emit finished(false);
        return;
    }
    // Kept byte for byte as it came, because the signature is checked over these bytes; parsing
    // and linting read the same copy.
    rawIndex = index.body;
    // The size is taken without carriage returns, so line endings alone do not push an index over
    // the limit. The check goes on after this fault, to report the others as well.
    if (VersionIndex::withoutCarriageReturns(rawIndex).size() > maxIndexSize)
        say(tr("The index holds more than %1 bytes: the update refuses it.").arg(maxIndexSize), true);
    if (!IndexKeys::signatureRequired()) {
        say(tr("This build checks no signature: any copy of the index is taken."));
        fetchFiles();
        return;
    }
    // The suffix goes onto the path and not onto the whole address, so a query would stay behind
    // it.
    QUrl signature = indexUrl();
    signature.setPath(signature.path() + QLatin1String(signatureSuffix));
    fetch(signature, ServerReply::Body::Text, [this](const Fetched &fetched) { onSignature(fetched); });
}

// Whatever the outcome, this goes on to fetchFiles(), so that one run shows the faults of the
// signature and those of the files together.
void SiteCheck::onSignature(const Fetched &signature)
{
    if (!signature.ok) {
        say(tr("The index's signature cannot be fetched: %1").arg(signature.error), true);
        signatureHolds = false;
        fetchFiles();
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Against the index time this computer keeps, as the update would be.
    const IndexTimeStore store(ApplicationDirectory::path());
    // No value means that the stored time could not be read, which is different from a stored time
    // that is merely old. There is then nothing to compare the index with, so the signature is not
    // checked at all.
    const std::optional<qint64> newest = store.newestAccepted();
    if (!newest) {
        signatureHolds = false;
        say(tr("The index time kept in %1 is damaged: every index is refused until it is removed.")
                .arg(QDir::toNativeSeparators(store.path())),
            true);
        fetchFiles();
        return;
    }
    const IndexSignature::Verdict verdict = IndexSignature::check(rawIndex, signature.body, IndexKeys::keys(), *newest, now);
    if (verdict.outcome != IndexSignature::Outcome::Accepted) {
        // An accepted signature can still be a fault: one 300 seconds ahead of the clock passes,
        // one 301 seconds ahead does not. The count of faults alone makes the result negative
        // here, as signatureHolds is left as it was.
        signatureHolds = false;
        say(tr("The index is refused: %1").arg(verdict.reason), true);
    } else if (verdict.timestamp > now + futureSlackSeconds) {
        say(tr("The index is signed in the future (%1): once taken, it would refuse every index signed before that.")
                .arg(QDateTime::fromSecsSinceEpoch(verdict.timestamp, Qt::UTC).toString(Qt::ISODate)),
            true);
    } else {
        say(tr("The signature holds: signed %1 by a key of this build.")
                .arg(QDateTime::fromSecsSinceEpoch(trustedTimestamp(signature.body), Qt::UTC).toString(Qt::ISODate)));
    }
    fetchFiles();
}

// Queues the change log and the image of each unit type. An address that several types share is
// queued once, and its one result in files serves them all.
void SiteCheck::fetchFiles()
{
    const QMap<QString, QString> entries = VersionIndex::parse(rawIndex);
    // Types are numbered from 0 without a gap; the loop ends at the first number the index code
    // does not know, and report() walks them in the same way.
    for (int type = 0; VersionIndex::knowsUnitType(type); ++type) {
        const QString model = VersionIndex::modelKey(type);
        for (const char *suffix : {changeLogSuffix, binSuffix}) {
            const QString address = entries.value(model + QLatin1String(suffix));
            if (!address.isEmpty() && !pending.contains(address) && !files.contains(address))
                pending.append(address);
        }
    }
    fetchNext();
}

// Works off pending one address at a time and calls report() when it is empty, which is at once
// when the index names no files. An address leaves pending only when its result goes into files.
void SiteCheck::fetchNext()
{
    if (pending.isEmpty()) {
        report();
        return;
    }
    const QString address = pending.first();
    const RequestAddress::Outcome resolved = RequestAddress::resolve(address);
    // A refused address and one without a place in this source both end as an invalid url, and so
    // take the same path below.
    const QUrl url = resolved.accepted ? fileUrl(resolved.url) : QUrl();
    if (!url.isValid()) {
        pending.removeFirst();
        Fetched refused;
        refused.error = tr("the update refuses this address");
        files.insert(address, refused);
        // Nothing was requested, so no callback will come to carry on; the next address has to be
        // started from here.
        fetchNext();
        return;
    }
    // Read as an image: a length must frame it (any file is, here).
    fetch(url, ServerReply::Body::DigestedImage, [this, address](const Fetched &fetched) {
        pending.removeAll(address);
        files.insert(address, fetched);
        // Queued, so the next request starts from the event loop, after the signal of the one just
        // ended has returned. It also keeps a long list of files from nesting call in call.
        QMetaObject::invokeMethod(this, &SiteCheck::fetchNext, Qt::QueuedConnection);
    });
}

// Runs once everything is fetched. It first tells the faults of the index's own lines, then goes
// through the unit types, and last gives the verdict, which has to come after every other say() as
// it rests on their count.
void SiteCheck::report()
{
    for (const SiteRules::Finding &finding : SiteRules::lint(rawIndex)) {
        QString why;
        switch (finding.kind) {
        case SiteRules::Finding::Kind::NoEquals:
            why = tr("line %1 is ignored: it holds no \"=\"").arg(finding.line);
            break;
        case SiteRules::Finding::Kind::UnknownKey:
            why = tr("line %1 is ignored: the updater reads no key %2").arg(finding.line).arg(finding.key);
            break;
        case SiteRules::Finding::Kind::Duplicate:
            why = tr("line %1 is ignored: %2 is given again on line %3, which wins")
                      .arg(finding.line)
                      .arg(finding.key)
                      .arg(finding.winningLine);
            break;
        case SiteRules::Finding::Kind::UnusableVersion:
            why = tr("line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)")
                      .arg(finding.line)
                      .arg(finding.key);
            break;
        case SiteRules::Finding::Kind::BadDigest:
            why = tr("line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted")
                      .arg(finding.line)
                      .arg(finding.key);
            break;
        }
        say(why, true);
    }

    const QMap<QString, QString> entries = VersionIndex::parse(rawIndex);
    for (int type = 0; VersionIndex::knowsUnitType(type); ++type) {
        const QString model = VersionIndex::modelKey(type);
        FoundUnit unit;
        unit.type = static_cast<UnitType>(type);
        // One half at a time is named here, as each half of a dual unit has its own type and its
        // own entries in the index.
        unit.halves = 1;
        QString name = HistoryKeeper::unitName(unit);
        // The halves of a dual unit are types of their own.
        if (UnitCatalogue::isDualHalf(unit.type))
            name += (type - HAZU31_LEFT) % 2 == 0 ? tr(" (left half)") : tr(" (right half)");
        const std::optional<int> version = VersionIndex::parseVersion(entries.value(model + QLatin1String(versionSuffix)));
        const QString bin = entries.value(model + QLatin1String(binSuffix));
        const QString log = entries.value(model + QLatin1String(changeLogSuffix));
        const ImageDigest::Expected digest = ImageDigest::parse(entries.value(model + QLatin1String(sha256Suffix)));
        // An offer needs a usable version, an image and a change log. A type without all three is
        // told but not counted, since a site need not serve every type.
        if (!version || bin.isEmpty() || log.isEmpty()) {
            say(tr("Unit type %1: nothing is offered").arg(name));
            continue;
        }
        if (IndexKeys::signatureRequired() && digest.sha256.isEmpty()) {
            say(tr("Unit type %1: nothing is offered: the signed index names no %2").arg(name, model + QLatin1String(sha256Suffix)),
                true);
            continue;
        }
        // A unit is offered only a version above its own: with 18 in the index, units holding 0 to
        // 17 are offered it. With 0 no unit can be lower, and the text for 0 also avoids naming a
        // version of -1.
        const QString offered = UpdateDecision::versionText(*version);
        say(*version > 0 ? tr("Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing")
                               .arg(name, UpdateDecision::versionText(*version - 1), offered)
                         : tr("Unit type %1: %2 is offered to no unit").arg(name, offered));
        // fetchFiles() queued this address from the same key, so files holds a result for it, be
        // it a body or an error.
        const Fetched &changeLog = files.value(log);
        if (changeLog.ok)
            say(tr("  change log %1: %2 bytes").arg(log).arg(changeLog.body.size()));
        else
            say(tr("  change log %1 cannot be fetched: %2").arg(log, changeLog.error), true);
        const Fetched &image = files.value(bin);
        if (!image.ok) {
            say(tr("  image %1 cannot be fetched: %2").arg(bin, image.error), true);
            continue;
        }
        if (image.body.size() > maxDownloadSize) {
            say(tr("  image %1: %2 bytes, more than the %3 a unit takes").arg(bin).arg(image.body.size()).arg(maxDownloadSize),
                true);
            continue;
        }
        // Reached without a digest only in a build that requires no signature; otherwise the type
        // was passed over above. So it is told but is no fault.
        if (digest.sha256.isEmpty())
            say(tr("  image %1: %2 bytes, no Sha256 named").arg(bin).arg(image.body.size()));
        else if (ImageHasher::sha256Of(image.body) == digest.sha256)
            say(tr("  image %1: %2 bytes, its Sha256 matches").arg(bin).arg(image.body.size()));
        else
            say(tr("  image %1: %2 bytes, its Sha256 does not match the index").arg(bin).arg(image.body.size()), true);
    }
    // The number in the text and the flag are both worked out before say() runs, so this line does
    // not count itself. When there were faults it raises the count once more, which changes
    // nothing in the result below.
    say(faults == 0 ? tr("The site is sound.") : tr("The site is not sound: %1 faults.").arg(faults), faults != 0);
    emit finished(faults == 0 && signatureHolds);
}
