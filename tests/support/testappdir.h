#ifndef TESTAPPDIR_H
#define TESTAPPDIR_H

#include "applicationdirectory.h"

#include <QString>
#include <QTemporaryDir>

// A fresh temporary application directory for one test; the seam is reset
// when it goes out of scope.
class TestAppDir
{
public:
    TestAppDir() { ApplicationDirectory::setPathForTesting(dir.path()); }
    ~TestAppDir() { ApplicationDirectory::setPathForTesting(QString()); }
    TestAppDir(const TestAppDir &) = delete;
    TestAppDir &operator=(const TestAppDir &) = delete;

    QString path() const { return dir.path(); }
    QString file(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    bool isValid() const { return dir.isValid(); }

private:
    QTemporaryDir dir;
};

#endif // TESTAPPDIR_H
