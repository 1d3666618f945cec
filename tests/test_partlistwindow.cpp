// The list of parts read as the program keeps and shows it: its file kept through damaged, foreign,
// newer and too large files, a read-only folder, a second program writing the same file, and a
// process killed right after an add; the window "DİRENÇ LİSTESİ" used by keys, found by its controls'
// names; the labels' PDF read back with poppler's pdftotext; and the one place both programs look for
// the file.

#include "guitest.h"
#include "testcommand.h"

#include "controls/commandbutton.h"
#include "controls/picturebutton.h"
#include "controls/textbox.h"
#include "core/core.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"
#include "partlist/labels.h"
#include "partlist/listitems.h"
#include "partlist/liststore.h"
#include "partlist/listwindow.h"
#include "partlist/partlist.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace guitest;
using partlist::ListStore;

namespace {

// A name that can't be read becomes black without a failure here, so a misspelt name shows up as a
// wrong row later.
std::vector<core::BandColour> colours(std::string_view names) {
    std::vector<core::BandColour> bands;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        bands.push_back(core::ReadColourName(names.substr(0, blank)).value.value_or(core::BandColour::Black));
        names = blank == std::string_view::npos ? "" : names.substr(blank + 1);
    }
    return bands;
}

// Adds the part the bands `names` read as.
bool add(ListStore& store, std::string_view names) {
    // The bands must make a readable marking, as the result is dereferenced unchecked. The return
    // value is the store's own answer, which the tests assert where it matters.
    const std::vector<core::BandColour> bands = colours(names);
    return store.add(*core::ReadBands(bands).value, bands);
}

// A missing or unreadable file gives the same empty array as an empty file, so tests that need the
// difference ask `QFileInfo::exists`.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must exist already. The bytes are flushed when `file` is destroyed at the end, so the
// store under test sees them complete.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString shown(const ListStore& store) {
    return QString::fromStdString(core::TabSeparatedRows(store.rows(), false));
}

// Gives each test a temporary folder of its own, deleted with the fixture. `path()` lies in a
// subfolder that isn't created here, so a test that writes the file itself, or puts something in
// its place, makes that folder first. Otherwise the store creates it with its first save.
class KeptList : public testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("Direnc/direnc-listesi")); }
    QTemporaryDir folder;
};

TEST_F(KeptList, EveryChangeIsInTheFileAndReadBackAtStart) {
    {
        ListStore store(path());
        store.load();
        ASSERT_TRUE(add(store, "SARI MOR KIRMIZI ALTIN"));
        ASSERT_TRUE(add(store, "KAHVERENGİ SİYAH KAHVERENGİ ALTIN"));
        ASSERT_TRUE(add(store, "SARI MOR KIRMIZI ALTIN"));
        // Read while the store is still open: a change is on disk when `add` returns, without
        // waiting for a close.
        EXPECT_EQ(contents(path()), "DIRENC-LISTESI 1\n"
                                    "1\t100\t5\t\tKAHVERENGİ SİYAH KAHVERENGİ ALTIN\n"
                                    "2\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n");
        // Rows are removed by index in the sorted list, so 0 is 100 Ohm although it was added
        // second.
        store.remove({0});
    }
    // The first store is gone by now, so these rows can come from nowhere but the file.
    ListStore again(path());
    again.load();
    EXPECT_EQ(shown(again), "2\t4.7 KOhm\t+/- %5\t\tSARI MOR KIRMIZI ALTIN\t\tE3, E6, E12, E24, E192\n");
}

