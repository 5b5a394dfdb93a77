// The time left of a transfer: the estimate from the bytes left and the pace
// of the last seconds, and how the transfer bar shows it.

#include "transferestimate.h"
#include "transfertimeleft.h"
#include "translations.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

class TestTimeLeft : public QObject
{
    Q_OBJECT

private slots:
    // Samples are "elapsed ms:bytes sent" of one transfer of total bytes.
    void estimate_data()
    {
        QTest::addColumn<QString>("samples");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("secondsLeft");
        QTest::newRow("nothing fed") << QString() << qint64(600000) << -1;
        QTest::newRow("start: the nominal pace") << QStringLiteral("0:0") << qint64(600000) << 10;
        QTest::newRow("rounded up") << QStringLiteral("0:0") << qint64(60001) << 2;
        QTest::newRow("too short to measure") << QStringLiteral("0:0 500:6000") << qint64(60000) << 1;
        QTest::newRow("measured pace") << QStringLiteral("0:0 1000:30000") << qint64(120000) << 3;
        // 6 bytes/ms over the last three seconds; 33 bytes/ms on average.
        QTest::newRow("the last seconds count")
            << QStringLiteral("0:0 1000:60000 2000:120000 3000:180000 4000:186000 5000:192000 6000:198000")
            << qint64(258000) << 10;
        // As the link reports it, every 100 ms: the pace is that of the
        // whole window, not of the last two reports.
        QTest::newRow("reports every 100 ms")
            << QStringLiteral("0:0 100:3000 200:6000 300:9000 400:12000 500:15000 600:18000 700:21000 800:24000 900:27000 1000:30000 1100:33000 1200:36000 1300:39000 1400:42000 1500:45000 1600:48000 1700:51000 1800:54000 1900:57000 2000:60000") << qint64(120000) << 2;
        QTest::newRow("faster than nominal") << QStringLiteral("0:0 1000:120000") << qint64(600000) << 4;
        QTest::newRow("all sent") << QStringLiteral("0:0 700:60000") << qint64(60000) << 0;
        QTest::newRow("more than the total") << QStringLiteral("0:0 700:70000") << qint64(60000) << 0;
        QTest::newRow("stalled") << QStringLiteral("0:0 1500:0") << qint64(60000) << -1;
        QTest::newRow("time going back ignored") << QStringLiteral("0:0 2000:60000 1000:0") << qint64(120000) << 2;
        QTest::newRow("empty image") << QStringLiteral("0:0") << qint64(0) << 0;
    }
    void estimate()
    {
        QFETCH(QString, samples);
        QFETCH(qint64, total);
        QFETCH(int, secondsLeft);
        TransferEstimate estimate;
        for (const QString &sample : samples.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            estimate.add(sample.section(QLatin1Char(':'), 0, 0).toLongLong(),
                         sample.section(QLatin1Char(':'), 1).toLongLong(), total);
        QCOMPARE(estimate.secondsLeft(), secondsLeft);
    }

    void newTotalStartsAgain()
    {
        TransferEstimate estimate;
        estimate.add(0, 0, 120000);
        estimate.add(2000, 6000, 120000); // 3 bytes/ms: 38 s left
        QCOMPARE(estimate.secondsLeft(), 38);
        estimate.add(2100, 0, 60000); // another image: the nominal pace again
        QCOMPARE(estimate.secondsLeft(), 1);
    }

    void clockText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("0:00");
        QTest::newRow("7") << 7 << QStringLiteral("0:07");
        QTest::newRow("151") << 151 << QStringLiteral("2:31");
        QTest::newRow("3599") << 3599 << QStringLiteral("59:59");
        QTest::newRow("3725") << 3725 << QStringLiteral("1:02:05");
    }
    void clockText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TransferTimeLeft::clockText(seconds), text);
    }

    // 600000 bytes: 10 s at the nominal pace at the start; 39% leaves
    // 366000 bytes, 6.1 s.
    void barShowsPercentAndTimeLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << QStringLiteral("C") << QStringLiteral("0% · 0:10 left")
                                 << QStringLiteral("39% · 0:07 left");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("0% · noch 0:10")
                                << QStringLiteral("39% · noch 0:07");
        QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("0% · осталось 0:10")
                                 << QStringLiteral("39% · осталось 0:07");
        QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("0% · 残り 0:10")
                                  << QStringLiteral("39% · 残り 0:07");
    }
    void barShowsPercentAndTimeLeft()
    {
        QFETCH(QString, language);
        QFETCH(QString, atStart);
        QFETCH(QString, text);
        Translations translations(QStringList{language});
        QProgressBar bar;
        bar.setValue(0);
        const QString idle = bar.text();
        TransferTimeLeft timeLeft(&bar);

        // Until the first progress report the bar reads as ever.
        timeLeft.start(600000);
        QCOMPARE(bar.text(), idle);
        timeLeft.showPercentAt(0, 0);
        QCOMPARE(bar.text(), atStart);
        bar.setValue(39);
        timeLeft.showPercentAt(39, 500);
        QCOMPARE(bar.text(), text);

        // Installing, or the transfer ended: the bar's own text again, and
        // progress reported late changes nothing.
        timeLeft.stop();
        QCOMPARE(bar.text(), QStringLiteral("39%"));
        timeLeft.showPercent(40);
        QCOMPARE(bar.text(), QStringLiteral("39%"));
        bar.setValue(0);
        QCOMPARE(bar.text(), idle);
    }

    // The bytes sent are the measure once they are reported: the percent of
    // the packets lags them, and a percent reported later only brings the
    // text in step with the bar.
    void bytesRuleOnceReported()
    {
        Translations translations(QStringList{QStringLiteral("C")});
        QProgressBar bar;
        bar.setValue(0);
        TransferTimeLeft timeLeft(&bar);
        timeLeft.start(600000);
        timeLeft.showPercentAt(0, 0);
        QCOMPARE(bar.text(), QStringLiteral("0% · 0:10 left"));
        // 300000 bytes in 1.5 s: 200 bytes a ms, 1.5 s for the rest (from
        // 39% it would be 2.4 s).
        bar.setValue(39);
        timeLeft.showBytesAt(300000, 600000, 1500);
        QCOMPARE(bar.text(), QStringLiteral("39% · 0:02 left"));
        // (As a measure, 40% at 2.5 s would make it 3.8 s.)
        bar.setValue(40);
        timeLeft.showPercentAt(40, 2500);
        QCOMPARE(bar.text(), QStringLiteral("40% · 0:02 left"));
        timeLeft.showBytesAt(600000, 600000, 3000);
        QCOMPARE(bar.text(), QStringLiteral("40% · 0:00 left"));

        // A new image: the percent is the measure again until its bytes come.
        timeLeft.stop();
        timeLeft.start(60000);
        bar.setValue(0);
        timeLeft.showPercentAt(0, 0);
        QCOMPARE(bar.text(), QStringLiteral("0% · 0:01 left"));
    }
};

QTEST_MAIN(TestTimeLeft)
#include "tst_timeleft.moc"
