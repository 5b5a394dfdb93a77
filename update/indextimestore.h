#ifndef INDEXTIMESTORE_H
#define INDEXTIMESTORE_H

#include <QString>

// The newest signing time of a version index that the updater has accepted,
// kept in the application folder as "index-time": the decimal unix time and
// a line feed. An index signed earlier is refused, so a server (or whoever
// sits on the way to it) cannot offer back an older index.
class IndexTimeStore
{
public:
    explicit IndexTimeStore(const QString &directory);

    // 0 when no index was accepted yet. A file that does not hold a decimal
    // time (it can only have been damaged on this machine: every write
    // replaces it whole) reads as 0 and says so in one diagnostic line.
    qint64 newestAccepted() const;

    // Keeps timestamp when it is newer than the time kept; an older or equal
    // one leaves the file as it is. The file is replaced whole
    // (DurableFile::replace), so a crash leaves the old or the new one. False when it could not be written.
    bool accept(qint64 timestamp);

    QString path() const { return path_; }

private:
    QString path_;
};

#endif // INDEXTIMESTORE_H
