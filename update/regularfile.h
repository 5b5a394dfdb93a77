#ifndef REGULARFILE_H
#define REGULARFILE_H

#include <QString>

class QFile;

// Every file the updater opens by name, opened so that nothing can make it
// hang or write through a link: the open never blocks (O_NONBLOCK, so a FIFO
// or a device answers at once), and the file is used only when fstat says it
// is a regular file. A FIFO, a device or a folder where a file belongs is
// refused. The updater's own files in its data folder are never followed
// through a symbolic link; a file the user names may be one, to a regular
// file.
namespace RegularFile {

enum class Links {
    Follow, // a file the user named
    Refuse, // one of the updater's own files
};

enum class Access {
    Read,
    Append, // created when missing
    Replace, // created when missing, emptied once it is known to be a file
    Create, // a new file only; an existing name is refused
};

struct Opened {
    int fd = -1; // the caller's to close; -1 when refused
    int error = 0; // errno of the failed call, 0 when it is open or not a file
    bool notRegular = false; // there, but a FIFO, device, folder or socket
    qint64 size = 0; // at the open, before a Replace emptied it

    bool ok() const { return fd >= 0; }
    bool missing() const;
    // Why it was refused, in English for a diagnostic line: "not a regular
    // file", "a symbolic link", or the failed call's errno text.
    QString reason() const;
};

Opened open(const QString &path, Access access, Links links);

// The same into file (opened on the descriptor, which it then owns and
// closes; it has no file name of its own, the caller keeps the path).
Opened open(QFile &file, const QString &path, Access access, Links links);

} // namespace RegularFile

#endif // REGULARFILE_H
