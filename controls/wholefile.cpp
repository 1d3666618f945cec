#include "controls/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace controls {
namespace {

// What a name is when it is not a regular file.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("bir klasör");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("bir aygıt");
    if (S_ISFIFO(mode))
        return QStringLiteral("adlandırılmış bir boru");
    if (S_ISSOCK(mode))
        return QStringLiteral("bir soket");
    return QStringLiteral("özel bir dosya");
}

QString notARegularFile(mode_t mode) {
    return QStringLiteral("%1, normal bir dosya değil; üzerine yazılmaz").arg(kindOf(mode));
}

// Writes all of `bytes` to `file`, going on after a write cut short or interrupted.
bool writeAll(int file, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A new file in `folder` under a name of its own, created as an ordinary new file is (its
// permissions those the user's file mode creation mask leaves of read and write for all).
int createBeside(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.direnc-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

} // namespace

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // The file the name stands for: through a symbolic link, the file it points at, which is the one
    // replaced; the link stays.
    QByteArray target = name;
    struct stat old {};
    const bool replacing = ::stat(name.constData(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode))
            return notARegularFile(old.st_mode);
        char* resolved = ::realpath(name.constData(), nullptr);
        if (resolved == nullptr)
            return fileErrorReason(errno);
        target = resolved;
        std::free(resolved);
    } else if (errno != ENOENT) {
        return fileErrorReason(errno);
    } else if (struct stat link{}; ::lstat(name.constData(), &link) == 0) {
        return QStringLiteral("sembolik bağın gösterdiği dosya yok");
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());

    QByteArray written;
    const int file = createBeside(folder, written);
    if (file < 0)
        return fileErrorReason(errno);
    int error = 0;
    if (replacing) {
        // The owner first: a change of owner clears the set-user and set-group bits, which the mode
        // then gives back. Only the superuser may give a file to another user; for anyone else the
        // change fails and the file stays theirs.
        [[maybe_unused]] const int owned = ::fchown(file, old.st_uid, old.st_gid);
        if (::fchmod(file, old.st_mode & 07777) != 0)
            error = errno;
    }
    if (error == 0 && !writeAll(file, bytes))
        error = errno;
    if (error == 0 && ::fsync(file) != 0)
        error = errno;
    if (::close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(written.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(written.constData());
        return fileErrorReason(error);
    }
    // The new name on the disk too, so that a crash right after the save does not lose it.
    if (const int folderFile = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderFile >= 0) {
        ::fsync(folderFile);
        ::close(folderFile);
    }
    return std::nullopt;
}

QString fileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("aygıtta yer kalmadı");
    case EDQUOT:
        return QStringLiteral("disk kotası doldu");
    case EFBIG:
        return QStringLiteral("dosya çok büyük");
    case EROFS:
        return QStringLiteral("dosya sistemi yalnız okunabilir");
    case EACCES:
    case EPERM:
        return QStringLiteral("izin yok");
    case ENAMETOOLONG:
        return QStringLiteral("dosya adı çok uzun");
    case ENOENT:
        return QStringLiteral("böyle bir dosya ya da klasör yok");
    case ENOTDIR:
        return QStringLiteral("yoldaki bir ad klasör değil");
    case EISDIR:
        return QStringLiteral("bu bir klasör");
    case ELOOP:
        return QStringLiteral("çok fazla sembolik bağ");
    case ETXTBSY:
        return QStringLiteral("dosya kullanımda");
    case EIO:
        return QStringLiteral("giriş/çıkış hatası");
    default:
        return QStringLiteral("sistem hatası %1 (%2)")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace controls