// A file the program cannot read is moved aside, the message names both paths, the list starts
// empty, and what is written next goes into a new file.
TEST_F(KeptList, AFileItCannotReadIsMovedAsideAndTold) {
    // In the damaged file the first row is also short of colours for its tolerance and the second
    // has no valid fields. The whole file is refused, not just the bad line. The too large one is
    // over the limit by the length of its header.
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"damaged", "DIRENC-LISTESI 1\n1\t4700\t5\t\tSARI MOR\n2\tx\n"},
        {"foreign", "\x89PNG\r\n\x1a\n"},
        {"newer", "DIRENC-LISTESI 7\n1\t4700\t5\t\t\t\t\n"},
        {"too large", "DIRENC-LISTESI 1\n" + QByteArray(int(core::MaxListFileBytes), '\n')},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // Removes the temporary folder itself and `mkpath` builds it again, so the file moved
        // aside in the round before can't be counted in this one.
        QDir(folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
        write(path(), bytes);
        ListStore store(path());
        // The spy must be connected before `load`, which reports the problem while it runs.
        QSignalSpy problems(&store, &ListStore::problem);
        store.load();
        EXPECT_TRUE(store.rows().empty());
        ASSERT_EQ(problems.count(), 1);
        const QString message = problems.at(0).at(0).toString();
        // The name set aside ends in a part that varies, so it is found by pattern. Exactly one
        // match is expected.
        const QStringList aside =
            QDir(QFileInfo(path()).path())
                .entryList({QStringLiteral("direnc-listesi.okunamayan-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        const QString asidePath = QFileInfo(path()).dir().filePath(aside.front());
        EXPECT_TRUE(message.contains(path())) << message.toStdString();
        EXPECT_TRUE(message.contains(asidePath)) << message.toStdString();
        // The user's bytes must survive unchanged, as the file may belong to a newer program that
        // can still read it.
        EXPECT_EQ(contents(asidePath), bytes);
        // The old place is free after the move, which lets the next change create a new list there
        // without touching the old bytes.
        EXPECT_FALSE(QFileInfo::exists(path()));
        ASSERT_TRUE(add(store, "SARI MOR KIRMIZI ALTIN"));
        EXPECT_EQ(contents(asidePath), bytes) << "nothing written over it";
        EXPECT_TRUE(contents(path()).startsWith("DIRENC-LISTESI 1\n1\t4700"));
    }
}

TEST_F(KeptList, AFolderItCannotWriteKeepsTheRowsAndTheNextChangeTriesAgain) {
    // Permission bits don't stop the superuser, so the save would succeed and no problem would be
    // reported.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    const QString data = QFileInfo(path()).path();
    ASSERT_TRUE(QDir().mkpath(data));
    ListStore store(path());
    store.load();
    ASSERT_TRUE(add(store, "SARI MOR KIRMIZI ALTIN"));
    // The folder loses its write permission while the list file keeps its own. The save is still
    // expected to fail, since it needs to create something in the folder.
    ASSERT_EQ(chmod(QFile::encodeName(data).constData(), 0500), 0);
    // Connected after the first add, so the count starts with the failing save.
    QSignalSpy problems(&store, &ListStore::problem);
    ASSERT_TRUE(add(store, "KAHVERENGİ SİYAH KAHVERENGİ ALTIN"));
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(problems.at(0).at(0).toString().startsWith(QStringLiteral("Liste kaydedilemedi: ") + path()))
        << problems.at(0).at(0).toString().toStdString();
    EXPECT_EQ(store.rows().size(), 2u) << "the rows stay in memory";
    // Write permission comes back before the next add, and the temporary folder also needs it to
    // be deleted at the end.
    ASSERT_EQ(chmod(QFile::encodeName(data).constData(), 0700), 0);
    ASSERT_TRUE(add(store, "KIRMIZI KIRMIZI KAHVERENGİ ALTIN"));
    EXPECT_EQ(problems.count(), 1);
    // Three rows in a fresh store show that the add after the failure wrote the whole list,
    // including the row that couldn't be saved before.
    ListStore again(path());
    again.load();
    EXPECT_EQ(again.rows().size(), 3u);
}

// A full disk, as a file size limit makes it for any user: the write fails, the rows stay, and the
// next change keeps them all.
TEST_F(KeptList, AFullDiskKeepsTheRowsAndTheNextChangeTriesAgain) {
    ListStore store(path());
    store.load();
    ASSERT_TRUE(add(store, "SARI MOR KIRMIZI ALTIN"));
    const QByteArray before = contents(path());
    QSignalSpy problems(&store, &ListStore::problem);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The soft limit is the file's present size, so the longer list with a second row can't fit.
    // The hard limit stays as it was, because an ordinary user may raise the soft limit again up
    // to the hard one but can't raise the hard one.
    const rlimit full{rlim_t(before.size()), limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, the write
    // returns an error instead, and the store can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    // The result is kept and asserted after the limit and the handler are restored. An ASSERT here
    // would return with the limit still on and spoil later writes in this process.
    const bool added = add(store, "KAHVERENGİ SİYAH KAHVERENGİ ALTIN");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(added);
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(problems.at(0).at(0).toString().startsWith(QStringLiteral("Liste kaydedilemedi: ") + path()))
        << problems.at(0).at(0).toString().toStdString();
    // The old file must be whole after a failed write, so a save may not shorten or overwrite it
    // in place before the new text is complete.
    EXPECT_EQ(contents(path()), before) << "the file as it was";
    EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files).size(), 1) << "nothing left beside it";
    EXPECT_EQ(store.rows().size(), 2u);
    ASSERT_TRUE(add(store, "KIRMIZI KIRMIZI KAHVERENGİ ALTIN"));
    EXPECT_EQ(problems.count(), 1);
    ListStore again(path());
    again.load();
    EXPECT_EQ(again.rows().size(), 3u);
}

// Two programs with the list open: each one's rows stay, whichever writes last.
TEST_F(KeptList, ASecondProgramsRowsAreMergedNotDropped) {
    // Both stores share the base of one 4.7 KOhm, since the second loads after the first has saved
    // it. Later the second adds one more, so the merged count is 2, and its save must keep the 100
    // Ohm it has not seen.
    ListStore first(path()), second(path());
    first.load();
    ASSERT_TRUE(add(first, "SARI MOR KIRMIZI ALTIN"));
    second.load();
    ASSERT_TRUE(add(first, "KAHVERENGİ SİYAH KAHVERENGİ ALTIN"));
    ASSERT_TRUE(add(second, "SARI MOR KIRMIZI ALTIN"));
    ASSERT_TRUE(add(second, "KIRMIZI KIRMIZI KAHVERENGİ ALTIN"));
    // The index counts in the first store's own rows, 100 Ohm and 4.7 KOhm. Its save then merges
    // with the file, so 100 Ohm goes while the second program's 220 Ohm and its extra 4.7 KOhm
    // stay.
    first.remove({0}); // 100 Ohm, added by the first alone
    ListStore third(path());
    third.load();
    // After a save the store's own rows must be the merged ones, equal to what a new reader finds
    // in the file.
    EXPECT_EQ(shown(third), shown(first));
    EXPECT_EQ(shown(third), "1\t220 Ohm\t+/- %5\t\tKIRMIZI KIRMIZI KAHVERENGİ ALTIN\t\tE3, E6, E12, E24\n"
                            "2\t4.7 KOhm\t+/- %5\t\tSARI MOR KIRMIZI ALTIN\t\tE3, E6, E12, E24, E192\n");
}

// A folder, a pipe or a link to one in the file's place is left alone and told, the rows kept in
// memory; a link to a list file is followed, and stays a link; a file's permissions are kept.
TEST_F(KeptList, ATargetThatIsNoRegularFileIsRefusedAndPermissionsAreKept) {
    const QString data = QFileInfo(path()).path();
    ASSERT_TRUE(QDir().mkpath(data));
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading normally waits until someone writes to it. A store that did so
    // here would hang, so it has to look at the kind of file first.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    // The cases are functions because all four use the same path: each makes its target when its
    // turn comes and the end of the loop removes it again.
    for (const auto& [name, make] : std::vector<std::pair<const char*, std::function<bool()>>>{
             {"folder", [&] { return QDir().mkdir(path()); }},
             {"pipe", [&] { return mkfifo(QFile::encodeName(path()).constData(), 0600) == 0; }},
             {"link to a pipe", [&] { return QFile::link(pipe, path()); }},
             {"link to a folder", [&] { return QFile::link(elsewhere, path()); }}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(make());
        const QFileInfo before(path());
        ListStore store(path());
        QSignalSpy problems(&store, &ListStore::problem);
        store.load();
        EXPECT_TRUE(add(store, "SARI MOR KIRMIZI ALTIN"));
        // `load` reports once and the save in `add` once more. `add` still returns true, as the
        // row is in memory.
        EXPECT_EQ(problems.count(), 2) << "told at start and at the change";
        ASSERT_FALSE(problems.isEmpty());
        EXPECT_TRUE(problems.at(0).at(0).toString().contains(QStringLiteral("düzenli bir dosya değil")));
        EXPECT_EQ(store.rows().size(), 1u);
        const QFileInfo after(path());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        // `QDir::System` is needed for the pipes, which a plain listing leaves out. The single
        // entry is the target itself, so there is no renamed copy and no temporary file.
        EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1)
            << "nothing moved aside, nothing left beside it";
        // `isDir` follows links, so a link to a folder is both a link and a folder. Only a real
        // folder is taken away with `rmdir`; for a link, `remove` deletes the link and leaves what
        // it points to for the test folder's own clean-up.
        if (after.isDir() && !after.isSymLink())
            QDir().rmdir(path());
        else
            QFile::remove(path());
    }

    // This list lies outside the `Direnc` folder and is made by a store of its own, so the link
    // below points to a real list with one part.
    const QString target = folder.filePath(QStringLiteral("liste-elsewhere"));
    {
        ListStore store(target);
        store.load();
        add(store, "SARI MOR KIRMIZI ALTIN");
    }
    ASSERT_TRUE(QFile::link(target, path()));
    {
        ListStore store(path());
        store.load();
        EXPECT_EQ(store.rows().size(), 1u);
        add(store, "SARI MOR KIRMIZI ALTIN");
        // A save that put a new file in the link's place would leave a regular file here and an
        // old count of 1 in the target. Both are checked: the link remains and the target counts
        // 2.
        EXPECT_TRUE(QFileInfo(path()).isSymLink());
        EXPECT_TRUE(contents(target).contains("\n2\t4700\t5\t")) << contents(target).toStdString();
    }
    QFile::remove(path());
    {
        ListStore store(path());
        store.load();
        add(store, "SARI MOR KIRMIZI ALTIN");
        // Changed after the first save, so the second has a mode to keep that it did not set
        // itself. A save that swaps in a new file has to carry this mode over.
        ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0640), 0);
        add(store, "SARI MOR KIRMIZI ALTIN");
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(path()).constData(), &status), 0);
        // The mask drops the file type bits and leaves the permissions.
        EXPECT_EQ(status.st_mode & 0777, 0640u);
    }
}

