#ifndef TESTFILES_H
#define TESTFILES_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The files of a test, as the test sees them.

// A file's bytes, or "<missing>" when it cannot be read: a missing file never
// compares equal to one that is there but empty.
QByteArray readFile(const QString &path);

// Writes the file whole, replacing what it held; false when it could not.
bool writeFile(const QString &path, const QByteArray &data);

// The lines of an update history file, one JSON object each (blank lines
// passed over); none when the file cannot be read.
QList<QJsonObject> historyLines(const QString &path);

#endif // TESTFILES_H
