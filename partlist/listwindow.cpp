/*
 * Shows the list in a window and acts on it: each menu action turns the table's selection, or the
 * whole list, into row numbers or copied rows and hands them to the store, the clipboard, a file
 * or a printer. A change made in the store comes back as a model reset, which runs updateActions
 * and fitColumns before the store's call returns. That reset empties the selection, so code that
 * changes the store selects afresh afterwards. Row numbers are the same in table, model and store,
 * as no sorting proxy stands between them. Removed rows are stacked here for undo and end with the
 * window.
 */
#include "partlist/listwindow.h"

#include "partlist/labels.h"
#include "partlist/listmodel.h"
#include "partlist/liststore.h"

#include "controls/fonts.h"
#include "controls/messagebox.h"
#include "controls/olecolor.h"
#include "controls/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace partlist {
namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The menu owns the new action. Without `keys` the shortcut is empty, which means none.
QAction* addItem(QMenu* menu, const QString& text, const char* name, QKeySequence keys = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // Window shortcuts: they act while the window is active, the table focused or not.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

// The store is only borrowed and must outlive the window; the model, menu bar, table and label are
// the window's children and end with it.
ListWindow::ListWindow(ListStore* store, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), model_(new ListModel(store, this)) {
    setObjectName(QStringLiteral("ListWindow"));
    setWindowTitle(QStringLiteral("DİRENÇ LİSTESİ"));
    setPalette(controls::lightPalette());
    setAutoFillBackground(true);
    setFont(controls::windowDefaultFont());

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("listMenuBar"));
    QMenu* list = bar->addMenu(QStringLiteral("&Liste"));
    list->setObjectName(QStringLiteral("listMenu"));
    // A popup is a window of its own: it takes the window's palette and font only when given them.
    list->setPalette(controls::lightPalette());
    list->setFont(controls::windowDefaultFont());
    remove_ = addItem(list, QStringLiteral("&Sil"), "removeAction", QKeySequence::Delete);
    undo_ = addItem(list, QStringLiteral("&Geri al"), "undoAction", QKeySequence::Undo);
    copy_ = addItem(list, QStringLiteral("K&opyala"), "copyAction", QKeySequence::Copy);
    list->addSeparator();
    csv_ = addItem(list, QStringLiteral("&CSV olarak kaydet..."), "csvAction");
    print_ = addItem(list, QStringLiteral("&Etiketleri yazdır..."), "printAction",
                     QKeySequence(Qt::CTRL | Qt::Key_P));
    pdf_ = addItem(list, QStringLiteral("Etiketleri &PDF olarak kaydet..."), "pdfAction",
                   QKeySequence(Qt::CTRL | Qt::Key_S));
    list->addSeparator();
    clear_ = addItem(list, QStringLiteral("Listeyi te&mizle"), "clearAction");
    list->addSeparator();
    QAction* close =
        addItem(list, QStringLiteral("&Kapat"), "closeAction", QKeySequence(Qt::CTRL | Qt::Key_W));
    // The window holds the actions as well as the menu, so their keys do not depend on the menu
    // being open.
    addActions(list->actions());

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("listTable"));
    table_->setAccessibleName(QStringLiteral("DİRENÇ LİSTESİ"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next widget instead of stepping from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->setVisible(false);
    // Wrapping is off, so one line of text and 8 pixels are enough: a font 16 pixels high gives
    // rows of 24.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("listSummary"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(table_);
    layout->addWidget(summary_);
    resize(900, 380);

    connect(remove_, &QAction::triggered, this, &ListWindow::removeSelected);
    connect(undo_, &QAction::triggered, this, &ListWindow::undo);
    connect(copy_, &QAction::triggered, this, &ListWindow::copySelected);
    connect(csv_, &QAction::triggered, this, &ListWindow::saveCsv);
    connect(print_, &QAction::triggered, this, &ListWindow::printLabels);
    connect(pdf_, &QAction::triggered, this, &ListWindow::savePdf);
    connect(clear_, &QAction::triggered, this, &ListWindow::clearList);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // A reset empties the selection without a selectionChanged signal, so the actions must be set
    // from here too. The table joined the model's signals earlier, in setModel, and slots run in
    // the order of connecting, so it has dealt with the reset before these two run.
    connect(model_, &QAbstractItemModel::modelReset, this, &ListWindow::updateActions);
    connect(model_, &QAbstractItemModel::modelReset, this, &ListWindow::fitColumns);
    // The store may hold rows already, and no reset will come for those.
    fitColumns();
    // The selection model is made by setModel, so this can be connected only after it; setting
    // another model would need the connection made again.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListWindow::updateActions);
    updateActions();
}

void ListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    table_->setFocus();
    // The arrow keys need a current row to start from. Making row 0 current also selects it; a
    // window shown again with a current row keeps it.
    if (!table_->currentIndex().isValid() && model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
}

// Coming to the front, the window shows what another running program added meanwhile.
bool ListWindow::event(QEvent* event) {
    // The table is reset only where the file's bytes differ from those the store last knew, so
    // merely switching between windows keeps the selection.
    if (event->type() == QEvent::WindowActivate)
        store_->refresh();
    return QWidget::event(event);
}

// Each column as wide as its widest text, measured once for all its cells: the header's own sizing
// to contents asks the item delegate for every cell, and takes most of the window's opening with a
// thousand rows (bench/README.md).
void ListWindow::fitColumns() {
    // The margin follows the way Qt's common style pads an item's text, the focus frame's margin
    // and one pixel on either side, with 2 pixels over: a frame margin of 2 gives 2 * (2 + 1) + 2
    // = 8.
    const QFontMetrics metrics(table_->font());
    const int margin =
        2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 2;
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < model_->columnCount(); ++c) {
        // The heading sets the least width, so an empty list still shows its headings whole. With
        // a heading of 60, texts of 48 and 75 and a margin of 8, the column becomes max(60, 56,
        // 83) = 83.
        int width = header->sectionSizeHint(c);
        for (int r = 0; r < model_->rowCount(); ++r)
            width =
                std::max(width, metrics.horizontalAdvance(model_->index(r, c).data().toString()) + margin);
        header->resizeSection(c, width);
    }
}

