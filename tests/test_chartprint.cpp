// The code table window's chart on paper and in a PDF file: the chart's menu and the window's keys
// that offer both, the PDF as a PDF reader reads it (poppler's pdfinfo and pdftotext), the print
// dialog in Turkish, and a file name that cannot be written, refused with nothing left behind.

#include "guitest.h"
#include "testcommand.h"

#include "codetable/chart.h"
#include "codetable/chartprint.h"
#include "codetable/form2.h"
#include "controls/olecolor.h"
#include "controls/picturebutton.h"
#include "core/colours.h"
#include "mainwindow/form1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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

// The box of the page's pixels in the grid's two fills, the teal of the header row and the aqua of the
// colour rows: the grid from the header's top to the last colour row's bottom, across the chart.
QRect gridOnPage(const QImage& page) {
    const auto near = [](QRgb pixel, QRgb colour) {
        return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                   std::abs(qBlue(pixel) - qBlue(colour)) <
               24;
    };
    QRect grid;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (const QRgb pixel = page.pixel(x, y);
                near(pixel, qRgb(0, 128, 128)) || near(pixel, qRgb(51, 204, 204)))
                grid |= QRect(x, y, 1, 1);
    return grid;
}

// What a PDF of the chart must be: one A4 page titled as the window is, whose text holds the window's
// title, the chart's four titles and every colour name of the chart, and whose chart keeps its own
// proportions (the grid 848 picture units high and 1498 across), as wide as the margins of 15 mm allow.
void expectChartPdf(const QString& file) {
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+RENK KOD TABLOSU\\.\\n"))))
        << info.toStdString();
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("RENK KOD TABLOSU."))) << text.toStdString();
    for (const char* title : {"KARBON FİLM", "4- BAND KOD", "5- BAND KOD", "METAL FİLM"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title << " is not text in the PDF";
    for (int c = 0; c < core::CodeColourCount; ++c) {
        const QString name = QString::fromUtf8(core::ColourName(core::CodeColour(c)));
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " is not text in the PDF";
    }
    // At 100 dots to the inch the page is 827 by 1169 pixels, and 180 mm within its margins 709.
    QTemporaryDir pictures;
    popplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), file, pictures.filePath(QStringLiteral("page"))});
    const QImage page(pictures.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    const QRect grid = gridOnPage(page.convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(grid.isEmpty());
    const double ownProportion = (1212.0 - 364.0) / 1498.0;
    EXPECT_NEAR(double(grid.height()) / grid.width(), ownProportion, ownProportion * 0.02)
        << grid.width() << " x " << grid.height();
    EXPECT_NEAR(grid.width(), 709, 7);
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
    EXPECT_EQ(texts, QStringList({QStringLiteral("&Yazdır..."), QStringLiteral("&PDF olarak kaydet...")}));
    EXPECT_EQ(codetable::codeTableWindow(), table);
    EXPECT_TRUE(table->isVisible());

    // Chosen from the menu, "PDF olarak kaydet..." asks for a file name, proposing the chart's.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QFileInfo(proposed).fileName(), "renk-kod-tablosu.pdf");
}

// Under a dark desktop palette the menu, a pop-up window of its own, keeps the window's light colours,
// as the window does; its items are chosen by their access keys.
TEST_F(ChartPrinting, MenuKeepsTheWindowsLightPaletteAndTakesAccessKeys) {
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    QTest::mouseClick(table->windowHandle(), Qt::RightButton, {}, centreIn(table, table->OLE1));
    auto* menu = table->OLE1->findChild<QMenu*>(QStringLiteral("chartMenu"));
    ASSERT_NE(menu, nullptr);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base})
        EXPECT_EQ(menu->palette().color(role), table->palette().color(role)) << role;
    QApplication::setPalette(desktop);
    QTest::keyClick(menu, Qt::Key_P);
    EXPECT_EQ(asked, 1) << "P chooses \"PDF olarak kaydet...\"";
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

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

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

struct stat statOf(const QString& path, bool followLink = true) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(followLink ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status), 0)
        << path.toStdString();
    return status;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A name that is not a regular file, or a symbolic link to one, is never written through or replaced:
