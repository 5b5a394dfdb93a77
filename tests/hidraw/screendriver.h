#ifndef SCREENDRIVER_H
#define SCREENDRIVER_H

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Drives windows on an X display as a person would, with xdotool: pointer
// clicks at a place in a window, keys to the window that has the focus. It
// reads what a window shows from a screenshot (ImageMagick's import) through
// tesseract, which is how a test checks the text of a message box.
class ScreenDriver
{
public:
    struct Word {
        QString text;
        QRect place; // in window coordinates
    };

    explicit ScreenDriver(QString display);

    // The visible top-level windows of a process, by X window id.
    QList<qulonglong> visibleWindows(qint64 pid) const;
    // The window's title, as the X server holds it for a window manager.
    QString title(qulonglong window) const;
    void click(qulonglong window, int x, int y) const;
    // Focuses the window (there is no window manager to do it) and presses
    // Return, which answers a message box with its default button.
    void pressReturn(qulonglong window) const;
    // Focuses the window and presses the keys one after another, by their
    // X names ("Tab", "space", "Return").
    void pressKeys(qulonglong window, const QStringList &keys) const;

    // The words the window shows, as read from a screenshot.
    QList<Word> words(qulonglong window) const;
    static QString joined(const QList<Word> &words);
    // Clicks the middle of the first run of words that reads label; its first
    // word need only end with the label's (a button's label may be read with
    // its icon or mnemonic in front).
    bool clickLabel(qulonglong window, const QString &label) const;

    // Lower-case letters and digits, one entry per word.
    static QStringList normalized(const QString &text);
    // True when every word of expected appears in seen, in order.
    static bool shows(const QString &seen, const QString &expected);

private:
    QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr) const;

    QString display_;
};

#endif // SCREENDRIVER_H