// Gives copies, which stay good when the store's rows change later.
std::vector<core::ListRow> ListWindow::selectedRows() const {
    std::vector<core::ListRow> rows;
    QModelIndexList selected = table_->selectionModel()->selectedRows();
    // The selection need not come in row order. Model indexes compare by row first, so rows picked
    // as 5, 2, 3 are given as 2, 3, 5, the order of the list.
    std::sort(selected.begin(), selected.end());
    for (const QModelIndex& index : selected)
        rows.push_back(store_->rows()[std::size_t(index.row())]);
    return rows;
}

// Empty only when the list itself is empty, which is how printLabels and savePdf know there is
// nothing to draw.
std::vector<core::ListRow> ListWindow::labelRows() const {
    std::vector<core::ListRow> rows = selectedRows();
    return rows.empty() ? store_->rows() : rows;
}

// Depends on the store's rows, the selection and removed_. The first two announce their changes by
// signals; removed_ does not, so whoever changes it must see that this runs afterwards.
void ListWindow::updateActions() {
    const bool any = !store_->rows().empty();
    const bool selected = table_->selectionModel()->hasSelection();
    remove_->setEnabled(selected);
    copy_->setEnabled(selected);
    undo_->setEnabled(!removed_.empty());
    csv_->setEnabled(any);
    print_->setEnabled(any);
    pdf_->setEnabled(any);
    clear_->setEnabled(any);
    // Summed in 64 bits, whatever the width of one row's count. Three rows counting 3, 1 and 6
    // read "3 satır, 10 parça".
    std::uint64_t parts = 0;
    for (const core::ListRow& row : store_->rows())
        parts += row.count;
    summary_->setText(QStringLiteral("%1 satır, %2 parça").arg(store_->rows().size()).arg(parts));
}

void ListWindow::removeSelected() {
    std::vector<int> indices;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        indices.push_back(index.row());
    if (indices.empty())
        return;
    // Taken before the removal. Of five rows, removing 1 and 3 leaves three and selects row 1;
    // removing 3 and 4 also leaves three, and min(3, 2) selects the last, row 2.
    const int first = *std::min_element(indices.begin(), indices.end());
    std::vector<core::ListRow> removed = store_->remove(indices);
    if (!removed.empty())
        removed_.push_back(std::move(removed));
    // The focus goes on at the row that took the first removed one's place.
    if (model_->rowCount() > 0)
        table_->selectRow(std::min(first, model_->rowCount() - 1));
    // The reset inside remove ran updateActions before removed_ had its new entry, and an emptied
    // list brings no later selection change, so Undo is enabled here.
    updateActions();
}

