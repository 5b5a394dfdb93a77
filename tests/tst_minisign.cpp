/*
 * Checks how minisign public keys and signature files are parsed and encoded, and that
 * verification refuses pieces of the wrong size. Small helpers build well-formed input from fixed
 * byte patterns, and the data rows then damage one spot at a time to see it refused. The patterns
 * are not genuine signatures, so the parsing tests are about form alone. Valid rows are also
 * compared field by field or encoded back to the same text.
 */
#include "minisign.h"

#include <QTest>

namespace {

// Gives bytes that count up from first, so filled(4, 20) holds 20, 21, 22, 23. A shifted, cut or
// reordered field then differs from the expected one.
QByteArray filled(int size, char first)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(first + i);
    return bytes;
}

// The starting values keep the four ranges apart: the key runs from 20 to 51, the signature from
// 60 to 123 and the global signature from -100 to -37. A parser that mixed up two fields would be
// noticed.
const QByteArray keyId = filled(Minisign::keyIdSize, 1);
const QByteArray key = filled(Minisign::publicKeySize, 20);
const QByteArray signatureBytes = filled(Minisign::signatureSize, 60);
const QByteArray globalBytes = filled(Minisign::signatureSize, -100);

// Joins the two algorithm letters, the key id and the signature and encodes them as one piece, so
// the base64 digits do not line up with the fields.
QByteArray signatureLine(const QByteArray &algorithm = "ED", const QByteArray &signature = signatureBytes)
{
    return (algorithm + keyId + signature).toBase64();
}

// Builds the four lines of a signature file, each ended by a line feed. The defaults give a valid
// file, so a row passes only the part it wants to change.
QByteArray signatureFile(const QByteArray &line = signatureLine(), const QByteArray &global = globalBytes.toBase64(),
                         const QByteArray &comment = "timestamp:1700000000\tfile:versions.txt\thashed")
{
    return "untrusted comment: signature from minisign secret key\n" + line + "\ntrusted comment: " + comment + '\n'
           + global + '\n';
}

} // namespace