// the box names it and says what it is, and it stays what it was, with nothing left beside it. The
// device is a copy of /dev/full made in the test's folder where the superuser runs the test, and
// /dev/null through a symbolic link where another user does.
TEST_F(ChartPrinting, NameThatIsNoRegularFileIsRefusedAndStaysAsItWas) {
    const QString pipe = folder.filePath(QStringLiteral("boru.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, folder.filePath(QStringLiteral("boruya-bag.pdf"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("klasor.pdf")));
    QStringList names = {QStringLiteral("boru.pdf"), QStringLiteral("boruya-bag.pdf"),
                         QStringLiteral("klasor.pdf")};
    QStringList devices = {QStringLiteral("aygita-bag.pdf")};
    if (geteuid() == 0) {
        const QString device = folder.filePath(QStringLiteral("aygit.pdf"));
        ASSERT_EQ(mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
        ASSERT_TRUE(QFile::link(device, folder.filePath(devices.front())));
        devices.prepend(QStringLiteral("aygit.pdf"));
    } else {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder.filePath(devices.front())));
    }
    names << devices;
    const QStringList before =
        QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        answer = folder.filePath(name);
        const mode_t type = statOf(answer).st_mode & S_IFMT;
        const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
        EXPECT_EQ(boxes.count, 1);
        EXPECT_TRUE(boxes.message.contains(answer)) << boxes.message.toStdString();
        EXPECT_TRUE(boxes.message.contains(QStringLiteral("normal bir dosya değil")))
            << boxes.message.toStdString();
        if (devices.contains(name)) {
            EXPECT_TRUE(boxes.message.contains(QStringLiteral("bir aygıt"))) << boxes.message.toStdString();
            EXPECT_EQ(type, mode_t(S_IFCHR));
        }
        EXPECT_EQ(statOf(answer).st_mode & S_IFMT, type);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                  before);
    }
    EXPECT_TRUE(S_ISLNK(statOf(folder.filePath(QStringLiteral("boruya-bag.pdf")), false).st_mode));
    EXPECT_TRUE(S_ISLNK(statOf(folder.filePath(QStringLiteral("aygita-bag.pdf")), false).st_mode));
}

// A file replaced keeps its permissions, a read-only one among them (the superuser may replace it),
// and a symbolic link keeps pointing at the file it named, now the new one.
TEST_F(ChartPrinting, ReplacedFileKeepsItsPermissionsAndLink) {
    const QString old = folder.filePath(QStringLiteral("eski.pdf"));
    const QString link = folder.filePath(QStringLiteral("bag.pdf"));
    for (const mode_t mode : {mode_t(0444), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        {
            QFile file(old);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("eski");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), mode), 0);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(old, link));
        for (const QString& name : {old, link}) {
            answer = name;
            const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
            EXPECT_EQ(boxes.count, 0) << boxes.message.toStdString();
            EXPECT_TRUE(contentsOf(old).startsWith("%PDF-"));
            EXPECT_EQ(statOf(old).st_mode & 07777, mode);
            EXPECT_TRUE(S_ISLNK(statOf(link, false).st_mode));
        }
        QFile::remove(old);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
              QStringList{QStringLiteral("bag.pdf")});
}

