#pragma once
// The fixture of the value panel's widget tests beyond its four bands (band counts, candidates, keys):
// the main window shown as at start, its value panel and the panel's model, and a control of the
// panel found by its object name; an open popup closed after each test.

#include "guitest.h"

#include "controls/label.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace guitest {

class ValuePanelTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        panel = form->FR1;
        model = panel->findChild<mainwindow::ValueModel*>(QStringLiteral("ValueModel"));
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        flushDeletes();
    }

    template <class W = controls::Label> W* named(const QString& name) const {
        return panel->findChild<W*>(name);
    }

    std::unique_ptr<mainwindow::Form1> form;
    mainwindow::ValuePanel* panel = nullptr;
    mainwindow::ValueModel* model = nullptr;
};

} // namespace guitest
