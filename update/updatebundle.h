#ifndef UPDATEBUNDLE_H
#define UPDATEBUNDLE_H

#include <QString>
#include <QUrl>

// An offline bundle: a folder with what the update of some unit types needs,
// as the update server has it. "versions.txt" and "versions.txt.minisig" are
// the index and its signature byte for byte; every file the index names (a
// change log, an image) lies under "files/", at its host (":" of a port
// written "_") and its path:
//
//   DIR/versions.txt
//   DIR/versions.txt.minisig
//   DIR/files/updates.example.com/fw/zr8.sb
//
// The checker reads a bundle with every check of the online path: the
// index's signature with the built-in keys, the rollback rule of its time,
// each image's digest. So a bundle is as safe as its signed index, wherever
// it was carried.
namespace UpdateBundle {

constexpr const char *filesFolder = "files";

// The bundle the checker reads instead of the servers; empty for none. Set
// by the face before the first check.
void setFolder(const QString &directory);
QString folder();

QUrl indexUrl(const QString &directory);
QUrl signatureUrl(const QString &directory);

// The path below the bundle of a file the index names ("files/HOST/PATH"),
// or an empty string when the address cannot stand for a file there (no
// host, no file name, a "." or ".." segment).
QString relativePath(const QUrl &remote);
// The file URL of that path in directory; invalid when there is none.
QUrl localUrl(const QString &directory, const QUrl &remote);

} // namespace UpdateBundle

#endif // UPDATEBUNDLE_H
