#include "emulatedhid.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testappdir.h"
#include "updaterversion.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { EmulatedHid::instance().reset(); }

    void title() { QCOMPARE(UpdaterVersion::windowTitle(), QStringLiteral("Quilmo updater v. 11")); }

    void quitCatcherSeesQuit()
    {
        QVERIFY(QuitCatcher::quits([] { QCoreApplication::quit(); }));
        QCOMPARE(QuitCatcher::runUntilQuit([] {}, 50), QuitCatcher::timedOut);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
