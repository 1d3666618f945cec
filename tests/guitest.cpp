#include "guitest.h"

#include "controls/twips.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace guitest {
namespace {

std::function<void(QWidget*)> modalHandler;
int modalsSeen = 0;

void checkForModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    if (modal->property("guitest-seen").toBool())
        return;
    modal->setProperty("guitest-seen", true);
    ++modalsSeen;
    if (modalHandler) {
        modalHandler(modal);
    } else {
        ADD_FAILURE() << "an unexpected modal dialog opened: " << modal->windowTitle().toStdString();
        modal->close();
    }
}

} // namespace

std::unique_ptr<mainwindow::Form1> showMainWindow() {
    auto form = std::make_unique<mainwindow::Form1>();
    form->showCentred();
    if (!QTest::qWaitForWindowExposed(form.get()))
        ADD_FAILURE() << "the main window was not exposed";
    return form;
}

QPoint centreIn(QWidget* window, QWidget* widget) {
    return widget->mapTo(window, widget->rect().center());
}

QPoint twipsIn(QWidget* window, QWidget* container, int x, int y) {
    return container->mapTo(window, QPoint(controls::twips(x), controls::twips(y)));
}

void clickAt(QWidget* window, QPoint point) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

void clickOn(QWidget* window, QWidget* widget) {
    clickAt(window, centreIn(window, widget));
}

int expectModal(const std::function<void()>& action, const std::function<void(QWidget*)>& handle) {
    const int before = modalsSeen;
    modalHandler = handle;
    action();
    modalHandler = nullptr;
    return modalsSeen - before;
}

void installModalGuard() {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, checkForModal);
    timer->start();
}

} // namespace guitest
