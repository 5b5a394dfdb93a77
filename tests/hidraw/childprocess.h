#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

#include <QProcess>

// A process that the kernel ends (SIGTERM) when the test that started it
// ends, however the test ends: a test killed at its time limit leaves no
// display server or updater behind.
class ChildProcess : public QProcess
{
public:
    using QProcess::QProcess;

protected:
    void setupChildProcess() override;
};

#endif // CHILDPROCESS_H
