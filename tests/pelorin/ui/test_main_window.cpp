// The main window: layout and texts, log file, enabling of the controls during an upgrade,
// outcome boxes, closing during an upgrade, help page.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>
#include <chrono>
#include <memory>

#include "MainWindow.h"
#include "SerialPort.h"
#include "TextProgressBar.h"
#include "Upgrade.h"
#include "ui_test_support.h"

namespace {

// Port number passed to WindowTestFixture::settings_for for every simulated run.
constexpr int PORT = 5;

// Returns an empty array when the file cannot be opened, so a missing log compares as empty
// instead of failing here.
QByteArray read_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Snapshot of the enabled state of the five main controls.
struct Enabled {
    bool ports, upgrade, check, about, exit;
};

Enabled enabled_of(const MainWindow& w) {
    return {w.port_list()->isEnabled(), w.upgrade_button()->isEnabled(), w.check_button()->isEnabled(),
            w.about_button()->isEnabled(), w.exit_button()->isEnabled()};
}


}  // namespace

// Each test function gets its own fixture through init/cleanup. sim is checked after
// settings_for_sim builds the settings.
class MainWindowTest : public QObject, WindowTestFixture {
    Q_OBJECT

    ToolSettings settings_for_sim(const SimConfig& config) { return WindowTestFixture::settings_for(config, PORT); }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    // Port 3 must select index 2, because list entries are COM numbers from 1 at indices from 0.
    void layout_and_texts() {
        ToolSettings s;
        s.port = 3;
        s.rate_index = 7;
        MainWindow w(s);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Zenthar Phone Upgrade Tool"));
        QCOMPARE(w.port_list()->count(), 16);
        QCOMPARE(w.port_list()->itemText(0), QString("COM1  (default)"));
        QCOMPARE(w.port_list()->itemText(1), QString("COM2"));
        QCOMPARE(w.port_list()->itemText(15), QString("COM16"));
        QCOMPARE(w.port_list()->currentIndex(), 2);
        // Each entry's tooltip names its device: index i shows /dev/ttySi.
        QCOMPARE(w.port_list()->itemData(0, Qt::ToolTipRole).toString(), QString("/dev/ttyS0"));
        QCOMPARE(w.port_list()->itemData(15, Qt::ToolTipRole).toString(), QString("/dev/ttyS15"));
        QCOMPARE(w.check_button()->text(), QString("&Check connection"));
        QCOMPARE(w.upgrade_button()->text(), QString("&Upgrade"));
        QCOMPARE(w.about_button()->text(), QString("&About..."));
        QCOMPARE(w.exit_button()->text(), QString("Exit"));
        QVERIFY(w.about_button()->isVisible());
        QVERIFY(w.exit_button()->isVisible());
        QVERIFY(!w.utilities_button()->isVisible());
        QVERIFY(!w.help_button()->isVisible());
        QVERIFY(!w.prevent_button()->isVisible());
        // At rest the bar spans 0 to 1000 and shows a single blank; during an upgrade the text
        // becomes empty.
        QCOMPARE(w.progress_bar()->lower(), 0);
        QCOMPARE(w.progress_bar()->upper(), 1000);
        QCOMPARE(w.progress_bar()->text(), QString(" "));
        QVERIFY(w.version_label()->text().startsWith("Phone will be upgraded to version "));
        // Something must follow the prefix, so the version string is not empty.
        QVERIFY(w.version_label()->text().size() > int(strlen("Phone will be upgraded to version ")));
        // The note is centred 5 pixels from the top, and every control lies below it.
        const QRect note = w.note_rect();
        QCOMPARE(note.top(), 5);
        QVERIFY(qAbs(note.center().x() - w.width() / 2) <= 1);
        // Only visible direct children are checked, since deeper widgets have geometry relative to
        // their own parent.
        for (QWidget* child : w.findChildren<QWidget*>())
            if (child->isVisible() && child->parentWidget() == &w) QVERIFY(child->geometry().top() > note.bottom());
        // About in the context menu
        bool about_item = false;
        // With Qt::ActionsContextMenu the window's actions form its right-click menu, so the About
        // item must be among them.
        for (QAction* a : w.actions()) about_item = about_item || a->text() == "&About Upgrade Tool...";
        QVERIFY(about_item);
        QCOMPARE(w.contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // A device given with -d replaces the tooltip of the selected port only: port 4 is index 3.
    // The other ports keep /dev/ttySn.
    void selected_port_shows_its_device() {
        ToolSettings s;
        s.port = 4;
        s.device = "/dev/ttyUSB0";
        MainWindow w(s);
        QCOMPARE(w.port_list()->itemData(3, Qt::ToolTipRole).toString(), QString("/dev/ttyUSB0"));
        QCOMPARE(w.port_list()->itemData(2, Qt::ToolTipRole).toString(), QString("/dev/ttyS2"));
    }

    void about_box() {
        // With a null parent the box has no owner, so unique_ptr deletes it.
        std::unique_ptr<QDialog> box(make_about_box(nullptr));
        QCOMPARE(box->windowTitle(), QString("Zenthar Firmware Upgrade Tool   v2.0"));
        QCOMPARE(box->findChild<QLabel*>("about_name")->text(), QString("Zenthar Phone Upgrade Tool"));
        QVERIFY(box->findChild<QLabel*>("about_link")->text().contains(MAKER_ADDRESS));
        QCOMPARE(box->findChild<QLabel*>("about_link")->cursor().shape(), Qt::PointingHandCursor);
    }

    // A second start empties log.txt; each message is appended as it comes.
    void log_file_emptied_then_appended() {
        // log.txt is relative to the current directory. Old content is written first, so the size
        // check proves that building the window empties the file before any command runs.
        QFile old("log.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left from the last run\r\n");
        old.close();
        SimConfig config;
        config.start_in_boot = true;
        MainWindow w(settings_for_sim(config));
        QVERIFY(sim);
        QCOMPARE(QFileInfo("log.txt").size(), 0);
        // Log lines end in \r\n. The message box shows only the last line, "Connection to phone is
        // OK".
        w.on_check_connection();
        QVERIFY(wait_until_done(w));
        QCOMPARE(read_file("log.txt"),
                 QByteArray("Phone H/W ID = 8:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n"));
        QCOMPARE(recorded_boxes().messages, QStringList{"Connection to phone is OK"});
        const Enabled e = enabled_of(w);
        // After the check finishes, every control is usable again.
        QVERIFY(e.ports && e.upgrade && e.check && e.about && e.exit);
    }

    void check_connection_outcomes_data() {
        QTest::addColumn<int>("hardware_id");
        QTest::addColumn<QString>("message");
        // Hardware ID 11 is refused and 2099 is accepted; nothing else differs between the rows.
        QTest::newRow("unsupported hardware 11") << 11 << "Programmer does not support this phone hardware version";
        QTest::newRow("supported hardware 2099") << 2099 << "Connection to phone is OK";
    }
    void check_connection_outcomes() {
        QFETCH(int, hardware_id);
        QFETCH(QString, message);
        SimConfig config;
        config.start_in_boot = true;
        config.hardware_id = static_cast<uint16_t>(hardware_id);
        MainWindow w(settings_for_sim(config));
        w.on_check_connection();
        QVERIFY(wait_until_done(w));
        QCOMPARE(recorded_boxes().messages, QStringList{message});
    }

    // During an upgrade only Exit stays usable; closing asks first, No keeps it running.
    void controls_during_upgrade_and_close() {
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 20;
        MainWindow w(settings_for_sim(config));
        w.show();
        w.on_upgrade();
        QVERIFY(wait_until_upgrading(w));
        QVERIFY(w.busy());
        Enabled e = enabled_of(w);
        QVERIFY(!e.ports && !e.upgrade && !e.check && !e.about);
        QVERIFY(e.exit);
        // The hidden buttons are disabled as well.
        QVERIFY(!w.utilities_button()->isEnabled() && !w.help_button()->isEnabled() && !w.prevent_button()->isEnabled());
        QCOMPARE(w.progress_bar()->text(), QString());
        QCOMPARE(w.progress_bar()->caption(), QString("0%"));
        QTRY_VERIFY_WITH_TIMEOUT(w.progress_bar()->position() > 0, 20000);  // chunks are going over

        // answer false stands for No. reject asks the abort question exactly once, and the upgrade
        // keeps running.
        recorded_boxes().answer = false;
        w.reject();
        QCOMPARE(recorded_boxes().questions, QStringList{"An upgrade is in progress.\n\nAre you sure you want to abort?"});
        QVERIFY(w.isVisible());
        QVERIFY(w.upgrading());
        // Position taken now, to prove the bar still moves after No.
        const int position = w.progress_bar()->position();
        QTRY_VERIFY_WITH_TIMEOUT(w.progress_bar()->position() > position, 20000);  // the upgrade goes on

        // With Yes the window hides and the job ends: it is inactive, its port is closed, and no
        // outcome box is shown after an abort.
        recorded_boxes().answer = true;
        w.reject();
        QVERIFY(!w.isVisible());
        QVERIFY(wait_until_done(w, 5000));  // the worker stops after the step under way
        QVERIFY(!w.job()->active());
        QVERIFY(!const_cast<UpgradeJob*>(w.job())->port().is_open());
        QCOMPARE(recorded_boxes().messages, QStringList{});
    }

    // -b 921600 -p 3: the first PING goes at 115200, programming runs at 921600.
    void programs_at_the_chosen_rate() {
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 20;
        ToolSettings s = settings_for_sim(config);
        QVERIFY(sim);
        std::string error;
        // The parse is applied on top of the fixture's settings. -p 3 selects list index 2.
        QVERIFY(parse_command_line("-b 921600 -p 3", s, error));
        MainWindow w(s);
        QCOMPARE(w.port_list()->currentIndex(), 2);
        w.on_upgrade();
        QVERIFY(wait_until_upgrading(w));
        QTRY_VERIFY_WITH_TIMEOUT(w.progress_bar()->position() > 0, 20000);
        std::vector<int> rates;
        // Only Command events carry the rate checked here: the first must be 115200 and the last
        // 921600.
        for (const SimEvent& e : sim_events(*sim))
            if (e.kind == SimEventKind::Command) rates.push_back(e.rate);
        QVERIFY(!rates.empty());
        QCOMPARE(rates.front(), 115200);
        QCOMPARE(rates.back(), 921600);
        // Yes is answered so that reject ends the running upgrade before the test returns.
        recorded_boxes().answer = true;
        w.reject();
    }

    // The first WRITESECT answer gets a wrong checksum, and the upgrade must end as a failure.
    void failure_during_programming() {
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 20;
        SimFault fault;
        fault.kind = SimFaultKind::WrongChecksum;
        fault.code = 0x8F;  // WRITESECT
        fault.occurrence = 1;
        config.faults.push_back(fault);
        MainWindow w(settings_for_sim(config));
        w.on_upgrade();
        QVERIFY(wait_until_upgrading(w));
        QVERIFY(wait_until_done(w, 20000));
        QCOMPARE(w.progress_bar()->text(), QString("*** Upgrade FAILED ***"));
        // The failed bar is painted in its own colour, and the window says where the details are.
        QCOMPARE(w.progress_bar()->barColour(), failure_bar_colour());
        QVERIFY(w.log_note()->isVisibleTo(&w));
        QCOMPARE(w.log_note()->text(),
                 "Details are in the log file " + QDir::toNativeSeparators(QDir::current().absoluteFilePath("log.txt")));
        // On failure the bar is filled to its upper end of 1000.
        QCOMPARE(w.progress_bar()->position(), 1000);
        const Enabled e = enabled_of(w);
        QVERIFY(e.ports && e.upgrade && e.check && e.about && e.exit);
        QCOMPARE(recorded_boxes().messages, QStringList{});  // only the bar tells
        QVERIFY(read_file("log.txt").contains("\r\n*** Invalid checksum ***\r\n"));
        // A failed upgrade leaves exit code 8.
        QCOMPARE(w.exit_code(), 8);
    }

    void help_page() {
        ToolSettings s;
        MainWindow w(s);
        // The page is looked for two directories above the program's directory, in help/help.html.
        const QString page = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../help/help.html");
        // The page must be absent at the start for the first case to hold.
        QVERIFY(!QFileInfo::exists(page));
        w.on_help();
        QCOMPARE(recorded_boxes().messages, QStringList{"Help file is not available"});

        QVERIFY(QDir().mkpath(QFileInfo(page).path()));
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Records are cleared so that the earlier "not available" message does not count again.
        recorded_boxes() = RecordedBoxes{};
        recorded_boxes().open_result = true;
        w.on_help();
        QCOMPARE(recorded_boxes().opened, QStringList{QUrl::fromLocalFile(page).toString()});
        QCOMPARE(recorded_boxes().messages, QStringList{});

        recorded_boxes().open_result = false;
        w.on_help();
        QCOMPARE(recorded_boxes().messages,
                 QStringList{"Could not launch HTML help.\n\nYou may need to install a web browser to view the help"});
        // rmdir only removes the directory if it is empty.
        QFile::remove(page);
        QDir().rmdir(QFileInfo(page).path());
    }

    // Outcome 0 shows no box, while types 3 and 9 show their messages in order. After these
    // failures exit_code is 8.
    void outcome_boxes_interactive() {
        ToolSettings s;
        MainWindow w(s);
        w.show_outcome(0);
        w.show_outcome(3);
        w.show_outcome(9);
        QCOMPARE(recorded_boxes().messages,
                 (QStringList{"Phone is not connected or in upgrade mode",
                              "This programmer only programs Handset devices. Your IMEI indicates that the device is "
                              "not one of these."}));
        QCOMPARE(w.exit_code(), 8);
    }
};

std::unique_ptr<QObject> make_main_window_test() { return std::make_unique<MainWindowTest>(); }

#include "test_main_window.moc"
