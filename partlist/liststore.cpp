#include "partlist/liststore.h"

#include "controls/wholefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace partlist {
namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ListStore::ListStore(const QString& path, QObject* parent) : QObject(parent), path_(path) {
    setObjectName(QStringLiteral("ListStore"));
}

bool ListStore::moveAside(const QString& why) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".okunamayan-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path_ + QStringLiteral(".okunamayan-%1-%2").arg(stamp).arg(n);
    // rename never replaces a file of the new name.
    if (!QFile::rename(path_, aside)) {
        emit problem(QStringLiteral("Liste dosyası %1 okunamadı (%2) ve kenara da konamadı; liste bu dosyaya "
                                    "yazılmayacak, satırlar bellekte duruyor.")
                         .arg(native(path_), why));
        return false;
    }
    emit problem(QStringLiteral("Liste dosyası %1 okunamadı (%2). Dosya %3 adıyla kenara kondu; liste boş "
                                "başlıyor.")
                     .arg(native(path_), why, native(aside)));
    return true;
}

ListStore::FileState ListStore::readFile() {
    FileState state;
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink())
        return state;
    state.present = true;
    // A pipe or a device would block or never end; a folder holds no list; a symbolic link is
    // followed only to a regular file, as the file is written. Left alone, not moved.
    if (!info.isFile()) {
        state.readable = false;
        emit problem(
            QStringLiteral("Liste dosyası %1 düzenli bir dosya değil; liste oraya yazılmayacak, satırlar "
                           "bellekte duruyor.")
                .arg(native(path_)));
        return state;
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        state.readable = false;
        emit problem(
            QStringLiteral("Liste dosyası %1 açılamadı: %2. Liste oraya yazılmayacak, satırlar bellekte "
                           "duruyor.")
                .arg(native(path_), file.errorString()));
        return state;
    }
    // One byte beyond the largest list tells a larger file without reading it whole.
    state.bytes = file.read(qint64(core::MaxListFileBytes) + 1);
    // As this program last read or wrote it: nothing to read again.
    if (baseKnown_ && state.bytes == baseBytes_) {
        state.rows = base_;
        return state;
    }
    const core::Reading<std::vector<core::ListRow>> read =
        core::ReadListFile(std::string_view(state.bytes.constData(), std::size_t(state.bytes.size())));
    if (read.value) {
        state.rows = *read.value;
        return state;
    }
    file.close();
    if (!moveAside(fromStd(read.refusal))) {
        state.readable = false;
        return state;
    }
    state.present = false;
    state.bytes.clear();
    return state;
}

void ListStore::load() {
    const FileState state = readFile();
    if (!state.readable)
        return;
    rows_ = base_ = state.rows;
    baseBytes_ = state.bytes;
    baseKnown_ = state.present;
    emit rowsChanged();
}

void ListStore::refresh() {
    const FileState state = readFile();
    if (!state.readable || !state.present || (baseKnown_ && state.bytes == baseBytes_))
        return;
    rows_ = core::MergeLists(base_, rows_, state.rows);
    base_ = state.rows;
    baseBytes_ = state.bytes;
    baseKnown_ = true;
    emit rowsChanged();
}

bool ListStore::add(const core::MarkedValue& value, std::span<const core::BandColour> colours) {
    const core::Reading<std::size_t> added = core::AddPart(rows_, value, colours);
    if (!added.value) {
        emit problem(fromStd(added.refusal));
        return false;
    }
    keep();
    emit rowsChanged();
    return true;
}

std::vector<core::ListRow> ListStore::remove(std::vector<int> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<core::ListRow> removed;
    for (auto i = indices.rbegin(); i != indices.rend(); ++i)
        if (*i >= 0 && std::size_t(*i) < rows_.size()) {
            removed.insert(removed.begin(), rows_[std::size_t(*i)]);
            rows_.erase(rows_.begin() + *i);
        }
    if (!removed.empty()) {
        keep();
        emit rowsChanged();
    }
    return removed;
}

void ListStore::putBack(std::span<const core::ListRow> rows) {
    if (rows.empty())
        return;
    rows_ = core::MergeLists({}, rows_, rows);
    keep();
    emit rowsChanged();
}

void ListStore::clear() {
    rows_.clear();
    keep();
    emit rowsChanged();
}

void ListStore::keep() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        emit problem(
            QStringLiteral("Liste kaydedilemedi: %1 klasörü yapılamadı. Satırlar bellekte duruyor; bir "
                           "sonraki değişiklikte yeniden denenecek.")
                .arg(native(folder)));
        return;
    }
    // Two programs keeping the list at the same moment take turns; a lock left by a program that
    // ended is taken over.
    QLockFile lock(path_ + QStringLiteral(".kilit"));
    lock.tryLock(2000);

    const FileState state = readFile();
    if (!state.readable)
        return;
    // What is there now, if another program wrote it since this one last read or wrote it.
    if (state.present && (!baseKnown_ || state.bytes != baseBytes_))
        rows_ = core::MergeLists(base_, rows_, state.rows);
    const std::string text = core::ListFileText(rows_);
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    if (const std::optional<QString> why = controls::writeWholeFile(path_, bytes)) {
        emit problem(QStringLiteral("Liste kaydedilemedi: %1: %2. Satırlar bellekte duruyor; bir sonraki "
                                    "değişiklikte yeniden denenecek.")
                         .arg(native(path_), *why));
        // What the file holds stays the base of the next merge.
        base_ = state.rows;
        baseBytes_ = state.bytes;
        baseKnown_ = state.present;
        return;
    }
    base_ = rows_;
    baseBytes_ = bytes;
    baseKnown_ = true;
}

} // namespace partlist