// The child's half of the test below: adds one part and waits to be killed.
TEST(KilledProgram, Child) {
    const QByteArray path = qgetenv("DIRENC_LIST_CHILD");
    if (path.isEmpty())
        GTEST_SKIP() << "run by KilledProgram.LosesNothingAddedBeforeTheKill";
    ListStore store(QString::fromLocal8Bit(path));
    store.load();
    add(store, "SARI MOR KIRMIZI ALTIN");
    // Printed after `add` has returned, which tells the parent that the part should now survive a
    // kill.
    std::fputs("added\n", stdout);
    // Output to a pipe is buffered, and a killed process doesn't flush it. Without this the parent
    // would wait for the word until its time ran out.
    std::fflush(stdout);
    // `pause` returns after a handled signal, hence the loop. The process must still be running
    // when the parent kills it.
    for (;;)
        pause();
}

// Three children in turn add the same part to one file and are killed. After child i the count
// must be i, so each has read what the earlier ones left and saved its own part before it died.
TEST(KilledProgram, LosesNothingAddedBeforeTheKill) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("direnc-listesi"));
    for (int i = 1; i <= 3; ++i) {
        QProcess child;
        // The child gets the parent's whole environment plus the path, so settings the test
        // program itself needs to start are still there.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DIRENC_LIST_CHILD"), path);
        child.setProcessEnvironment(environment);
        // Runs this same test program again, limited to the child's half.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KilledProgram.Child")});
        ASSERT_TRUE(child.waitForStarted());
        // The test framework prints lines of its own first, so output is read until the word
        // appears. If nothing arrives for ten seconds, the assertion ends the test.
        while (!child.readAllStandardOutput().contains("added"))
            ASSERT_TRUE(child.waitForReadyRead(10000));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        // A process ended by a signal is reported as a crash. A normal exit would mean the child
        // left by itself and the test proved nothing about a kill.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        ListStore store(path);
        store.load();
        ASSERT_EQ(store.rows().size(), 1u);
        EXPECT_EQ(store.rows().front().count, std::uint32_t(i));
    }
}