class TestMinisign : public QObject
{
    Q_OBJECT

private slots:
    void publicKey_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        // 2 + 8 + 32 = 42 bytes, which base64 turns into 56 digits without padding.
        const QByteArray good = (QByteArray("Ed") + keyId + key).toBase64();
        QTest::newRow("a key") << good << true;
        QTest::newRow("minisign's own") << QByteArray("RWQHpHql6Q5eyuieDpX1j7/jlob9mPew8HICiukr7UwdwlW44qdNsHlq") << true;
        QTest::newRow("signature algorithm ED") << (QByteArray("ED") + keyId + key).toBase64() << false;
        QTest::newRow("a byte short") << (QByteArray("Ed") + keyId + key.left(31)).toBase64() << false;
        QTest::newRow("a byte long") << (QByteArray("Ed") + keyId + key + 'x').toBase64() << false;
        QTest::newRow("line feed after") << good + '\n' << false;
        QTest::newRow("blank before") << ' ' + good << false;
        // One digit is swapped for one other character, so the length stays right and the refusal
        // must come from the character. The copy is needed because replace() changes the array it
        // is called on.
        QTest::newRow("not base64") << QByteArray(good).replace(10, 1, "*") << false;
        // libsodium's own decoder took these as base64 digits.
        QTest::newRow("bytes above 0x7f")
            << QByteArray(good).replace(9, 8, "\x8a\x86\xad\x8c\x91\x8a\x94\xc2") << false;
        QTest::newRow("the whole pub file")
            << "untrusted comment: minisign public key 5311A59CE23D5938\n" + good + '\n' << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void publicKey()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        const std::optional<Minisign::PublicKey> parsed = Minisign::parsePublicKey(line);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            QCOMPARE(parsed->keyId.size(), Minisign::keyIdSize);
            QCOMPARE(parsed->key.size(), Minisign::publicKeySize);
            // Encoding must give back the very line that was read, which holds only if the parser
            // takes no second spelling of the same key.
            QCOMPARE(Minisign::encodePublicKey(*parsed), line);
        }
    }

    // The rows above compare sizes only; this one proves that the key id and the key end up in the
    // right fields.
    void publicKeyFields()
    {
        const std::optional<Minisign::PublicKey> parsed
            = Minisign::parsePublicKey((QByteArray("Ed") + keyId + key).toBase64());
        QVERIFY(parsed);
        QCOMPARE(parsed->keyId, keyId);
        QCOMPARE(parsed->key, key);
    }

    void signature_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        const QByteArray good = signatureFile();
        QTest::newRow("prehashed ED") << good << true;
        QTest::newRow("legacy Ed") << signatureFile(signatureLine("Ed")) << true;
        // Changes all four line ends at once; signature() then checks that no carriage return
        // stays in the trusted comment.
        QTest::newRow("CR LF line ends") << QByteArray(good).replace("\n", "\r\n") << true;
        QTest::newRow("no line feed at the end") << good.chopped(1) << true;
        QTest::newRow("empty trusted comment") << signatureFile(signatureLine(), globalBytes.toBase64(), "") << true;
        // The first carriage return is left over once CR LF is taken as the line end, so it would
        // belong to the comment, and that is refused.
        QTest::newRow("carriage return ending the trusted comment")
            << QByteArray(good).replace("hashed\n", "hashed\r\r\n") << false;
        QTest::newRow("carriage return inside a line") << QByteArray(good).replace("file:", "fi\rle:") << false;
        QTest::newRow("unknown algorithm") << signatureFile(signatureLine("EE")) << false;
        QTest::newRow("algorithm of a public key's case") << signatureFile(signatureLine("ed")) << false;
        QTest::newRow("signature a byte short")
            << signatureFile(signatureLine("ED", signatureBytes.left(63))) << false;
        QTest::newRow("signature a byte long") << signatureFile(signatureLine("ED", signatureBytes + 'x')) << false;
        QTest::newRow("global signature a byte short")
            << signatureFile(signatureLine(), globalBytes.left(63).toBase64()) << false;
        // 64 bytes leave one over after 21 groups of three, so their base64 ends in "=="; cutting
        // two characters removes just the padding.
        QTest::newRow("padding missing") << signatureFile(signatureLine(), globalBytes.toBase64().chopped(2)) << false;
        // 64 bytes end on a 4-bit remainder: "w==" is canonical, "x==" is not.
        QTest::newRow("base64 not canonical")
            << signatureFile(signatureLine(), globalBytes.toBase64().chopped(3) + "x==") << false;
        QTest::newRow("byte above 0x7f inside base64")
            << signatureFile(signatureLine().replace(12, 1, "\xc2")) << false;
        QTest::newRow("blank inside base64")
            << signatureFile(signatureLine().insert(20, ' ')) << false;
        QTest::newRow("untrusted prefix missing")
            << QByteArray(good).replace("untrusted comment: ", "comment: ") << false;
        QTest::newRow("trusted prefix missing") << QByteArray(good).replace("trusted comment: ", "trusted: ") << false;
        QTest::newRow("trusted prefix without its blank")
            << QByteArray(good).replace("trusted comment: ", "trusted comment:") << false;
        QTest::newRow("lines swapped")
            << "untrusted comment: x\ntrusted comment: t\n" + signatureLine() + '\n' + globalBytes.toBase64() << false;
        // The file ends in a line feed, so the search starts one before it and finds the end of
        // the trusted comment. Adding 1 keeps that line feed: three whole lines remain.
        QTest::newRow("global signature missing") << good.left(good.lastIndexOf('\n', good.size() - 2) + 1) << false;
        // A single line feed at the very end closes the fourth line; a second one already starts a
        // fifth, even if it is empty.
        QTest::newRow("an empty fifth line") << good + '\n' << false;
        QTest::newRow("a fifth line") << good + "untrusted comment: more\n" << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("line feeds only") << QByteArray("\n\n\n\n") << false;
        // The comment alone is as long as the whole file may be, so the other lines push it over
        // the limit.
        QTest::newRow("too long")
            << signatureFile(signatureLine(), globalBytes.toBase64(), QByteArray(Minisign::maxSignatureFileSize, 'c'))
            << false;
    }

    void signature()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        const std::optional<Minisign::Signature> parsed = Minisign::parseSignature(file);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            // These hold for all valid rows, since they differ only in algorithm, line ends or
            // comment. The algorithm is left to signatureFields().
            QCOMPARE(parsed->keyId, keyId);
            QCOMPARE(parsed->signature, signatureBytes);
            QCOMPARE(parsed->globalSignature, globalBytes);
            QVERIFY(!parsed->trustedComment.contains('\n') && !parsed->trustedComment.contains('\r'));
        }
    }

    void signatureFields()
    {
        const std::optional<Minisign::Signature> prehashed = Minisign::parseSignature(signatureFile());
        QVERIFY(prehashed);
        QCOMPARE(prehashed->algorithm, Minisign::Algorithm::Prehashed);
        QCOMPARE(prehashed->trustedComment, QByteArray("timestamp:1700000000\tfile:versions.txt\thashed"));
        QCOMPARE(Minisign::encodeSignatureLine(*prehashed), signatureLine());

        const std::optional<Minisign::Signature> legacy = Minisign::parseSignature(signatureFile(signatureLine("Ed")));
        QVERIFY(legacy);
        QCOMPARE(legacy->algorithm, Minisign::Algorithm::Legacy);
    }

    // A parsed piece that is not what the parser makes is refused, not read
    // out of bounds.
    void verifyRefusesWrongSizes()
    {
        // Dereferenced without a check, because signatureFile() with its defaults is the first
        // valid row of signature_data().
        Minisign::Signature signature = *Minisign::parseSignature(signatureFile());
        const Minisign::PublicKey shortKey{keyId, key.left(31)};
        // The signature is still whole here, so the key is the only piece of the wrong size. The
        // next check turns this round: chop() shortens the signature in place and the key is full
        // length.
        QVERIFY(!Minisign::verify("index", signature, shortKey));
        signature.signature.chop(1);
        QVERIFY(!Minisign::verify("index", signature, Minisign::PublicKey{keyId, key}));
    }
};

QTEST_APPLESS_MAIN(TestMinisign)
#include "tst_minisign.moc"
