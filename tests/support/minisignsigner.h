#ifndef MINISIGNSIGNER_H
#define MINISIGNSIGNER_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A publisher's key pair made by Debian's minisign, and the signatures that
// minisign makes with it: the fixtures the index check is tested against
// come from a real signer, never from the code under test.
class MinisignSigner
{
public:
    // Makes a key pair without a password in a temporary folder of its own.
    MinisignSigner();
    // Signs with a key pair that exists already (minisign -G -W made it).
    MinisignSigner(const QString &secretKeyFile, const QString &publicKeyFile);

    bool isValid() const { return !publicLine.isEmpty(); }
    // The base64 line of the key's "minisign.pub".
    QByteArray publicKeyLine() const { return publicLine; }
    QString publicKeyPath() const { return publicKey; }
    QString secretKeyPath() const { return secretKey; }

    // The ".minisig" file minisign writes for `bytes` saved under fileName:
    // prehashed ("ED") or legacy ("Ed"), with minisign's own trusted comment
    // or the one given. Empty when minisign failed (and said why).
    QByteArray sign(const QByteArray &bytes, const QString &fileName = QStringLiteral("versions.txt"),
                    bool legacy = false, const QString &trustedComment = QString());

    // Runs minisign with the arguments; false (and its error output as a
    // warning) when it does not succeed.
    static bool run(const QStringList &arguments);

private:
    void readPublicLine();

    QTemporaryDir dir;
    QString secretKey;
    QString publicKey;
    QByteArray publicLine;
    int signatures = 0;
};

#endif // MINISIGNSIGNER_H
