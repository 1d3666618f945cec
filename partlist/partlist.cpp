#include "partlist/partlist.h"

#include "partlist/liststore.h"
#include "partlist/listwindow.h"

#include "controls/messagebox.h"
#include "controls/window.h"
#include "core/listpath.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>

namespace partlist {
namespace {

// The program's one list and its window, made at the first use and ended with the application.
class ProgramList : public QObject {
public:
    ProgramList() : QObject(qApp), store(new ListStore(listFilePath(), this)) {
        setObjectName(QStringLiteral("ProgramList"));
        connect(store, &ListStore::problem, this, &ProgramList::tell);
        store->load();
    }

    // Made when it opens and ended when it closes, as the code table window is.
    ListWindow* window() {
        if (!window_) {
            window_ = new ListWindow(store);
            window_->setAttribute(Qt::WA_DeleteOnClose);
        }
        return window_;
    }

    ListStore* store;

private:
    // One message at a time, over the window in front; it does not stop the program while open.
    void tell(const QString& message) {
        if (message_)
            message_->close();
        QWidget* over = window_ && window_->isVisible() ? window_.data() : QApplication::activeWindow();
        message_ = new controls::MessageBox(QMessageBox::Warning, QStringLiteral("DİRENÇ LİSTESİ"), message,
                                            QMessageBox::Ok, over);
        message_->setObjectName(QStringLiteral("listMessage"));
        message_->setAttribute(Qt::WA_DeleteOnClose);
        message_->open();
    }

    QPointer<ListWindow> window_;
    QPointer<controls::MessageBox> message_;
};

ProgramList& programList() {
    static QPointer<ProgramList> list;
    if (!list)
        list = new ProgramList;
    return *list;
}

} // namespace

QString listFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QString::fromUtf8(core::ListFileName.data(), qsizetype(core::ListFileName.size()));
}

void startList() {
    programList();
}

bool addToList(const core::MarkedValue& value, std::vector<core::BandColour> colours) {
    return programList().store->add(value, colours);
}

QAction* showListAction(QWidget* window) {
    const QString name = QStringLiteral("showListAction");
    if (auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
        return action;
    auto* action = new QAction(QStringLiteral("Listeyi &göster"), window);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, [] { showList(); });
    return action;
}

void showList() {
    ListWindow* window = programList().window();
    // Within the screen at any scale, in its middle.
    if (!window->isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->resize(window->size().boundedTo(screen->availableGeometry().size() * 9 / 10));
        controls::centreOnScreen(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace partlist
