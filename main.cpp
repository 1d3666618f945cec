// Creates the main window and runs the event loop.

#include "mainwindow/application.h"
#include "mainwindow/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    mainwindow::setUpApplication(application);
    mainwindow::Form1 form;
    mainwindow::exitAfterFirstPaintIfAsked(form);
    form.showCentred();
    return application.exec();
}
