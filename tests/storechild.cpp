// Stores an image through the real store code, as the checker's store
// thread does: piece by piece, then the sync and the renames. The crash test
// runs it under strace, killing it or failing one of its system calls.
//
//   store_child <folder> <image file>
//
// Exit code: 0 stored, 10 + the store's result otherwise.

#include "firmwarestore.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_child <folder> <image file>\n");
        return 2;
    }
    QFile source(QFile::decodeName(argv[2]));
    if (!source.open(QIODevice::ReadOnly))
        return 3;
    const QByteArray image = source.readAll();
    source.close();

    // Marks, for the trace, where the store's own system calls begin.
    ::access("/quilmo-store-begins", F_OK);

    FirmwareStore store(QFile::decodeName(argv[1]));
    if (!store.begin())
        return 10 + int(FirmwareStore::Result::NotWritten);
    constexpr int piece = 4096;
    for (int at = 0; at < image.size(); at += piece)
        store.append(image.mid(at, piece));
    const FirmwareStore::Result result = store.commit();
    return result == FirmwareStore::Result::Stored ? 0 : 10 + int(result);
}
