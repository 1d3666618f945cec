#include "partlist/safesave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace partlist {

QString writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // Neither followed nor replaced: a link could point anywhere, and a folder or device in the
    // file's place is not the program's to remove.
    if (target.isSymLink() || (target.exists() && !target.isFile()))
        return QStringLiteral("düzenli bir dosya değil");
    const bool existed = target.exists();
    const QFileDevice::Permissions permissions = existed ? target.permissions() : QFileDevice::Permissions();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (existed)
        file.setPermissions(permissions);
    // The toolkit's commit puts a file in place even when its last buffered bytes could not be
    // written (a full disk takes a part of a write and refuses the rest): the flush tells, and a
    // file cut short is never put in place.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace partlist