// A name longer than the file system takes is answered with a box that says so, and nothing is left.
TEST_F(ChartPrinting, NameTooLongIsAnsweredWithItsReason) {
    answer = folder.filePath(QString(300, QLatin1Char('u')) + QStringLiteral(".pdf"));
    const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
    EXPECT_EQ(boxes.count, 1);
    EXPECT_TRUE(boxes.message.contains(QStringLiteral("dosya adı çok uzun"))) << boxes.message.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A file system of 16 KiB, the half of the chart's PDF, mounted for the test (by the superuser only)
// and unmounted with it. Where it cannot be mounted, it is a folder of the test's own.
class SmallDisk {
public:
    SmallDisk() {
        mounted_ = folder_.isValid() && geteuid() == 0 &&
                   ::mount("tmpfs", path().constData(), "tmpfs", 0, "size=16k") == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(path().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // The mounted file system made read-only, or writable again.
    bool remount(unsigned long flags) const {
        return mounted_ && ::mount("tmpfs", path().constData(), "tmpfs", MS_REMOUNT | flags, "size=16k") == 0;
    }
    QByteArray path() const { return QFile::encodeName(folder_.path()); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    QStringList entries() const {
        return QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// A limit of 16 KiB on the size of any file this process writes, for as long as it lives: a write
// beyond it fails with EFBIG (the signal the system sends for it ignored meanwhile). What a user who
// may not mount a file system has of a disk too small.
class FileSizeLimit {
public:
    FileSizeLimit() {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        set_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
        const rlimit small{16 * 1024, old_.rlim_max};
        set_ = set_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        if (set_)
            setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
    void (*oldHandler_)(int) = nullptr;
};

void writeOldFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("eski"), 4);
}

// On a disk with some room, but less than the PDF takes, a save fails as a whole: the box names the
// file and says in Turkish why; a new name is left with nothing, an older file of the name keeps its
// bytes. The disk is a small file system where the superuser runs the test, and a limit on the size
// of a file where another user does, the reason then that the file is too large.
TEST_F(ChartPrinting, SaveOnADiskTooSmallLeavesTheOldFileAndNothingNew) {
    const SmallDisk disk;
    const QString old = disk.filePath(QStringLiteral("eski.pdf"));
    writeOldFile(old);
    if (HasFatalFailure())
        return;
    std::optional<FileSizeLimit> limit;
    if (!disk.mounted()) {
        limit.emplace();
        ASSERT_TRUE(limit->set());
    }
    const QString reason =
        disk.mounted() ? QStringLiteral("aygıtta yer kalmadı") : QStringLiteral("dosya çok büyük");
    for (const QString& name : {disk.filePath(QStringLiteral("yeni.pdf")), old}) {
        SCOPED_TRACE(name.toStdString());
        answer = name;
        const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
        EXPECT_EQ(boxes.count, 1);
        EXPECT_EQ(boxes.message, name + QStringLiteral(" yazılamadı: ") + reason + QStringLiteral("."));
        EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("eski.pdf")});
        EXPECT_EQ(contentsOf(old), "eski");
    }
}

// Where the file cannot be written, the box gives the reason in Turkish, as every other reason; an
// older file of the name keeps its bytes and nothing new is left. The place is a read-only file system
// where the superuser runs the test (who may write into any folder), and a folder without permission to
// write where another user does.
TEST_F(ChartPrinting, SaveWhereNothingCanBeWrittenSaysWhyInTurkish) {
    const SmallDisk disk;
    const QString old = disk.filePath(QStringLiteral("eski.pdf"));
    writeOldFile(old);
    if (HasFatalFailure())
        return;
    QString reason;
    if (geteuid() == 0) {
        ASSERT_TRUE(disk.mounted()) << "a file system is mounted for the test";
        ASSERT_TRUE(disk.remount(MS_RDONLY));
        reason = QStringLiteral("dosya sistemi yalnız okunabilir");
    } else {
        ASSERT_EQ(::chmod(disk.path().constData(), 0555), 0);
        reason = QStringLiteral("izin yok");
    }
    for (const QString& name : {disk.filePath(QStringLiteral("tablo.pdf")), old}) {
        SCOPED_TRACE(name.toStdString());
        answer = name;
        const BoxesSeen boxes = closeBoxesOf([&] { printing->saveAction->trigger(); });
        EXPECT_EQ(boxes.count, 1);
        EXPECT_EQ(boxes.message, name + QStringLiteral(" yazılamadı: ") + reason + QStringLiteral("."));
        EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("eski.pdf")});
        EXPECT_EQ(contentsOf(old), "eski");
    }
    // Writable again, so that the folder can be removed.
    if (geteuid() == 0)
        EXPECT_TRUE(disk.remount(0));
    else
        EXPECT_EQ(::chmod(disk.path().constData(), 0700), 0);
}

// In the toolkit's save dialog, a name longer than the folder's file system takes is answered with a
// message, and the dialog stays open for another name.
TEST(SaveDialog, AnswersANameTooLongWithAMessage) {
    // The dialog keeps its history in the user's settings: a folder of the test's own holds them.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QWidget window;
    window.setPalette(controls::lightPalette());
    auto* chart = new codetable::ChartArea(&window);
    auto* printing = new ChartPrint(&window, chart);
    window.show();
    QTemporaryDir folder;
    const QString name = folder.filePath(QString(300, QLatin1Char('u')) + QStringLiteral(".pdf"));
    QPointer<QWidget> saveDialog;
    QString message;
    int dialogs = expectModal(
        [&] { printing->saveAction->trigger(); },
        [&](QWidget* dialog) {
            if (qobject_cast<QFileDialog*>(dialog) != nullptr) {
                saveDialog = dialog;
                auto* entry = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(entry, nullptr);
                entry->setText(name);
                QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
                // A dialog that stays open in silence is closed after a while, and the test fails.
                QTimer::singleShot(3000, dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                message = box->text();
            dialog->close();
            EXPECT_TRUE(saveDialog && saveDialog->isVisible()) << "the dialog stays open";
            if (saveDialog)
                QTimer::singleShot(0, saveDialog,
                                   [dialog = saveDialog.data()] { static_cast<QDialog*>(dialog)->reject(); });
        });
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dosya adı çok uzun: 304 bayt"))) << message.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
