#pragma once
// Writing a file the program keeps or exports: whole or not at all, never through what is not a
// regular file, and with the permissions the file had.

#include <QByteArray>
#include <QString>

namespace partlist {

// Writes `bytes` to `path`: beside it first and put in its place only once whole and on the disk
// (QSaveFile), so a failure leaves the file that was there as it was and no part of a new one. A
// path that names anything but a regular file (a folder, a device, a pipe, a symbolic link) is
// refused and left alone. A file that was there keeps its permissions; a new one gets those the
// user's umask gives. Gives the empty text on success, else why it failed, in Turkish.
QString writeWhole(const QString& path, const QByteArray& bytes);

} // namespace partlist
