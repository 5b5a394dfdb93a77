/*
 * Signs a small index with the real minisign program, spoils it or its signature in one chosen
 * way, and compares the verdict of IndexSignature::check with the one its table row expects. Key
 * pairs are made once, before the other tests, and their public lines are kept for the whole run;
 * keys and signed files live in one temporary folder. Most rows carry a fixed trusted comment and
 * a fixed clock, so their verdicts don't depend on when the test runs. Further tests cover
 * minisign's own verdict, the texts shown to the user and the reading of the configured keys.
 */
#include "indexkeys.h"
#include "indexsignature.h"
#include "updateprotocol.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using IndexSignature::Outcome;

// QTest carries column values in QVariant, which needs the enum known as a metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Outcome)

namespace {

// What a row does to the signed files before the check.
enum Tamper {
    Untouched,
    IndexByte,      // one byte of the index changed
    SignatureByte,  // one byte of the Ed25519 signature changed
    CommentByte,    // the trusted comment's time moved ahead
    GlobalByte,     // one byte of the global signature changed
    EmptySignature, // the server answers the signature with nothing
};

const QByteArray indexBody = "MainVer=11\nZR8Ver=24\nZR8Bin=http://updates.example.test/zr8-24.sb\n";
// The time here equals t in check_data(), and the fields are separated by tabs. Rows that use it
// can set newest and now relative to a known number.
const QString hashedComment = QStringLiteral("timestamp:1700000000\tfile:versions.txt\thashed");

QByteArray flipByte(QByteArray bytes, int at)
{
    // XOR with 1 turns the lowest bit over, so the byte always differs from what it was: 'e'
    // (0x65) becomes 'd' (0x64). The position must lie inside the array.
    bytes[at] = char(bytes.at(at) ^ 0x01);
    return bytes;
}

// Line `line` (0-based) of a signature file decoded, changed and encoded again.
QByteArray withDecodedLine(const QByteArray &file, int line, int byte)
{
    // A minisign signature has four lines: untrusted comment, signature, trusted comment, global
    // signature. Only 1 and 3 are base64. The empty piece after the last newline survives split
    // and join, so the file's ending stays as it was.
    QList<QByteArray> lines = file.split('\n');
    // The byte is changed in the decoded data, not in the text, so the line stays valid base64 of
    // the same length and the refusal comes from the verification rather than from the parsing.
    lines[line] = flipByte(QByteArray::fromBase64(lines.at(line)), byte).toBase64();
    return lines.join('\n');
}

} // namespace

class TestIndexSignature : public QObject
{
    Q_OBJECT

private:
    // Holds the secret keys and every signed file, and is deleted together with the test object.
    QTemporaryDir dir;
    // Filled by initTestCase(), which QTest runs ahead of the other slots; keysNamed() relies on
    // that.
    QMap<QString, QByteArray> publicKeys; // key name -> base64 line

    QString keyPath(const QString &name) const { return dir.filePath(name + QStringLiteral(".key")); }

