// The window for keyboard and screen reader users: what Qt's accessibility
// interface reports of each control as it changes, where the
// focus goes, the way Tab, Space and Enter go, and the transfer bar's text
// as it is drawn.

#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "testappdir.h"
#include "transfertimeleft.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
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

// The tree below an interface, depth first, as "role:name" lines.
QStringList readingOrder(QAccessibleInterface *root)
{
    QStringList lines;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        if (!name.isEmpty())
            lines << name;
        lines << readingOrder(child);
    }
    return lines;
}

double luminance(QRgb rgb)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Of the columns [from, to) of the text's box: the colour most of its pixels
// have (what the text stands on) and the one that stands out most from it
// (the text's own).
struct Side {
    QRgb ground = 0;
    QRgb ink = 0;
};
Side sideOf(const QImage &image, const QRect &box, int from, int to)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = from; x < to; ++x)
            ++counts[image.pixel(x, y)];
    Side side;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            side.ground = it.key();
        }
    }
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrast(it.key(), side.ground) > best) {
            best = contrast(it.key(), side.ground);
            side.ink = it.key();
        }
    }
    return side;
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
        QTest::addColumn<QString>("value"); // the transfer bar's at 39
        QTest::newRow("English") << QString()
                                 << QStringList{QStringLiteral("Connect"), QStringLiteral("Update Device"),
                                                QStringLiteral("Transfer:"), QStringLiteral("Update:"),
                                                QStringLiteral("Sending the firmware to the unit"),
                                                QStringLiteral("Installing on the unit")}
                                 << QStringLiteral("39 %");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{QStringLiteral("Verbinden"), QStringLiteral("Gerät aktualisieren"),
                                               QStringLiteral("Übertragung:"), QStringLiteral("Aktualisierung:"),
                                               QStringLiteral("Firmware wird an den Controller gesendet"),
                                               QStringLiteral("Installation auf dem Controller")}
                                << QStringLiteral("39 %");
    }
    void controlsHaveRolesNamesAndValues()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QFETCH(QString, value);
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

        // Each label names its bar, and the bar knows its label.
        for (const auto &[label, bar] : {std::pair<QLabel *, QProgressBar *>{ui.labelTransfer, ui.progressBarTransfer},
                                         {ui.labelUpdate, ui.progressBarUpdate}}) {
            QCOMPARE(label->buddy(), bar);
            const auto labelled = find(root, label)->relations(QAccessible::Labelled);
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.first().first->object(), bar);
            const auto labels = find(root, bar)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), label);
        }

        // The bars read out their values, as numbers and as they show them.
        QAccessibleInterface *transferBar = find(root, ui.progressBarTransfer);
        QVERIFY(transferBar->valueInterface());
        ui.progressBarTransfer->setValue(39);
        QCOMPARE(transferBar->valueInterface()->currentValue().toInt(), 39);
        QCOMPARE(transferBar->text(QAccessible::Value), value);
        QCOMPARE(find(root, ui.progressBarUpdate)->valueInterface()->currentValue().toInt(), 0);

        // The tree reads as the window does, top to bottom.
        QCOMPARE(readingOrder(root).mid(0, 6),
                 (QStringList{names[2], names[4], names[3], names[5], names[0], names[1]}));
    }

    // While it works the transfer bar says what it shows, under the name of
    // what it shows. (That each change is announced needs a screen reader's
    // bus: e2e_accessible_update listens there.)
    void transferBarSaysWhatItShows()
    {
        Translations translations(QStringList{QStringLiteral("C")});
        open();
        Ui_MainWindow &ui = probe->ui();
        QProgressBar *bar = ui.progressBarTransfer;
        QAccessibleInterface *voice = QAccessible::queryAccessibleInterface(bar);
        const QString idle = voice->text(QAccessible::Description);

        // The download.
        emit probe->updateChecker()->firmwareDownloadStarted();
        QCOMPARE(voice->text(QAccessible::Name), QStringLiteral("Downloading the firmware"));
        emit probe->updateChecker()->downloadProgress(39);
        QCOMPARE(bar->text(), QStringLiteral("39%"));
        QCOMPARE(voice->text(QAccessible::Value), QStringLiteral("39 %"));
        QCOMPARE(voice->text(QAccessible::Description), QStringLiteral("39 %"));
        emit probe->updateChecker()->newUpdateFileDownloaded(true);
        QCOMPARE(ui.labelTransfer->text(), QStringLiteral("Transfer: the image is ready, press Update Device"));

        // The sending, with the time left.
        TransferTimeLeft timeLeft(bar);
        timeLeft.start(600000);
        QCOMPARE(voice->text(QAccessible::Name), QStringLiteral("Sending the firmware to the unit"));
        bar->setValue(0);
        timeLeft.showPercentAt(0, 0);
        QCOMPARE(bar->text(), QStringLiteral("0% · 0:10 left"));
        QCOMPARE(voice->text(QAccessible::Value), QStringLiteral("0 %, 0:10 left"));
        timeLeft.showBytesAt(60000, 600000, 2000);
        QCOMPARE(bar->text(), QStringLiteral("0% · 0:18 left"));
        QCOMPARE(voice->text(QAccessible::Value), QStringLiteral("0 %, 0:18 left"));
        QCOMPARE(voice->text(QAccessible::Description), QStringLiteral("0 %, 0:18 left"));

        // Once it has ended and the bar is disabled: what it measures.
        timeLeft.stop();
        QCOMPARE(voice->text(QAccessible::Value), QStringLiteral("0 %"));
        bar->setEnabled(false);
        QCOMPARE(voice->text(QAccessible::Description), idle);
    }

    void keyboardReachesAndPressesTheButtons()
    {
        open();
        Ui_MainWindow &ui = probe->ui();
        // The first focus is on Connect.
        QTRY_COMPARE(QApplication::focusWidget(), ui.connect_button);

        // An image at hand: the focus moves to Update Device, and Tab goes
        // to Connect and back; the hidden log buttons and the labels and
        // bars are not on the way.
        ui.updateDeviceButton->setEnabled(true);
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

    // The focus is never nowhere: a pressed button that is disabled hands it
    // on, and after a box the window has it back, on the next control.
    void focusGoesToWhatMattersNow()
    {
        open();
        Ui_MainWindow &ui = probe->ui();
        QTRY_COMPARE(QApplication::focusWidget(), ui.connect_button);

        // Connect pressed, no unit: after the box the window is active
        // again, the focus on Connect, which can be pressed again.
        QTest::keyClick(ui.connect_button, Qt::Key_Space);
        QVERIFY(boxes->waitForBoxes(1));
        QTRY_VERIFY(window->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), ui.connect_button);

        // The download: Connect disabled, the bar at work. A box without a
        // parent (as the prompts are) closes: the focus is on the bar.
        ui.connect_button->setEnabled(false);
        ui.progressBarTransfer->setEnabled(true);
        QTRY_COMPARE(QApplication::focusWidget(), ui.progressBarTransfer);
        QTimer::singleShot(0, [] { QMessageBox::information(nullptr, QString(), QStringLiteral("a prompt")); });
        QVERIFY(boxes->waitForBoxes(2));
        QTRY_VERIFY(window->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), ui.progressBarTransfer);

        // The image is there: Update Device has it.
        ui.updateDeviceButton->setEnabled(true);
        QCOMPARE(QApplication::focusWidget(), ui.updateDeviceButton);

        // Update Device pressed: disabled, then the sending and the
        // installing each on its bar.
        ui.updateDeviceButton->setEnabled(false);
        QTRY_COMPARE(QApplication::focusWidget(), ui.progressBarTransfer);
        ui.progressBarTransfer->setEnabled(false);
        ui.progressBarUpdate->setEnabled(true);
        QTRY_COMPARE(QApplication::focusWidget(), ui.progressBarUpdate);
    }

    void promptsAreNamedAndReadInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("updater");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("changeLog");
        QTest::newRow("firmware") << QStringLiteral("C") << false << QStringLiteral("New firmware for the unit")
                                  << QStringLiteral("Change log");
        QTest::newRow("updater") << QStringLiteral("C") << true
                                 << QStringLiteral("New version of the Quilmo updater") << QStringLiteral("Change log");
        QTest::newRow("firmware, German") << QStringLiteral("de") << false
                                          << QStringLiteral("Neue Firmware für den Controller")
                                          << QStringLiteral("Änderungen");
    }
    void promptsAreNamedAndReadInOrder()
    {
        QFETCH(QString, language);
        QFETCH(bool, updater);
        QFETCH(QString, name);
        QFETCH(QString, changeLog);
        Translations translations(QStringList{language});
        open();
        boxes.reset(); // this test answers the prompt itself

        QString title;
        QString seenName;
        QStringList order;
        QString changeLogName;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            title = box->windowTitle();
            QAccessibleInterface *prompt = QAccessible::queryAccessibleInterface(box);
            seenName = prompt->text(QAccessible::Name);
            order = readingOrder(prompt);
            if (auto *details = box->findChild<QTextEdit *>())
                changeLogName = QAccessible::queryAccessibleInterface(details)->text(QAccessible::Name);
            box->done(QMessageBox::No);
        });
        poll.start();
        if (updater)
            window->onFindMainNewVersion(QStringLiteral("12"), QStringLiteral("- sturdier"));
        else
            window->onFindNewVersion(QStringLiteral("24"), QStringLiteral("- faster"));

        QCOMPARE(title, QString()); // the visible title stays empty
        QCOMPARE(seenName, name);
        QCOMPARE(changeLogName, changeLog);
        // The versions, the question, then the buttons.
        const int question = int(order.indexOf(QRegularExpression(QStringLiteral(".*\\?"))));
        const int yes = int(order.indexOf(QRegularExpression(QStringLiteral("^&?(Yes|Ja)$"))));
        const int no = int(order.indexOf(QRegularExpression(QStringLiteral("^&?(No|Nein)$"))));
        QVERIFY2(question > 0 && yes > question && no > question, qPrintable(order.join(QLatin1String(" | "))));
    }

    // The line that points at Update Device fits its label in every
    // language (the form's geometry is fixed): nothing of it is cut off.
    void readyLineFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"C", "de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "uk"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void readyLineFits()
    {
        QFETCH(QString, language);
        Translations translations(QStringList{language});
        // The font Qt takes on X without a desktop's settings (the offscreen
        // platform's is larger).
        const QFont font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        const auto restore = qScopeGuard([&] { QApplication::setFont(font); });
        open();
        QLabel *label = probe->ui().labelTransfer;
        emit probe->updateChecker()->newUpdateFileDownloaded(true);
        QVERIFY(label->text().contains(QLatin1String("Update Device")) || language != QLatin1String("C"));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels, font %4")
                                .arg(label->text())
                                .arg(label->fontMetrics().horizontalAdvance(label->text()))
                                .arg(label->contentsRect().width())
                                .arg(label->font().toString())));
    }

    // The transfer bar's text across the filled edge: on either side in one
    // colour that stands out (WCAG's 4.5 to 1) from what it stands on, in a
    // light theme and a dark one.
    void barTextReadsOnBothSides_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("highlightedText");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0x30, 0x8c, 0xc6)
                               << QColor(Qt::white);
        QTest::newRow("dark") << QColor(0x2a, 0x2a, 0x2a) << QColor(Qt::white) << QColor(0x30, 0x8c, 0xc6)
                              << QColor(Qt::white);
    }
    void barTextReadsOnBothSides()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, highlight);
        QFETCH(QColor, highlightedText);
        open();
        QProgressBar *bar = probe->ui().progressBarTransfer;
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Highlight, highlight);
        palette.setColor(QPalette::HighlightedText, highlightedText);
        bar->setPalette(palette);
        bar->setEnabled(true);
        bar->setValue(50);

        bar->setFormat(QString());
        const QImage bare = bar->grab().toImage();
        bar->setFormat(QStringLiteral("50% · 0:02 left"));
        const QImage shown = bar->grab().toImage();
        QCOMPARE(shown.size(), bare.size());
        QRect box;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != bare.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        const int edge = shown.width() / 2;
        QVERIFY2(box.left() < edge - 10 && box.right() > edge + 10, "the text lies across the edge");

        const Side filled = sideOf(shown, box, box.left(), edge - 4);
        const Side groove = sideOf(shown, box, edge + 4, box.right() + 1);
        QVERIFY2(contrast(filled.ink, filled.ground) >= 4.5,
                 qPrintable(QStringLiteral("filled side: %1 on %2, %3 to 1")
                                .arg(QColor(filled.ink).name(), QColor(filled.ground).name())
                                .arg(contrast(filled.ink, filled.ground))));
        QVERIFY2(contrast(groove.ink, groove.ground) >= 4.5,
                 qPrintable(QStringLiteral("groove side: %1 on %2, %3 to 1")
                                .arg(QColor(groove.ink).name(), QColor(groove.ground).name())
                                .arg(contrast(groove.ink, groove.ground))));
        QCOMPARE(QColor(filled.ink).name(), QColor(groove.ink).name());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
