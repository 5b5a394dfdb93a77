/*
 * Drives the minisign program to make keys and signatures. Both constructors finish by reading the
 * public key line, and isValid() depends on that line alone. sign() saves the bytes in a new
 * numbered folder, runs minisign on the file and reads back the signature written beside it; the
 * folders vanish with the temporary directory.
 */
#include "minisignsigner.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// Both paths are built from dir, which must stay declared ahead of them so that it is constructed
// first.
MinisignSigner::MinisignSigner()
    : secretKey(dir.filePath(QStringLiteral("test.key")))
    , publicKey(dir.filePath(QStringLiteral("test.pub")))
{
    if (dir.isValid()
        && run({QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), publicKey, QStringLiteral("-s"),
                secretKey}))
        readPublicLine();
}

MinisignSigner::MinisignSigner(const QString &secretKeyFile, const QString &publicKeyFile)
    : secretKey(secretKeyFile)
    , publicKey(publicKeyFile)
{
    if (dir.isValid())
        readPublicLine();
}

void MinisignSigner::readPublicLine()
{
    QFile pub(publicKey);
    // The key is on the file's second line, after a comment line. value(1) gives an empty array
    // when that line is absent, which leaves the signer invalid.
    if (pub.open(QIODevice::ReadOnly))
        publicLine = pub.readAll().split('\n').value(1).trimmed();
}

bool MinisignSigner::run(const QStringList &arguments)
{
    QProcess minisign;
    minisign.start(QStringLiteral(MINISIGN_PROGRAM), arguments);
    // With its input closed, a minisign that asks for something reads end of file instead of
    // waiting out the 60 seconds.
    minisign.closeWriteChannel();
    if (!minisign.waitForFinished(60000) || minisign.exitStatus() != QProcess::NormalExit
        || minisign.exitCode() != 0) {
        qWarning("minisign %s: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 minisign.readAllStandardError().constData());
        return false;
    }
    return true;
}

QByteArray MinisignSigner::sign(const QByteArray &bytes, const QString &fileName, bool legacy,
                                const QString &trustedComment)
{
    // Each signature in a folder of its own, so that the name is free.
    const QString folder = dir.filePath(QStringLiteral("signed-%1").arg(++signatures));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QByteArray();
    // Flushes the buffered bytes to disk before minisign, a separate process, reads the file.
    file.close();
    QStringList arguments{QStringLiteral("-S"), QStringLiteral("-m"), path, QStringLiteral("-s"), secretKeyPath()};
    if (legacy)
        arguments << QStringLiteral("-l");
    if (!trustedComment.isEmpty())
        arguments << QStringLiteral("-t") << trustedComment;
    if (!run(arguments))
        return QByteArray();
    QFile signature(path + QStringLiteral(".minisig"));
    return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
}