    bool runMinisign(const QStringList &arguments)
    {
        QProcess minisign;
        minisign.start(QStringLiteral(MINISIGN_PROGRAM), arguments);
        // With its input closed, a minisign that asks for something reads end of file instead of
        // waiting out the 60 seconds.
        minisign.closeWriteChannel();
        // waitForFinished() is also false when the program could not be started. The exit code
        // means something only after a normal exit, so the status is tested before it.
        if (!minisign.waitForFinished(60000) || minisign.exitStatus() != QProcess::NormalExit
            || minisign.exitCode() != 0) {
            qWarning("minisign %s: %s", qPrintable(arguments.join(' ')), minisign.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    // The signature minisign makes for `bytes` saved as `fileName`.
    QByteArray sign(const QString &key, const QByteArray &bytes, const QString &fileName, bool legacy,
                    const QString &comment)
    {
        // Each call gets a folder of its own, signed-1, signed-2 and so on. The file name can then
        // be the same every time, which matters because minisign's default trusted comment
        // contains it.
        static int n = 0;
        const QString folder = dir.filePath(QStringLiteral("signed-%1").arg(++n));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + fileName;
        QFile file(path);
        // A failure on the way returns an empty array; check() catches that when it parses the
        // signature, before any tampering.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QByteArray();
        // Closing writes out the buffered bytes, so minisign reads the complete file.
        file.close();
        QStringList arguments{QStringLiteral("-S"), QStringLiteral("-m"), path, QStringLiteral("-s"), keyPath(key)};
        // Legacy mode signs the file's bytes themselves; otherwise minisign signs their BLAKE2b
        // hash.
        if (legacy)
            arguments << QStringLiteral("-l");
        // Without -t minisign composes the trusted comment itself, from the time of signing and
        // the file's name.
        if (!comment.isEmpty())
            arguments << QStringLiteral("-t") << comment;
        if (!runMinisign(arguments))
            return QByteArray();
        // minisign puts the signature beside the signed file under the same name plus a suffix;
        // the file is found only if signatureSuffix is that suffix.
        QFile signature(path + QLatin1String(UpdateProtocol::signatureSuffix));
        return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
    }

    QList<Minisign::PublicKey> keysNamed(const QStringList &names)
    {
        QList<Minisign::PublicKey> keys;
        // Each name must be one that initTestCase() stored, since the parsed key is dereferenced
        // without a test. The order of the names is the order of the keys.
        for (const QString &name : names)
            keys.append(*Minisign::parsePublicKey(publicKeys.value(name)));
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
            const QString pub = dir.filePath(name + QStringLiteral(".pub"));
            // -W makes a key without a password, so neither this call nor the later signing has to
            // ask for one.
            QVERIFY(runMinisign({QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), pub,
                                 QStringLiteral("-s"), keyPath(name)}));
            QFile file(pub);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The key is on the second line, below a comment. value(1) yields an empty array if
            // that line is absent, so the next check fails instead of the index running out of
            // range.
            const QByteArray line = file.readAll().split('\n').value(1);
            QVERIFY2(Minisign::parsePublicKey(line), line.constData());
            publicKeys.insert(name, line);
        }
    }

    void check_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("comment"); // empty: minisign's default
        QTest::addColumn<QString>("fileName");
        // Holds a Tamper value as an int, hence the casts in the rows.
        QTest::addColumn<int>("tamper");
        QTest::addColumn<QStringList>("keys");
        // Time of the newest index accepted so far, in seconds since the epoch; 0 stands for none
        // that could make this one older.
        QTest::addColumn<qint64>("newest");
        // The clock handed to the checker; a negative value makes check() use the real one.
        QTest::addColumn<qint64>("now");
        QTest::addColumn<Outcome>("outcome");

        const QString versions = QStringLiteral("versions.txt");
        const QStringList a{QStringLiteral("a")};
        const QStringList both{QStringLiteral("a"), QStringLiteral("b")};
        const qint64 t = 1700000000;
        const auto comment = [](const char *text) { return QString::fromLatin1(text); };

        // The two algorithms with minisign's own trusted comment, which
        // holds the time of signing: judged against this computer's clock
        // (now -1).
        QTest::newRow("prehashed, default comment") << "a" << false << QString() << versions << int(Untouched) << a
                                                    << qint64(0) << qint64(-1) << Outcome::Accepted;
        QTest::newRow("legacy, default comment") << "a" << true << QString() << versions << int(Untouched) << a
                                                 << qint64(0) << qint64(-1) << Outcome::Accepted;
        // The plain accepted case with the fixed comment; many rows below differ from it in just
        // one or two columns.
        QTest::newRow("prehashed") << "a" << false << hashedComment << versions << int(Untouched) << a << qint64(0)
                                   << t << Outcome::Accepted;

        // Whatever is changed on the way, the index is not the publisher's.
        QTest::newRow("index byte changed") << "a" << false << hashedComment << versions << int(IndexByte) << a
                                            << qint64(0) << t << Outcome::NotSigned;
        QTest::newRow("index byte changed, legacy") << "a" << true << hashedComment << versions << int(IndexByte)
                                                    << a << qint64(0) << t << Outcome::NotSigned;
        QTest::newRow("signature byte changed") << "a" << false << hashedComment << versions << int(SignatureByte)
                                                << a << qint64(0) << t << Outcome::NotSigned;
        // The changed time, 1800000000, is also far ahead of now. The verdict is still NotSigned,
        // so a broken signature counts before the time is judged.
        QTest::newRow("trusted comment changed") << "a" << false << hashedComment << versions << int(CommentByte)
                                                 << a << qint64(0) << t << Outcome::NotSigned;
        QTest::newRow("global signature byte changed") << "a" << false << hashedComment << versions
                                                       << int(GlobalByte) << a << qint64(0) << t
                                                       << Outcome::NotSigned;
        QTest::newRow("empty signature") << "a" << false << hashedComment << versions << int(EmptySignature) << a
                                         << qint64(0) << t << Outcome::NotSigned;

        // Keys.
        QTest::newRow("another key") << "b" << false << hashedComment << versions << int(Untouched) << a
                                     << qint64(0) << t << Outcome::NotSigned;
        // The signer is second in the list, so a first key that does not match must not end the
        // search.
        QTest::newRow("two keys, the second signs") << "b" << false << hashedComment << versions << int(Untouched)
                                                    << both << qint64(0) << t << Outcome::Accepted;
        // An empty key list accepts nothing, even though the signature itself is good.
        QTest::newRow("no keys") << "a" << false << hashedComment << versions << int(Untouched) << QStringList()
                                 << qint64(0) << t << Outcome::NotSigned;

        // The index's time against the newest one accepted.
        QTest::newRow("older than the one kept") << "a" << false << hashedComment << versions << int(Untouched) << a
                                                 << t + 1 << t << Outcome::Older;
        // Only a strictly smaller time is older, so an index already accepted can be served again.
        QTest::newRow("the same time as the one kept") << "a" << false << hashedComment << versions
                                                       << int(Untouched) << a << t << t << Outcome::Accepted;
        // The index's time against this computer's clock: a day ahead is a
        // clock set wrong, further ahead a slip or a trap that, kept, would
        // refuse every honest index after it, whatever key signed it.
        QTest::newRow("signed a day ahead of the clock") << "a" << false << hashedComment << versions
                                                         << int(Untouched) << a << qint64(0) << t - 24 * 3600
                                                         << Outcome::Accepted;
        // The limit itself is allowed: with now at 1699913600 the index is 86400 seconds ahead and
        // accepted, with 1699913599 it is 86401 ahead and refused.
        QTest::newRow("signed a day and a second ahead") << "a" << false << hashedComment << versions
                                                         << int(Untouched) << a << qint64(0) << t - 24 * 3600 - 1
                                                         << Outcome::Future;
        QTest::newRow("signed a thousand times now") << "a" << false
                                                     << comment("timestamp:1700000000000	file:versions.txt")
                                                     << versions << int(Untouched) << a << qint64(0) << t
                                                     << Outcome::Future;
        // Both time rules are broken here: 1700000000 is below the kept 1700000001 and well above
        // the clock's 1600000000. Future is the one reported.
        QTest::newRow("signed ahead, older than the one kept") << "a" << false << hashedComment << versions
                                                               << int(Untouched) << a << t + 1 << qint64(1600000000)
                                                               << Outcome::Future;
        QTest::newRow("expires: past") << "a" << false
                                       << comment("timestamp:1700000000\tfile:versions.txt\texpires:1700003600")
                                       << versions << int(Untouched) << a << qint64(0) << qint64(1700003601)
                                       << Outcome::Expired;
        // The second named by expires still counts as valid; the row above, one second later, is
        // the first that is refused.
        QTest::newRow("expires: now") << "a" << false
                                      << comment("timestamp:1700000000\tfile:versions.txt\texpires:1700003600")
                                      << versions << int(Untouched) << a << qint64(0) << qint64(1700003600)
                                      << Outcome::Accepted;
        QTest::newRow("expires: future") << "a" << false
                                         << comment("timestamp:1700000000\tfile:versions.txt\texpires:1700003600")
                                         << versions << int(Untouched) << a << qint64(0) << t << Outcome::Accepted;
        // An unreadable expiry refuses the index; it is not treated as if there were none.
        QTest::newRow("expires: not a time") << "a" << false
                                             << comment("timestamp:1700000000\tfile:versions.txt\texpires:soon")
                                             << versions << int(Untouched) << a << qint64(0) << t
                                             << Outcome::NotSigned;

        // What the trusted comment must say.
        QTest::newRow("file: of another name") << "a" << false << QString() << QStringLiteral("changes.txt")
                                               << int(Untouched) << a << qint64(0) << t << Outcome::NotSigned;
        // The name has to match to its end, a common beginning is not enough.
        QTest::newRow("file: of a longer name") << "a" << false
                                                << comment("timestamp:1700000000\tfile:versions.txt.old")
                                                << versions << int(Untouched) << a << qint64(0) << t
                                                << Outcome::NotSigned;
        QTest::newRow("no file:") << "a" << false << comment("timestamp:1700000000") << versions << int(Untouched)
                                  << a << qint64(0) << t << Outcome::NotSigned;
        QTest::newRow("no timestamp:") << "a" << false << comment("file:versions.txt\thashed") << versions
                                       << int(Untouched) << a << qint64(0) << t << Outcome::NotSigned;
        // The minus sign makes this no timestamp, so the verdict is NotSigned and not Older or
        // Accepted.
        QTest::newRow("timestamp: not a number") << "a" << false << comment("timestamp:-5\tfile:versions.txt")
                                                 << versions << int(Untouched) << a << qint64(0) << t
                                                 << Outcome::NotSigned;
        // The second value alone would be accepted. A repeated field is refused outright, so it
        // makes no difference which one a reader would pick.
        QTest::newRow("timestamp: twice") << "a" << false
                                          << comment("timestamp:1\tfile:versions.txt\ttimestamp:1700000000")
                                          << versions << int(Untouched) << a << qint64(0) << t
                                          << Outcome::NotSigned;
        // Blanks separate fields as tabs do, so a comment typed by hand with spaces works too.
        QTest::newRow("fields separated by blanks") << "a" << false
                                                    << comment("timestamp:1700000000 file:versions.txt")
                                                    << versions << int(Untouched) << a << qint64(0) << t
                                                    << Outcome::Accepted;
    }