// The window over a list in a folder of the test's own.
class ListWindowTest : public KeptList {
protected:
    void SetUp() override {
        store = std::make_unique<ListStore>(path());
        store->load();
        window = std::make_unique<partlist::ListWindow>(store.get());
        window->show();
        // Keys and shortcuts need an active window, so the tests start once it is one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        table = control<QTableView>(window.get(), QStringLiteral("listTable"));
    }
    QAction* action(const char* name) { return control<QAction>(window.get(), QString::fromLatin1(name)); }
    QString cell(int row, int column) { return table->model()->index(row, column).data().toString(); }
    int rows() { return table->model()->rowCount(); }
    // Keys go to the table, not to the window, so the tests also cover that the window's shortcuts
    // work while the table is in use.
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(table, Qt::Key(key), modifiers);
    }

    std::unique_ptr<ListStore> store;
    std::unique_ptr<partlist::ListWindow> window;
    QTableView* table = nullptr;
};

TEST_F(ListWindowTest, ShowsOneRowAMarkingSortedWithItsColumns) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DİRENÇ LİSTESİ"));
    for (const char* name :
         {"csvAction", "printAction", "pdfAction", "clearAction", "removeAction", "copyAction"})
        EXPECT_FALSE(action(name)->isEnabled()) << name << " with an empty list";
    // Parts are added to the store, not through the window. The rows below therefore show that the
    // window follows the store's changes without being told.
    add(*store, "SARI MOR KIRMIZI ALTIN");
    add(*store, "KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ");
    add(*store, "SARI MOR KIRMIZI ALTIN");
    ASSERT_EQ(rows(), 2);
    QStringList header;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        header << table->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(header.join(QLatin1Char('|')),
              QStringLiteral("Adet|Değer|Tolerans|Sıcaklık katsayısı|Renkler|Ters okuma|Seri"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("220 Ohm"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("1.1 KOhm +/- %2"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("SARI MOR KIRMIZI ALTIN"));
    // A screen reader must get the cell's text just as it is shown.
    EXPECT_EQ(table->model()->index(1, 1).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("4.7 KOhm"));
    // Read as a property, so the test needs no knowledge of the summary's widget class. Two rows
    // with counts 1 and 2 make three parts.
    EXPECT_EQ(control<QWidget>(window.get(), QStringLiteral("listSummary"))->property("text").toString(),
              QStringLiteral("2 satır, 3 parça"));
    for (const char* name : {"csvAction", "printAction", "pdfAction", "clearAction"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    EXPECT_EQ(action("printAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(action("pdfAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

// Another program's rows show when the window comes to the front again.
TEST_F(ListWindowTest, ShowsAnotherProgramsRowsWhenActivated) {
    add(*store, "SARI MOR KIRMIZI ALTIN");
    ListStore other(path());
    other.load();
    add(other, "KIRMIZI KIRMIZI KAHVERENGİ ALTIN");
    // The file has changed, but a window that hasn't been activated since still shows its old
    // rows.
    EXPECT_EQ(rows(), 1);
    // A second window has to take the activation first: asking an active window to activate again
    // changes nothing and would not make it look at the file.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(rows(), 2);
}

TEST_F(ListWindowTest, DeleteRemovesTheSelectedRowsCtrlZBringsThemBackCtrlCCopiesThem) {
    for (const char* names :
         {"KAHVERENGİ SİYAH KAHVERENGİ ALTIN", "KIRMIZI KIRMIZI KAHVERENGİ ALTIN", "SARI MOR KIRMIZI ALTIN"})
        add(*store, names);
    // Making the first row current selects it, and Shift+Down extends the selection to the next
    // one. 4.7 KOhm stays unselected.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    key(Qt::Key_Down, Qt::ShiftModifier); // rows 1 and 2 selected
    key(Qt::Key_C, Qt::ControlModifier);
    // The copied lines come without the header, unlike the CSV file.
    EXPECT_EQ(
        QApplication::clipboard()->text(),
        QStringLiteral(
            "1\t100 Ohm\t+/- %5\t\tKAHVERENGİ SİYAH KAHVERENGİ ALTIN\t\tE3, E6, E12, E24, E48, E96, E192\n"
            "1\t220 Ohm\t+/- %5\t\tKIRMIZI KIRMIZI KAHVERENGİ ALTIN\t\tE3, E6, E12, E24\n"));
    key(Qt::Key_Delete);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("4.7 KOhm"));
    // Making a store does not read the file, so this one is empty. The next one calls `load` and
    // finds the single row that is left.
    EXPECT_EQ(ListStore(path()).rows().size(), 0u) << "not loaded";
    ListStore kept(path());
    kept.load();
    EXPECT_EQ(kept.rows().size(), 1u) << "the removal is in the file";
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(rows(), 3);
    // The rows that come back are selected again, so the user sees which ones they were.
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
    // There was one removal to take back, so nothing is left to undo.
    EXPECT_FALSE(action("undoAction")->isEnabled());
}

TEST_F(ListWindowTest, ClearingAsksFirstAndCsvIsWrittenAsTheStandardSays) {
    add(*store, "KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ");
    const QString csv = folder.filePath(QStringLiteral("liste.csv"));
    // The first function opens the dialog and the second answers it while it is open. The number
    // of dialogs comes back, and one is expected: no message box follows a CSV file that was
    // written.
    EXPECT_EQ(expectModal([&] { action("csvAction")->trigger(); },
                          [&](QWidget* dialog) {
                              ASSERT_EQ(dialog->objectName(), QStringLiteral("csvDialog"));
                              auto* files = static_cast<QFileDialog*>(dialog);
                              files->selectFile(csv);
                              // `accept` is protected in `QFileDialog` but public in `QDialog`.
                              // Called through the base it still reaches the file dialog's own
                              // version.
                              static_cast<QDialog*>(files)->accept();
                          }),
              1);
    EXPECT_EQ(contents(csv), "Adet,Değer,Tolerans,Sıcaklık katsayısı,Renkler,Ters okuma,Seri\r\n"
                             "1,220 Ohm,+/- %1,,KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ,1.1 KOhm +/- %2,"
                             "\"E3, E6, E12, E24\"\r\n");
    // No comes first and must leave the row, so the second question names one row again. Yes then
    // empties the list.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        expectModal([&] { action("clearAction")->trigger(); },
                    [&](QWidget* dialog) {
                        auto* box = static_cast<QMessageBox*>(dialog);
                        question = box->text();
                        box->button(answer)->click();
                    });
        EXPECT_EQ(question, QStringLiteral("Listedeki 1 satır silinsin mi?"));
        EXPECT_EQ(rows(), answer == QMessageBox::Yes ? 0 : 1);
    }
    // A desktop hands activation back when a box closes; the offscreen platform does not.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows(), 1) << "a cleared list comes back too";
}

// The final "-" sends the text to standard output. A failed or overlong run gives an empty string,
// which the callers' checks for text and page count then refuse.
QString pdfText(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(ListWindowTest, LabelsPdfHasAPageForEveryTwentyFourRowsWithEveryValueAndCode) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        SKIP_FOR_WANT_OF("poppler's pdftotext is not installed");
    }
    // 30 rows: E24's values in the decade from 1 KOhm, and six more.
    const std::vector<int> values = core::SeriesValues(core::Series::E24);
    for (const int value : values)
        store->add({core::MakeDecimal(std::uint64_t(value), 1), core::MakeDecimal(5, 0), {}},
                   *core::BandsForValue(core::MakeDecimal(std::uint64_t(value), 1), 4).value);
    for (const char* names : {"SARI MOR ALTIN ALTIN", "KAHVERENGİ SİYAH SİYAH KIRMIZI KAHVERENGİ",
                              "MAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH", "SİYAH",
                              "BEYAZ BEYAZ BEYAZ BEYAZ KAHVERENGİ", "KAHVERENGİ SİYAH PEMBE"})
        add(*store, names);
    ASSERT_EQ(rows(), 30);
    const QString pdf = folder.filePath(QStringLiteral("etiketler.pdf"));
    // Opened by the key, which covers the shortcut too; the later exports trigger the action
    // itself.
    expectModal([&] { QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier); },
                [&](QWidget* dialog) {
                    ASSERT_EQ(dialog->objectName(), QStringLiteral("pdfDialog"));
                    EXPECT_TRUE(
                        dialog->windowTitle().contains(QStringLiteral("A4, 3 × 8 etiket, 70 × 37 mm")));
                    auto* files = static_cast<QFileDialog*>(dialog);
                    files->selectFile(pdf);
                    static_cast<QDialog*>(files)->accept();
                });
    const QString text = pdfText(pdf);
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << "two pages";
    QString flat = text;
    // The layout option fills the space between labels with blanks. With each run of white space
    // made one blank, a text of several words can be found whole.
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const core::ListRow& row : store->rows()) {
        const std::string value = core::LabelOhmsText(row.value.ohms);
        EXPECT_TRUE(flat.contains(QString::fromStdString(value))) << value;
        const core::SmdCodes codes = core::SmdCodesOf(row.value.ohms);
        // A value may have none, some or all of the three codes. The ones it has must be on the
        // sheet; the missing ones are passed over.
        for (const auto& code : {codes.threeDigit, codes.fourDigit, codes.eia96})
            if (code) {
                EXPECT_TRUE(flat.contains(QString::fromStdString(*code))) << *code << " of " << value;
            }
    }
    for (const char* names :
         {"SARI MOR KIRMIZI", "MAVİ GRİ SİYAH ALTIN", "KAHVERENGİ SİYAH SİYAH KIRMIZI KAHVERENGİ"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(names))) << names;

    // Two selected rows give one page of their two labels.
    table->selectRow(0);
    // `Select` without `Clear` adds the last row to the first one, and `Rows` takes its whole
    // width. Index 29 is on the second page of the full export, so a single page here means the
    // labels are laid out afresh.
    table->selectionModel()->select(table->model()->index(29, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString two = folder.filePath(QStringLiteral("iki.pdf"));
    expectModal([&] { action("pdfAction")->trigger(); },
                [&](QWidget* dialog) {
                    auto* files = static_cast<QFileDialog*>(dialog);
                    files->selectFile(two);
                    static_cast<QDialog*>(files)->accept();
                });
    const QString twoText = pdfText(two);
    EXPECT_EQ(twoText.count(QLatin1Char('\f')), 1);
    const auto valueOf = [&](std::size_t row) {
        return QString::fromStdString(core::LabelOhmsText(store->rows()[row].value.ohms));
    };
    EXPECT_TRUE(twoText.contains(valueOf(0)) && twoText.contains(valueOf(29))) << twoText.toStdString();
    // Row 1 lies next to a selected row but isn't selected itself, so its label must be missing.
    EXPECT_FALSE(twoText.contains(valueOf(1))) << twoText.toStdString();

    // A folder that cannot be written: the message names the path and nothing is left behind.
    const QString nowhere = folder.filePath(QStringLiteral("yok/etiketler.pdf"));
    QString message;
    int opened = 0;
    expectModal([&] { action("pdfAction")->trigger(); },
                [&](QWidget* dialog) {
                    ++opened;
                    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                        files->selectFile(nowhere);
                        static_cast<QDialog*>(files)->accept();
                        return;
                    }
                    message = static_cast<QMessageBox*>(dialog)->text();
                    dialog->close();
                });
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(message.contains(nowhere)) << message.toStdString();
    // The missing folder must not be created on the way to the failure.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(nowhere).path()));
}

// Ctrl+P opens the print dialog, which names the sheets the labels are laid out for.
TEST_F(ListWindowTest, PrintingLabelsNamesTheSheetInItsDialog) {
    add(*store, "SARI MOR KIRMIZI ALTIN");
    QString title;
    const int dialogs = expectModal([&] { key(Qt::Key_P, Qt::ControlModifier); },
                                    [&](QWidget* dialog) {
                                        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
                                        title = dialog->windowTitle();
                                        // Closing the dialog cancels it, so the test sends nothing
                                        // to a printer.
                                        dialog->close();
                                    });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(title, QStringLiteral("Etiketleri yazdır: A4, 3 × 8 etiket, 70 × 37 mm"));
}

// The companion prints the list as the window shows it: its header and each row's cells.
TEST_F(ListWindowTest, TheCompanionPrintsTheRowsTheWindowShows) {
    for (const char* names : {"SARI MOR KIRMIZI ALTIN", "MAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH",
                              "KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ", "SARI MOR KIRMIZI ALTIN", "SİYAH"})
        add(*store, names);
    // The expected text is built from the window's own model, header first, with tabs between
    // cells. Any difference between the two programs in columns, order or wording shows as a
    // difference in text.
    QStringList shownLines;
    QStringList cells;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        cells << table->model()->headerData(c, Qt::Horizontal).toString();
    shownLines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < rows(); ++r) {
        cells.clear();
        for (int c = 0; c < table->model()->columnCount(); ++c)
            cells << cell(r, c);
        shownLines << cells.join(QLatin1Char('\t'));
    }
    QProcess companion;
    // Starts empty, so the companion gets this one variable and nothing else. It must find
    // `Direnc/direnc-listesi` below the folder, which is the fixture's `path()`.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    companion.setProcessEnvironment(environment);
    companion.start(QStringLiteral(DIRENC_KOD), {QStringLiteral("liste")});
    ASSERT_TRUE(companion.waitForFinished(10000));
    EXPECT_EQ(companion.exitCode(), 0);
    // The last line ends in a newline too, hence the one added after the join.
    EXPECT_EQ(QString::fromUtf8(companion.readAllStandardOutput()),
              shownLines.join(QLatin1Char('\n')) + u'\n');
}

// The program and the companion look for the list in one place: the toolkit's application data
// folder, which the core's rule finds without the toolkit.
TEST(ListFilePath, IsWhereTheToolkitKeepsTheApplicationsData) {
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_DATA_HOME");
    // An unset variable and an empty one both read as an empty array. This flag keeps them apart,
    // so the end of the test can unset the variable instead of leaving it empty.
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    // A null pointer stands for an unset variable and "" for an empty one. Both must lead to the
    // folder under the home folder, and untidy or relative paths must come out the same on both
    // sides, character for character.
    for (const auto& [x, h] : std::vector<std::pair<const char*, const char*>>{{"/var/data", "/home/a"},
                                                                               {"", "/home/b"},
                                                                               {nullptr, "/home/c/"},
                                                                               {nullptr, "/home//d/./e/.."},
                                                                               {"relative/data/", "/home/f"},
                                                                               {nullptr, nullptr}}) {
        if (x)
            qputenv("XDG_DATA_HOME", x);
        else
            qunsetenv("XDG_DATA_HOME");
        if (h)
            qputenv("HOME", h);
        else
            qunsetenv("HOME");
        EXPECT_EQ(partlist::listFilePath().toStdString(),
                  core::ListFilePathFromEnvironment(QCoreApplication::applicationName().toStdString()))
            << (x ? x : "(unset)") << " " << (h ? h : "(unset)");
    }
    qputenv("HOME", home);
    if (hadXdg)
        qputenv("XDG_DATA_HOME", xdg);
    else
        qunsetenv("XDG_DATA_HOME");
    // The name is part of both paths, so they would also agree with each other under a wrong one.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Direnc"));
}

// The data folder of the program's one list in this process, set before its first use.
const QTemporaryDir& programListFolder() {
    // Made once and kept until the process ends, because the list is shared by the tests in this
    // process. The tests call this first, before anything asks for the list; a later change of the
    // variable could come too late.
    static const QTemporaryDir data;
    static const bool set = qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    EXPECT_TRUE(set);
    return data;
}

// The program's list as its window shows it, a line a row; the window opened for it is closed.
QStringList programListRows() {
    // Opens the window anew for every call, so the rows are the ones a user would see at that
    // moment.
    partlist::showList();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("ListWindow") && w->isVisible())
            window = w;
    if (window == nullptr)
        return {QStringLiteral("no list window")};
    const QAbstractItemModel* model = control<QTableView>(window, QStringLiteral("listTable"))->model();
    QStringList rows;
    // The count and the value joined by a blank, such as "3 220 Ohm". Two markings of one value
    // therefore give two lines that can be equal.
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString() + QLatin1Char(' ') +
                    model->index(r, 1).data().toString();
    window->close();
    flushDeletes();
    return rows;
}

