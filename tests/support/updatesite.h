#ifndef UPDATESITE_H
#define UPDATESITE_H

#include <QByteArray>
#include <QString>

class MinisignSigner;
class TestHttpServer;

// The update site the update's tests serve: an index that offers ZR8
// firmware 24 (its change log and image on the same server) and keeps the
// updater at 11, its minisign signature beside it, and ZR8's files where the
// index names them.
namespace UpdateSite {

// Where the updater asks for the index and its signature.
extern const QByteArray indexTarget;    // "/wp-content/uploads/versions.txt"
extern const QByteArray signatureTarget; // indexTarget + ".minisig"
// Where the index names ZR8's change log and image.
extern const QByteArray changeLogTarget; // "/logs/zr8.txt"
extern const QByteArray imageTarget;     // "/fw/zr8.sb"

// The signing time of the signed fixtures, unless a test says otherwise.
constexpr qint64 signedAt = 1700000000;

// The index with its addresses at base ("http://127.0.0.1:<port>"), extra
// after its last line: "MainVer=11", the updater's change log at
// /logs/main.txt and its build at http://127.0.0.1/quilmo-12.dmg,
// "ZR8Ver=24" and ZR8's image and change log.
QByteArray index(const QString &base, const QByteArray &extra = QByteArray());

// The index line that names image's digest for model: "ZR8Sha256=<hex>\n".
QByteArray digestLine(const QByteArray &image, const QByteArray &model = "ZR8");

// minisign's own trusted comment for versions.txt at timestamp, of a
// prehashed signature unless legacy, with extra after it.
QString trustedComment(qint64 timestamp, bool legacy = false, const QString &extra = QString());

// Serves index at indexTarget and signer's prehashed signature of it at
// signatureTarget, under the trusted comment given (minisign's own when
// none). False when minisign made no signature.
bool serveSigned(TestHttpServer &server, const QByteArray &index, MinisignSigner &signer,
                 const QString &trusted = QString());

// Serves ZR8's change log and image where index() names them.
void serveFiles(TestHttpServer &server, const QByteArray &changeLog, const QByteArray &image);

} // namespace UpdateSite

#endif // UPDATESITE_H