    void check()
    {
        QFETCH(QString, signer);
        QFETCH(bool, legacy);
        QFETCH(QString, comment);
        QFETCH(QString, fileName);
        QFETCH(int, tamper);
        QFETCH(QStringList, keys);
        QFETCH(qint64, newest);
        QFETCH(qint64, now);
        QFETCH(Outcome, outcome);

        // Read before and after the signing, these two times enclose the one minisign puts into
        // its default comment.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        if (now < 0)
            now = before;
        QByteArray signature = sign(signer, indexBody, fileName, legacy, comment);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        // Parsing the untouched signature first shows that signing worked; otherwise a row
        // expecting NotSigned could pass on an empty result.
        QVERIFY(Minisign::parseSignature(signature));

        QByteArray served = indexBody;
        switch (tamper) {
        case IndexByte:
            // Position 5 is the 'e' of "MainVer", which becomes 'd'; the length stays the same.
            served = flipByte(served, 5);
            break;
        case SignatureByte:
            // The decoded line starts with two algorithm bytes and the key ID. Skipping both puts
            // the change at byte 7 of the signature proper, so the key is still matched and the
            // verification has to fail.
            signature = withDecodedLine(signature, 1, 2 + Minisign::keyIdSize + 7);
            break;
        case CommentByte:
            // Turns 1700000000 into 1800000000 in plain text. The comment is covered by the global
            // signature, which no longer fits.
            signature.replace("timestamp:17", "timestamp:18");
            break;
        case GlobalByte:
            // The global signature line has no header before its 64 bytes, so 30 falls inside the
            // signature.
            signature = withDecodedLine(signature, 3, 30);
            break;
        case EmptySignature:
            signature.clear();
            break;
        }

        const IndexSignature::Verdict verdict = IndexSignature::check(served, signature, keysNamed(keys), newest, now);
        QCOMPARE(verdict.outcome, outcome);
        // A reason must be given for every refusal and for nothing else.
        QCOMPARE(verdict.reason.isEmpty(), outcome == Outcome::Accepted);
        if (outcome == Outcome::Accepted) {
            // minisign reads time(), a coarse clock that may still show the
            // second before the one this test read just earlier.
            if (comment.isEmpty())
                QVERIFY(verdict.timestamp >= before - 1 && verdict.timestamp <= after);
            else
                QCOMPARE(verdict.timestamp, qint64(1700000000));
        }
    }

