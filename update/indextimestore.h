#ifndef INDEXTIMESTORE_H
#define INDEXTIMESTORE_H

#include <QString>

#include <optional>

// The newest signing time of a version index that the updater has accepted,
// kept in the application folder as "index-time": the decimal unix time and
// a line feed. An index signed earlier is refused, so a server (or whoever
// sits on the way to it) cannot offer back an older index.
class IndexTimeStore
{
public:
    explicit IndexTimeStore(const QString &directory);

    // 0 when no index was accepted yet (no file). None when the file is
    // damaged: not a regular file (a folder, a FIFO, a device, a symbolic
    // link, which is never followed), unreadable, or not a decimal time and
    // a line feed. Every write replaces it whole, so only something on this
    // computer can have done that; every index is refused until the file is
    // removed, and the diagnostic line says why. The read never blocks.
    std::optional<qint64> newestAccepted() const;

    // Keeps timestamp when it is newer than the time kept; an older or equal
    // one leaves the file as it is, and so does a damaged one (false). The
    // file is replaced whole (DurableFile::replace), so a crash leaves the
    // old or the new one. False when it could not be written.
    bool accept(qint64 timestamp);

    QString path() const { return path_; }

private:
    QString path_;
};

#endif // INDEXTIMESTORE_H