// The panels' one call: a part added to the program's list, the window opened on it.
TEST(ProgramList, AddToListKeepsThePartAndShowListOpensTheWindow) {
    const QTemporaryDir& data = programListFolder();
    const std::vector<core::BandColour> bands = colours("SARI MOR KIRMIZI ALTIN");
    EXPECT_TRUE(partlist::addToList(*core::ReadBands(bands).value, bands));
    partlist::showList();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("ListWindow"))
            window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // One row holds only if nothing was added to the list earlier in this process.
    EXPECT_EQ(control<QTableView>(window, QStringLiteral("listTable"))->model()->rowCount(), 1);
    EXPECT_TRUE(contents(data.filePath(QStringLiteral("Direnc/direnc-listesi"))).contains("\t4700\t5\t"));
    window->close();
    flushDeletes();
}

// A control that uses Return itself, as a band target or a swatch does.
class ReturnTaker : public QWidget {
public:
    using QWidget::QWidget;
    int returns = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Plain Return is used up here by not passing it on. With Ctrl held the event goes to the
        // base class, which ignores it and lets it travel up to the parents.
        if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) {
            ++returns;
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

// What a panel offers of the list: Return where no control uses it, Ctrl+Return always, while the
// panel is in view; both items in its menu.
TEST(ListItems, ReturnAndCtrlReturnAddTheReadingInViewAndTheMenuOffersBoth) {
    programListFolder();
    const std::vector<core::BandColour> bands = colours("KIRMIZI KIRMIZI KAHVERENGİ ALTIN");
    // Stands for what the panel shows: the first function below hands it out, and the second
    // empties it after an add, as a panel clears itself. `cleared` therefore counts the parts that
    // were added.
    std::optional<partlist::Marking> shown;
    int cleared = 0;
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* target = new ReturnTaker(panel);
    auto* plain = new QWidget(panel);
    target->setFocusPolicy(Qt::StrongFocus);
    plain->setFocusPolicy(Qt::StrongFocus);
    auto* items = new partlist::ListItems(
        panel, [&] { return shown; },
        [&] {
            ++cleared;
            shown.reset();
        },
        partlist::ListItems::Return::Adds);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Reading the list opens and closes its window, which takes the activation, so the test window
    // is activated again before any key is sent.
    const QStringList before = programListRows();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    shown = partlist::Marking{*core::ReadBands(bands).value, bands};
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Return);
    EXPECT_EQ(cleared, 1);
    // With no marking in view the key does nothing: the count stays at 1 and no part is added.
    QTest::keyClick(plain, Qt::Key_Return); // nothing in view now
    EXPECT_EQ(cleared, 1);
    shown = partlist::Marking{*core::ReadBands(bands).value, bands};
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(target->returns, 1) << "Return keeps its meaning on a control that uses it";
    EXPECT_EQ(cleared, 1);
    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(cleared, 2);
    shown = partlist::Marking{*core::ReadBands(bands).value, bands};
    panel->hide();
    // Sent to the window, as the panel and its children are hidden. A marking is in view, so being
    // hidden is the one thing that stops both keys.
    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(cleared, 2) << "nothing while the panel is out of view";
    panel->show();

    QMenu menu;
    items->offerIn(&menu);
    // The second call must not add the items again; two texts are expected below.
    items->offerIn(&menu); // a menu offered again
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << action->text().remove(QLatin1Char('&')) + QLatin1Char(' ') + action->shortcut().toString();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Listeye ekle Ctrl+Return"),
                                  QStringLiteral("Listeyi göster Ctrl+L")}));
    EXPECT_TRUE(menu.actions().at(0)->isEnabled());
    menu.actions().at(0)->trigger();
    EXPECT_EQ(cleared, 3);

    // Three parts of 220 Ohm, one row of them beside what the list held.
    QStringList after = programListRows();
    // Added by Return, by Ctrl+Return and from the menu, three equal markings in one row. With
    // that line taken out the list must be what it was before.
    EXPECT_EQ(after.removeAll(QStringLiteral("3 220 Ohm")), 1) << after.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(after, before);
}