    // minisign's own check agrees on the fixture the table starts from, so
    // the table does not rest on the code under test alone.
    void minisignAgrees()
    {
        // Signed with the default comment, so the check below needs the real clock rather than a
        // fixed time.
        const QByteArray signature = sign(QStringLiteral("a"), indexBody, QStringLiteral("versions.txt"), false, QString());
        const QString folder = dir.filePath(QStringLiteral("agree"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/versions.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(indexBody);
        file.close();
        // With -V and no signature path minisign looks for the file's name plus .minisig, so both
        // are written side by side in a fresh folder.
        QFile sig(file.fileName() + QStringLiteral(".minisig"));
        QVERIFY(sig.open(QIODevice::WriteOnly));
        sig.write(signature);
        sig.close();
        // -P takes the key as its base64 line, the same text keysNamed() parses for the checker. A
        // refusal by minisign shows as a nonzero exit code.
        QVERIFY(runMinisign({QStringLiteral("-V"), QStringLiteral("-q"), QStringLiteral("-m"), file.fileName(),
                             QStringLiteral("-P"), QString::fromLatin1(publicKeys.value(QStringLiteral("a")))}));
        QCOMPARE(IndexSignature::check(indexBody, signature, keysNamed({QStringLiteral("a")}), 0,
                                       QDateTime::currentSecsSinceEpoch())
                     .outcome,
                 Outcome::Accepted);
    }

    void userTexts()
    {
        // An accepted index has nothing to tell the user; each refusal has a text of its own,
        // compared here word for word.
        QVERIFY(IndexSignature::userText(Outcome::Accepted).isEmpty());
        QCOMPARE(IndexSignature::userText(Outcome::NotSigned),
                 QStringLiteral("The update server's index is not signed by the updater's publisher."));
        QCOMPARE(IndexSignature::userText(Outcome::Older),
                 QStringLiteral("The update server offered an older index than one this updater has already seen."));
        QCOMPARE(IndexSignature::userText(Outcome::Expired), QStringLiteral("The update server's index has expired."));
        QCOMPARE(IndexSignature::userText(Outcome::Future),
                 QStringLiteral("The update server's index is signed with a time in the future; check this "
                                "computer's date and time."));
    }

    // The build's keys, as the checker will read them; a line that is no
    // key is left out and the others still count.
    void configuredKeys()
    {
        // No lines at all means that no signature is asked for.
        IndexKeys::setLinesForTesting({});
        QVERIFY(!IndexKeys::signatureRequired());
        QVERIFY(IndexKeys::keys().isEmpty());

        IndexKeys::setLinesForTesting({"not a key", publicKeys.value(QStringLiteral("b"))});
        QVERIFY(IndexKeys::signatureRequired());
        const QList<Minisign::PublicKey> keys = IndexKeys::keys();
        QCOMPARE(keys.size(), 1);
        QCOMPARE(Minisign::encodePublicKey(keys.first()), publicKeys.value(QStringLiteral("b")));

        // One unusable line still makes the signature required. With no key left no index can
        // pass, as in the "no keys" row, so a mistyped key does not switch the check off.
        IndexKeys::setLinesForTesting({"not a key"});
        QVERIFY(IndexKeys::signatureRequired());
        QVERIFY(IndexKeys::keys().isEmpty());

        // Without the seam: each key of the build's list, in its order.
        IndexKeys::resetForTesting();
        // Splitting an empty array gives a list with one empty element, not an empty list; the
        // comparison below maps that case to no lines.
        const QByteArrayList built = QByteArray(BUILD_INDEX_PUBLIC_KEYS).split(' ');
        QCOMPARE(IndexKeys::configuredLines(), built == QByteArrayList{QByteArray()} ? QByteArrayList() : built);
        // Equal counts mean that each line built in parses as a key, since unreadable ones would
        // be dropped from keys().
        QCOMPARE(IndexKeys::keys().size(), IndexKeys::configuredLines().size());
    }
};

QTEST_GUILESS_MAIN(TestIndexSignature)
#include "tst_indexsignature.moc"
