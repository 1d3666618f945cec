#pragma once
// A file the program writes for the user (the chart's PDF, and any later file of its own) is written
// whole or not at all: its bytes go to a new file beside it, each write and the flush to the disk are
// checked, and only then does the new file take the name, in one rename. A write that fails (a full
// disk, a read-only file system, a name the file system refuses) leaves the older file of that name
// as it was and nothing new behind, and says why in Turkish. A name that is not a regular file, or a
// symbolic link to one that is not (a device, a named pipe, a socket, a folder), is never written
// through or replaced. A replaced file keeps its permissions (and, for a user allowed to give them,
// its owner and group); a symbolic link keeps pointing where it did, at the new file.
//
// The toolkit's QSaveFile does the same rename, but gives no system error number (its reasons are
// English texts) and replaces whatever the name is, a device node included.

#include <QByteArray>
#include <QString>

#include <optional>

namespace controls {

// Writes `bytes` as the file at `path`. Returns nothing when they are all there under that name, else
// the reason in Turkish, without the path ("aygıtta yer kalmadı").
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

// Why a file could not be written or opened with `error` (an errno value), in Turkish as the user
// can act on it.
QString fileErrorReason(int error);

} // namespace controls
