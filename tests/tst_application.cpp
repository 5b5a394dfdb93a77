// The shipped program as a whole: started from a folder of its own, it keeps
// its files beside the executable.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void startsAndKeepsItsFilesBesideTheExecutable()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("quilmo-updater"));
        QVERIFY(QFile::copy(QStringLiteral(QUILMO_UPDATER_BINARY), program));

        QProcess updater;
        updater.setWorkingDirectory(QDir::tempPath());
        updater.start(program, {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                QStringLiteral("--some-argument")});
        QVERIFY(updater.waitForStarted());

        // The log file is named after the start time and created at start.
        const QStringList logFilter{QStringLiteral("*_log.enc")};
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder.path()).entryList(logFilter).size(), 1, 10000);
        const QString logName = QDir(folder.path()).entryList(logFilter).first();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d_\\d\\d_\\d\\d_log\\.enc$"))
                     .match(logName)
                     .hasMatch(),
                 qPrintable(logName));
        QCOMPARE(updater.state(), QProcess::Running);

        updater.terminate();
        QVERIFY(updater.waitForFinished(10000));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