// The value panel's reading in view, added by Ctrl+Return and by "Listeye ekle" in its menu; the panel
// clears for the next part and keeps its count.
TEST(ValuePanelList, CtrlReturnAndTheMenuAddTheReadingInViewAndClearThePanel) {
    programListFolder();
    const QStringList before = programListRows();
    const std::unique_ptr<mainwindow::Form1> form = showMainWindow();
    auto* model = control<QObject>(form.get(), QStringLiteral("ValueModel"));
    auto* values = qobject_cast<mainwindow::ValueModel*>(model);
    ASSERT_NE(values, nullptr);
    using enum core::BandColour;
    values->change({{Brown}, {Black}, {Black}, {Red}, {Brown}}); // 10 KOhm +/- %1 in five bands
    ASSERT_TRUE(values->readingInView());
    // Sent to a button of the form, not to the value panel itself: the shortcut must work wherever
    // the focus is in the window.
    QTest::keyClick(form->TABLOCB, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(values->count(), 5) << "the count is kept";
    EXPECT_FALSE(values->readingInView()) << "the panel clears for the next part";

    // The same marking as before, so the part added from the menu counts on the same row.
    values->change({{Brown}, {Black}, {Black}, {Red}, {Brown}});
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, twipsIn(form.get(), form->FR1, 3240, 870));
    // A context menu isn't a modal dialog here; it is picked up as the active popup after the
    // click.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* add = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Listeye ekle"))
            add = action;
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    add->trigger();
    menu->close();
    EXPECT_FALSE(values->readingInView());

    QStringList after = programListRows();
    // One row with count 2 means that both ways gave the list the same value and the same bands.
    EXPECT_EQ(after.removeAll(QStringLiteral("2 10 KOhm")), 1) << after.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(after, before);
}

