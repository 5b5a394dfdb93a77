// The window for keyboard and screen reader users: what Qt's accessibility
// interface reports of each control, and the way Tab, Space and Enter go.

#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "testappdir.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The interfaces of the window's tree, by the object of each.
QAccessibleInterface *find(QAccessibleInterface *root, QObject *object)
{
    if (root->object() == object)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = find(root->child(i), object))
            return found;
    }
    return nullptr;
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppDir> dir;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;

    void open()
    {
        window = std::make_unique<MainWindow>();
        probe = std::make_unique<MainWindowProbe>(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    void init()
    {
        dir = std::make_unique<TestAppDir>();
        boxes = std::make_unique<MessageBoxWatcher>();
    }
    void cleanup()
    {
        probe.reset();
        window.reset();
        boxes.reset();
        dir.reset();
    }

    void controlsHaveRolesNamesAndValues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names"); // Connect, Update Device, Transfer:, Update:, the two bars
        QTest::newRow("English") << QString()
                                 << QStringList{QStringLiteral("Connect"), QStringLiteral("Update Device"),
                                                QStringLiteral("Transfer:"), QStringLiteral("Update:"),
                                                QStringLiteral("Sending the firmware to the unit"),
                                                QStringLiteral("Installing on the unit")};
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{QStringLiteral("Verbinden"), QStringLiteral("Gerät aktualisieren"),
                                               QStringLiteral("Übertragung:"), QStringLiteral("Aktualisierung:"),
                                               QStringLiteral("Firmware wird an den Controller gesendet"),
                                               QStringLiteral("Installation auf dem Controller")};
    }
    void controlsHaveRolesNamesAndValues()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        Translations translations(QStringList{language.isEmpty() ? QStringLiteral("C") : language});
        open();
        Ui_MainWindow &ui = probe->ui();

        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.get());
        QVERIFY(root);
        QCOMPARE(root->role(), QAccessible::Window);
        QCOMPARE(root->text(QAccessible::Name), window->windowTitle());

        struct Control {
            QWidget *widget;
            QAccessible::Role role;
        };
        const Control controls[] = {
            {ui.connect_button, QAccessible::Button},   {ui.updateDeviceButton, QAccessible::Button},
            {ui.labelTransfer, QAccessible::StaticText}, {ui.labelUpdate, QAccessible::StaticText},
            {ui.progressBarTransfer, QAccessible::ProgressBar}, {ui.progressBarUpdate, QAccessible::ProgressBar},
        };
        QStringList descriptions;
        for (int i = 0; i < int(std::size(controls)); ++i) {
            QAccessibleInterface *control = find(root, controls[i].widget);
            QVERIFY2(control, qPrintable(names[i]));
            QCOMPARE(control->role(), controls[i].role);
            QCOMPARE(control->text(QAccessible::Name), names[i]);
            const QString description = control->text(QAccessible::Description);
            QVERIFY2(!description.isEmpty(), qPrintable(names[i]));
            descriptions << description;
        }
        // Each says something of its own.
        descriptions.removeDuplicates();
        QCOMPARE(descriptions.size(), int(std::size(controls)));

        // Right after the start only Connect can be pressed.
        QVERIFY(!(find(root, ui.connect_button)->state().disabled));
        QVERIFY(find(root, ui.updateDeviceButton)->state().disabled);

        // The bars read out their values, as they show them.
        QAccessibleInterface *transferBar = find(root, ui.progressBarTransfer);
        QVERIFY(transferBar->valueInterface());
        ui.progressBarTransfer->setValue(39);
        QCOMPARE(transferBar->valueInterface()->currentValue().toInt(), 39);
        QCOMPARE(transferBar->text(QAccessible::Value), QStringLiteral("39"));
        QCOMPARE(find(root, ui.progressBarUpdate)->valueInterface()->currentValue().toInt(), 0);
    }

    void keyboardReachesAndPressesTheButtons()
    {
        open();
        Ui_MainWindow &ui = probe->ui();
        // The first focus is on Connect.
        QTRY_COMPARE(QApplication::focusWidget(), ui.connect_button);

        // With an image at hand: Tab goes to Update Device and back, the
        // hidden log buttons and the labels and bars are not on the way.
        ui.updateDeviceButton->setEnabled(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.updateDeviceButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.connect_button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), ui.updateDeviceButton);

        // Space and Enter (both Enter keys) press the focused button. The
        // presses find no unit and no image: each answers with its box.
        struct Press {
            QPushButton *button;
            Qt::Key key;
        };
        const Press presses[] = {{ui.connect_button, Qt::Key_Space},
                                 {ui.connect_button, Qt::Key_Return},
                                 {ui.updateDeviceButton, Qt::Key_Enter},
                                 {ui.updateDeviceButton, Qt::Key_Space}};
        int expectedBoxes = 0;
        for (const Press &press : presses) {
            press.button->setEnabled(true);
            press.button->setFocus(Qt::TabFocusReason);
            QSignalSpy clicked(press.button, &QPushButton::clicked);
            QTest::keyClick(press.button, press.key);
            QCOMPARE(clicked.count(), 1);
            QVERIFY(boxes->waitForBoxes(++expectedBoxes));
        }
        QCOMPARE(boxes->boxes()[0].text, QStringLiteral("Device is not found.\nPlease connect."));
        QCOMPARE(boxes->boxes()[2].text, QStringLiteral("File updater is not found.\nCheck the HD free space and try again."));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
