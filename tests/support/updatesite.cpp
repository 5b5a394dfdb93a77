/*
 * Builds the texts of a small update site and registers them on a test server. The index names the
 * same targets that serveFiles fills, so both must use one server, whose address is passed as
 * base.
 */
#include "updatesite.h"

#include "minisignsigner.h"
#include "testhttpserver.h"

#include <QCryptographicHash>

namespace UpdateSite {

const QByteArray indexTarget = "/wp-content/uploads/versions.txt";
const QByteArray signatureTarget = "/wp-content/uploads/versions.txt.minisig";
const QByteArray changeLogTarget = "/logs/zr8.txt";
const QByteArray imageTarget = "/fw/zr8.sb";

// base must not end in a slash, as the targets start with one. extra needs its own line ends.
QByteArray index(const QString &base, const QByteArray &extra)
{
    const QByteArray at = base.toUtf8();
    return "MainVer=11\n"
           "MainChangeLog=" + at + "/logs/main.txt\n"
           "MacMainBin=http://127.0.0.1/quilmo-12.dmg\n"
           "ZR8Ver=24\n"
           "ZR8Bin=" + at + imageTarget + "\n"
           "ZR8ChangeLog=" + at + changeLogTarget + "\n" + extra;
}

QByteArray digestLine(const QByteArray &image, const QByteArray &model)
{
    return model + "Sha256=" + QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "\n";
}

QString trustedComment(qint64 timestamp, bool legacy, const QString &extra)
{
    // extra is joined after arg(), so a percent sign in it stays as written.
    return QStringLiteral("timestamp:%1\tfile:versions.txt").arg(timestamp)
           + (legacy ? QString() : QStringLiteral("\thashed")) + extra;
}

bool serveSigned(TestHttpServer &server, const QByteArray &index, MinisignSigner &signer, const QString &trusted)
{
    const QByteArray signature = signer.sign(index, QStringLiteral("versions.txt"), false, trusted);
    server.serve(indexTarget, TestHttpServer::ok(index));
    server.serve(signatureTarget, TestHttpServer::ok(signature));
    // Both targets are registered even when signing failed, so the caller must check the result.
    return !signature.isEmpty();
}

void serveFiles(TestHttpServer &server, const QByteArray &changeLog, const QByteArray &image)
{
    server.serve(changeLogTarget, TestHttpServer::ok(changeLog));
    server.serve(imageTarget, TestHttpServer::ok(image));
}

} // namespace UpdateSite
