/*
 * Pins down how a stored address becomes something that can be requested or opened. resolve() cuts
 * it at the double slash and the next slash into a URL and a path, or rejects it; webAddress()
 * answers with a QUrl that is valid just for http and https with a host. Each of the two has a
 * table: QTest runs the _data slot first, then the slot of the same name once per row, fetching
 * columns by name. One more test feeds resolve() its own result.
 */
#include "requestaddress.h"

#include <QTest>

class TestRequestAddress : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");

        QTest::newRow("http") << "http://h.test/logs/zr8.txt" << true
                              << "http://h.test/logs/zr8.txt" << "/logs/zr8.txt";
        QTest::newRow("port, query and fragment kept")
            << "http://127.0.0.1:8765/a/b.txt?x=1#f" << true
            << "http://127.0.0.1:8765/a/b.txt?x=1#f" << "/a/b.txt?x=1#f";
        QTest::newRow("https stays https, host, port and path kept")
            << "https://127.0.0.1:8443/fw/zr8.sb" << true << "https://127.0.0.1:8443/fw/zr8.sb"
            << "/fw/zr8.sb";
        QTest::newRow("https in capitals stays secure")
            << "HTTPS://h.test/f" << true << "https://h.test/f" << "/f";
        QTest::newRow("other scheme goes over http")
            << "ftp://h.test/f" << true << "http://h.test/f" << "/f";
        QTest::newRow("https without colon is just a name")
            << "https//h.test/f" << true << "http://h.test/f" << "/f";
        QTest::newRow("no scheme") << "//h.test/f" << true << "http://h.test/f" << "/f";
        QTest::newRow("slash after host") << "http://h.test/" << true << "http://h.test/" << "/";
        QTest::newRow("nothing after host") << "http://h.test" << false << "" << "";
        QTest::newRow("no double slash") << "http:/h.test/f" << false << "" << "";
        QTest::newRow("empty") << "" << false << "" << "";
        QTest::newRow("second double slash in path")
            << "http://h.test/a//b" << false << "" << "";
        QTest::newRow("IPv6 host with port")
            << "http://[::1]:8765/f" << true << "http://[::1]:8765/f" << "/f";
        // Whatever passes the cutting must still name a host a request can
        // go to.
        QTest::newRow("no host") << "http:///f" << false << "" << "";
        QTest::newRow("comma host") << "//,h/" << false << "" << "";
        QTest::newRow("blank in host") << "http://h test/f" << false << "" << "";
        // Ports end at 65535.
        QTest::newRow("port out of range") << "http://h.test:99999/f" << false << "" << "";
        QTest::newRow("port only") << "http://:8765/f" << false << "" << "";
        // A host part that would move the request elsewhere than it says.
        QTest::newRow("fragment in host") << "http://127.0.0#1/" << false << "" << "";
        // A URL parser ends the host at the question mark, so "/f" would become part of the query.
        QTest::newRow("query in host") << "http://h.test?x/f" << false << "" << "";
        QTest::newRow("user in host") << "http://u@h.test/f" << false << "" << "";
    }

    void resolve()
    {
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        QFETCH(QString, url);
        QFETCH(QString, path);

        const RequestAddress::Outcome outcome = RequestAddress::resolve(stored);
        QCOMPARE(outcome.accepted, accepted);
        // For a rejected address url and path are left unchecked; their columns are just fillers.
        if (!accepted)
            return;
        QCOMPARE(outcome.url.toString(), url);
        QCOMPARE(outcome.path, path);
    }

    // Once cut, a member holds only its path and a second use is rejected.
    void cutMemberIsRejected()
    {
        const RequestAddress::Outcome first = RequestAddress::resolve("http://h.test/log.txt");
        QVERIFY(first.accepted);
        // The path is "/log.txt", which has no double slash to cut at.
        QVERIFY(!RequestAddress::resolve(first.path).accepted);
    }

    void webAddress_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("valid");
        QTest::newRow("http") << "http://h.test/quilmo-12.dmg" << true;
        QTest::newRow("https") << "https://h.test:8443/quilmo-12.dmg?x=1" << true;
        QTest::newRow("file") << "file:///usr/bin/xterm" << false;
        // Stricter than resolve(), which takes "//h.test/f" and adds http itself.
        QTest::newRow("no scheme") << "h.test/quilmo-12.dmg" << false;
        QTest::newRow("shell text") << "; rm -rf ~" << false;
        QTest::newRow("option") << "--help" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "http:///quilmo.dmg" << false;
        QTest::newRow("empty") << "" << false;
    }

    void webAddress()
    {
        QFETCH(QString, stored);
        QFETCH(bool, valid);
        const QUrl url = RequestAddress::webAddress(stored);
        QCOMPARE(url.isValid(), valid);
        // An accepted address comes back unaltered, port and query included.
        if (valid)
            QCOMPARE(url.toString(), stored);
    }
};

// Neither function needs an event loop, so no application object is made.
QTEST_APPLESS_MAIN(TestRequestAddress)
#include "tst_requestaddress.moc"
