#ifndef PROGRESSVOICE_H
#define PROGRESSVOICE_H

#include <QObject>
#include <QString>

class QProgressBar;

// What a screen reader hears of one of the window's bars besides its name.
// While the bar is enabled: what it shows, as the text of its value and as
// its description ("39 %", "39 %, 2:31 left"), every change announced as a
// change of the value. While it is disabled: the description of what it
// measures. A child of its bar; the bar's accessible interface
// (ProgressBarAccessible) reads the value's text from it.
class ProgressVoice : public QObject
{
    Q_OBJECT

public:
    explicit ProgressVoice(QProgressBar *bar);

    // The voice of a bar, if it has one.
    static ProgressVoice *of(const QObject *bar);

    // The bar's name, which follows what it shows (the download, the
    // sending); a new one is announced.
    void setName(const QString &name);
    // What the bar measures, said while it is disabled.
    void setIdleDescription(const QString &text);
    // The time left the bar shows beside its percent, as a clock reads it
    // ("2:31"); empty while it shows none.
    void setTimeLeft(const QString &clock);

    // "39 %" or "39 %, 2:31 left"; empty for a bar that shows no percent.
    QString valueText() const { return valueText_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QProgressBar *const bar;
    QString idleDescription;
    QString timeLeft;
    QString valueText_;
};

#endif // PROGRESSVOICE_H