void ListWindow::undo() {
    if (removed_.empty())
        return;
    // Taken off the stack before putBack, whose reset runs updateActions and looks at removed_.
    const std::vector<core::ListRow> rows = std::move(removed_.back());
    removed_.pop_back();
    store_->putBack(rows);
    // The rows brought back are selected again.
    table_->clearSelection();
    // Rows are found by marking, not by their old numbers: other rows may have come or gone since,
    // and a returned row may have joined one of equal marking.
    for (int i = 0; i < model_->rowCount(); ++i)
        for (const core::ListRow& row : rows)
            if (core::SameMarking(store_->rows()[std::size_t(i)], row))
                table_->selectionModel()->select(model_->index(i, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    updateActions();
}

void ListWindow::copySelected() {
    const std::vector<core::ListRow> rows = selectedRows();
    // With nothing selected the clipboard keeps what it holds.
    if (!rows.empty())
        QApplication::clipboard()->setText(fromStd(core::TabSeparatedRows(rows, false)));
}

QString ListWindow::askSavePath(const QString& name, const QString& title, const QString& proposed,
                                const QString& filter) {
    // The proposed name is offered in the user's home folder. A cancelled dialog gives an empty
    // string, on which the callers stop without a message.
    QFileDialog dialog(this, title, QDir::home().filePath(proposed), filter);
    dialog.setObjectName(name);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ListWindow::saveCsv() {
    const QString title = QStringLiteral("CSV olarak kaydet");
    const QString path = askSavePath(QStringLiteral("csvDialog"), title, QStringLiteral("direnc-listesi.csv"),
                                     QStringLiteral("CSV dosyası (*.csv)"));
    if (path.isEmpty())
        return;
    // The whole list is written, whatever is selected, unlike the labels.
    const std::string csv = core::CsvRows(store_->rows());
    if (const std::optional<QString> why =
            controls::writeWholeFile(path, QByteArray(csv.data(), qsizetype(csv.size()))))
        refuse(title, QStringLiteral("%1 yazılamadı: %2.").arg(QDir::toNativeSeparators(path), *why));
}

void ListWindow::printLabels() {
    // Copied before the dialog opens, so the labels are those of the selection at the time of the
    // command.
    const std::vector<core::ListRow> rows = labelRows();
    if (rows.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // With the full page, the painter's origin is the corner of the paper and not of the printable
    // area.
    printer.setFullPage(true);
    setLabelPage(printer);
    printer.setDocName(QStringLiteral("direnc-etiketleri"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Etiketleri yazdır: ") + labelLayoutName());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Declared after the printer so that it is destroyed first: painting ends while the printer
    // still exists.
    QPainter p;
    if (!p.begin(&printer)) {
        refuse(QStringLiteral("Etiketleri yazdır"), QStringLiteral("Yazıcı açılamadı."));
        return;
    }
    drawLabels(p, printer, rows);
}

// The PDF is made whole in memory and only then written, whole or not at all
// (controls::writeWholeFile): a failure leaves no part of a file behind and an older file of that
// name as it was.
void ListWindow::savePdf() {
    const std::vector<core::ListRow> rows = labelRows();
    if (rows.empty())
        return;
    const QString title = QStringLiteral("Etiketleri PDF olarak kaydet");
    const QString path = askSavePath(
        QStringLiteral("pdfDialog"), title + QStringLiteral(" (") + labelLayoutName() + QStringLiteral(")"),
        QStringLiteral("direnc-etiketleri.pdf"), QStringLiteral("PDF belgesi (*.pdf)"));
    if (path.isEmpty())
        return;
    // Empty bytes mean that the labels could not be drawn; then no write is tried, and the message
    // gives that reason in place of one from the file system.
    const QByteArray pdf = labelsPdf(rows, windowTitle());
    const std::optional<QString> why = pdf.isEmpty()
                                           ? std::optional<QString>(QStringLiteral("etiketler çizilemedi"))
                                           : controls::writeWholeFile(path, pdf);
    if (why)
        refuse(title, QStringLiteral("%1 yazılamadı: %2.").arg(QDir::toNativeSeparators(path), *why));
}

void ListWindow::clearList() {
    if (store_->rows().empty())
        return;
    controls::MessageBox box(QMessageBox::Question, QStringLiteral("Listeyi temizle"),
                             QStringLiteral("Listedeki %1 satır silinsin mi?").arg(store_->rows().size()),
                             QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("clearQuestion"));
    // Enter alone answers No, so clearing takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Ctrl+Z brings a cleared list back as it brings back removed rows.
    removed_.push_back(store_->rows());
    // The copy for undo has to be made before this call, since rows() refers to the very vector
    // that is emptied here.
    store_->clear();
    updateActions();
}

// Waits until the message is dismissed; the callers have nothing left to do after it.
void ListWindow::refuse(const QString& title, const QString& why) {
    controls::MessageBox box(QMessageBox::Warning, title, why, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("listRefusal"));
    box.exec();
}

} // namespace partlist
