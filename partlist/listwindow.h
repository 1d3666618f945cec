#pragma once
// The window "DİRENÇ LİSTESİ": the list of parts read as a table, one row a distinct marking, sorted
// by value, used by keys alone. Delete removes the selected rows and Ctrl+Z brings them back; Ctrl+C
// copies the selected rows as tab-separated lines; "CSV olarak kaydet..." writes the list as CSV;
// "Listeyi temizle" asks first; "Etiketleri yazdır..." (Ctrl+P) and "Etiketleri PDF olarak kaydet..."
// (Ctrl+S) make labels of the selected rows, or of every row where none is selected.

#include "core/partlist.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QTableView;

namespace partlist {

class ListModel;
class ListStore;

class ListWindow : public QWidget {
    Q_OBJECT

public:
    explicit ListWindow(ListStore* store, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::vector<core::ListRow> selectedRows() const;
    std::vector<core::ListRow> labelRows() const;
    void removeSelected();
    void undo();
    void copySelected();
    void saveCsv();
    void printLabels();
    void savePdf();
    void clearList();
    void updateActions();
    void fitColumns();
    // A save dialog of the toolkit's own (named, so that it can be found), titled `title`.
    QString askSavePath(const QString& name, const QString& title, const QString& proposed,
                        const QString& filter);
    void refuse(const QString& title, const QString& why);

    ListStore* store_;
    ListModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QAction *remove_, *undo_, *copy_, *csv_, *print_, *pdf_, *clear_;
    // Rows removed, the last removal last, for Ctrl+Z.
    std::vector<std::vector<core::ListRow>> removed_;
};

} // namespace partlist