// The colour panel's menu adds the marking it draws: in "Otomatik" the typed value with the bands the
// panel draws for it, with a count chosen the whole marking; nothing where its bands do not write the
// value ("4705" in "Otomatik").
TEST(ColourPanelList, TheMenuAddsTheMarkingDrawn) {
    programListFolder();
    const QStringList before = programListRows();
    const std::unique_ptr<mainwindow::Form1> form = showMainWindow();
    QTest::mouseClick(form->RENKBULCB, Qt::LeftButton);
    auto* panel = form->FR2;
    // Opens the panel's menu with a right click and looks for an item by its text without the
    // access key. The menu stays open, so the caller must close it before the next call. Null
    // means no menu or no such item.
    const auto menuItem = [&](const QString& name) -> QAction* {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, twipsIn(form.get(), panel, 2700, 1000));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return nullptr;
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == name)
                found = action;
        return found;
    };
    const auto enter = [&](const char* entry) {
        panel->TXX->setText(QString::fromLatin1(entry));
        QTest::mouseClick(panel->TAMAMCB, Qt::LeftButton);
    };
    // 4705 has four significant digits, while resistor bands carry three at most.
    enter("4705");
    QAction* add = menuItem(QStringLiteral("Listeye ekle"));
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled()) << "the bands drawn for 4705 do not write it";
    QApplication::activePopupWidget()->close();

    enter("4700");
    add = menuItem(QStringLiteral("Listeye ekle"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    add->trigger();
    QApplication::activePopupWidget()->close();
    // Choosing a count changes what is drawn for the same 4700, so the next add is a different
    // marking.
    QAction* five = menuItem(QStringLiteral("5 bant"));
    ASSERT_NE(five, nullptr);
    five->trigger();
    QApplication::activePopupWidget()->close();
    add = menuItem(QStringLiteral("Listeye ekle"));
    ASSERT_NE(add, nullptr);
    add->trigger();
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(panel->TXX->text(), QStringLiteral("4700")) << "the marking stays in view";

    QStringList after = programListRows();
    // Two rows with count 1, not one with count 2: the value is the same, but the marking from
    // "Otomatik" and the one in five bands differ.
    EXPECT_EQ(after.removeAll(QStringLiteral("1 4.7 KOhm")), 2) << after.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(after, before);
}

} // namespace
