#pragma once
// The list of parts read as the program keeps it: its rows in memory and in one file, written whole
// after every change and read at start. A file the program cannot read is moved aside under a dated
// name, never written over. Before each write the file is read again; where another running program
// changed it since, the two programs' changes are merged (core::MergeLists), so neither drops the
// other's rows. A write that fails (a full disk, a read-only folder) keeps the rows in memory and is
// tried again with the next change. Each of these is told in one message, through `problem`.

#include "core/partlist.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <span>
#include <vector>

namespace partlist {

class ListStore : public QObject {
    Q_OBJECT

public:
    ListStore(const QString& path, QObject* parent = nullptr);

    const QString& path() const { return path_; }
    const std::vector<core::ListRow>& rows() const { return rows_; }

    // Reads the file, at start.
    void load();
    // Takes in what another program wrote to the file since this one last read or wrote it, merged
    // with this one's rows; nothing is written.
    void refresh();
    // One more of a marking; false, with a message, where the list cannot take it.
    bool add(const core::MarkedValue& value, std::span<const core::BandColour> colours);
    // Removes the rows at `indices` (of rows()) and gives them, for putting back.
    std::vector<core::ListRow> remove(std::vector<int> indices);
    // Puts removed rows back, their counts added to any equal marking's row since added.
    void putBack(std::span<const core::ListRow> rows);
    void clear();

signals:
    void rowsChanged();
    void problem(const QString& message);

private:
    // Merges what another program wrote, writes the rows; on a failure says why.
    void keep();
    // The file's bytes and whether they hold a list: none if there is no file. An unreadable file is
    // moved aside (and told), and reads as an empty list.
    struct FileState {
        bool present = false;
        QByteArray bytes;
        std::vector<core::ListRow> rows;
        bool readable = true; // false: neither read nor moved aside; nothing may be written over it
    };
    FileState readFile();
    bool moveAside(const QString& why);

    QString path_;
    std::vector<core::ListRow> rows_;
    // The rows and bytes of the file as this program last read or wrote it.
    std::vector<core::ListRow> base_;
    QByteArray baseBytes_;
    bool baseKnown_ = false;
};

} // namespace partlist
