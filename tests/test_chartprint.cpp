// The code table window's chart on paper and in a PDF file: the chart's menu and the window's keys
// that offer both, the PDF as a PDF reader reads it (poppler's pdfinfo and pdftotext), the print
// dialog in Turkish, and a file name that cannot be written, refused with nothing left behind.

#include "guitest.h"
#include "testcommand.h"

#include "codetable/chart.h"
#include "codetable/chartprint.h"
#include "codetable/form2.h"
#include "controls/picturebutton.h"
#include "core/colours.h"
#include "mainwindow/form1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using codetable::ChartPrint;
using codetable::Form2;
using namespace guitest;

namespace {

// The output of a poppler tool run on `file`; fails the test (or skips it, by hand) without the tool.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool havePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// What a PDF of the chart must be: one A4 page whose text holds the window's title and every colour
// name of the chart.
void expectChartPdf(const QString& file) {
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts"))))
        << info.toStdString();
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("RENK KOD TABLOSU."))) << text.toStdString();
    for (int c = 0; c < core::CodeColourCount; ++c) {
        const QString name = QString::fromUtf8(core::ColourName(core::CodeColour(c)));
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " is not text in the PDF";
    }
}

class ChartPrinting : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        clickOn(form.get(), form->TABLOCB);
        table = codetable::codeTableWindow();
        ASSERT_NE(table, nullptr);
        printing = table->findChild<ChartPrint*>();
        ASSERT_NE(printing, nullptr);
        // The file dialog is answered here: with `answer`, and the proposal kept.
        printing->askFileName = [this](QWidget*, const QString& proposal) {
            proposed = proposal;
            ++asked;
            return answer;
        };
    }
    void TearDown() override {
        codetable::closeCodeTable();
        flushDeletes();
    }

    std::unique_ptr<mainwindow::Form1> form;
    Form2* table = nullptr;
    ChartPrint* printing = nullptr;
    QString answer;
    QString proposed;
    int asked = 0;
    QTemporaryDir folder;
};

// The secondary button opens the menu and leaves the window open; the primary button's click on the
// chart still closes it. (The keyboard's menu key, which the X platform turns into the same request,
// is tried through the real program, tests/chart_pdf.sh.)
TEST_F(ChartPrinting, RightClickOffersBothCommandsAndTheWindowStays) {
    QTest::mouseClick(table->windowHandle(), Qt::RightButton, {}, centreIn(table, table->OLE1));
    auto* menu = table->OLE1->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Yazdır..."), QStringLiteral("PDF olarak kaydet...")}));
    EXPECT_EQ(codetable::codeTableWindow(), table);
    EXPECT_TRUE(table->isVisible());

    // Chosen from the menu, "PDF olarak kaydet..." asks for a file name, proposing the chart's.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QFileInfo(proposed).fileName(), "renk-kod-tablosu.pdf");
}

// The keys belong to the code table window: in the main window they do nothing.
TEST_F(ChartPrinting, ControlSAsksForAFileNameAndControlPOpensTheTurkishPrintDialog) {
    QTest::keyClick(table->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    form->activateWindow();
    QTest::keyClick(form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    table->activateWindow();

    QString title;
    const int dialogs =
        expectModal([&] { QTest::keyClick(table->windowHandle(), Qt::Key_P, Qt::ControlModifier); },
                    [&](QWidget* dialog) {
                        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
                        title = dialog->windowTitle();
                        dialog->close();
                    });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(title, "Yazdır");
    EXPECT_EQ(codetable::codeTableWindow(), table);
}

TEST_F(ChartPrinting, SavedPdfIsOneA4PageWithTheTitleAndEveryColourNameAsText) {
    if (!havePoppler()) {
        SKIP_FOR_WANT_OF("poppler's pdfinfo and pdftotext are not installed");
    }
    answer = folder.filePath(QStringLiteral("tablo.pdf"));
    const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
    EXPECT_EQ(boxes.count, 0) << boxes.message.toStdString();
    expectChartPdf(answer);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("tablo.pdf")});
}

// Printing to a file through the print dialog draws the same page.
TEST_F(ChartPrinting, PrintedPageIsTheSameA4PageWithItsTexts) {
    if (!havePoppler()) {
        SKIP_FOR_WANT_OF("poppler's pdfinfo and pdftotext are not installed");
    }
    const QString file = folder.filePath(QStringLiteral("yazdir.pdf"));
    const int dialogs =
        expectModal([&] { printing->printAction->trigger(); },
                    [&](QWidget* dialog) {
                        auto* print = qobject_cast<QPrintDialog*>(dialog);
                        ASSERT_NE(print, nullptr) << dialog->metaObject()->className();
                        // The dialog's last printer is the PDF file.
                        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                        ASSERT_TRUE(printers != nullptr && name != nullptr);
                        printers->setCurrentIndex(printers->count() - 1);
                        name->setText(file);
                        print->accept();
                    });
    EXPECT_EQ(dialogs, 1);
    expectChartPdf(file);
}

struct Refusal {
    const char* name;
    const char* path; // under the test's folder where relative
};

class RefusedPath : public ChartPrinting, public testing::WithParamInterface<Refusal> {};

// A path that cannot be written is refused with a box that names it; no file or part of one is left
// and the window stays open.
TEST_P(RefusedPath, ShowsWhyAndLeavesNothingBehind) {
    const QString path = QDir(folder.path()).absoluteFilePath(QString::fromUtf8(GetParam().path));
    answer = path;
    const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
    EXPECT_EQ(boxes.count, 1);
    EXPECT_TRUE(boxes.message.contains(path)) << boxes.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*renk*")}).isEmpty());
    EXPECT_EQ(codetable::codeTableWindow(), table);
    EXPECT_TRUE(table->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ChartPrinting, RefusedPath,
                         testing::Values(Refusal{"MissingFolder", "yok/renk-kod-tablosu.pdf"},
                                         Refusal{"ProcFolder", "/proc/renk-kod-tablosu.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
