// The main window's check and upgrade flows as a user drives them: a failed check or start is
// one box and gives every control back (focus on Check connection after a check), and a whole
// upgrade shows the percentage rising from 0% to 100% before "Upgrade successful".
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>

#include "FirmwareImage.h"
#include "MainWindow.h"
#include "SerialPort.h"
#include "TextProgressBar.h"
#include "Upgrade.h"
#include "ui_test_support.h"

#include <chrono>

namespace {

constexpr int PORT = 7;  // the device named with -d stands behind this port

bool all_enabled(const MainWindow& w) {
    return w.port_list()->isEnabled() && w.upgrade_button()->isEnabled() && w.check_button()->isEnabled() &&
           w.about_button()->isEnabled() && w.utilities_button()->isEnabled() && w.help_button()->isEnabled() &&
           w.prevent_button()->isEnabled() && w.exit_button()->isEnabled();
}

// A phone that answers nothing the tool tries: AT only at a rate outside the search.
SimConfig no_phone() {
    SimConfig c;
    c.at_rate = 50;
    return c;
}

SimConfig in_boot_loader(uint16_t hardware_id) {
    SimConfig c;
    c.start_in_boot = true;
    c.erase_ms = 20;
    c.hardware_id = hardware_id;
    return c;
}

// One segment of four bytes at the first programme sector: no room for the version pointers.
constexpr uint8_t versionless_bytes[] = {0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xDE, 0xAD, 0xBE, 0xEF,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const FirmwareImage versionless_image{versionless_bytes, sizeof versionless_bytes};

}  // namespace

Q_DECLARE_METATYPE(SimConfig)

class WindowFlowsTest : public QObject, WindowTestFixture {
    Q_OBJECT

    ToolSettings settings_for(const SimConfig& config) { return WindowTestFixture::settings_for(config, PORT); }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void failed_check_data() {
        QTest::addColumn<SimConfig>("config");
        QTest::addColumn<QString>("message");
        QTest::newRow("no phone") << no_phone() << "Phone is not connected or in upgrade mode";
        QTest::newRow("hardware ID 2100 unsupported")
            << in_boot_loader(2100) << "Programmer does not support this phone hardware version";
    }
    // Check connection: the box for the failure, then all controls back and the focus on it.
    void failed_check() {
        QFETCH(SimConfig, config);
        QFETCH(QString, message);
        MainWindow w(settings_for(config));
        QVERIFY(sim);
        w.show();
        w.exit_button()->setFocus();
        w.on_check_connection();
        QVERIFY(wait_until_done(w));
        QCOMPARE(recorded_boxes().messages, QStringList{message});
        QVERIFY(all_enabled(w));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.check_button()));
        QCOMPARE(w.exit_code(), 8);
    }

    void failed_start_data() { failed_check_data(); }
    // Upgrade: a failed check is one box, nothing starts, the bar keeps its blank text.
    void failed_start() {
        QFETCH(SimConfig, config);
        QFETCH(QString, message);
        MainWindow w(settings_for(config));
        QVERIFY(sim);
        w.on_upgrade();
        QVERIFY(wait_until_done(w));
        QCOMPARE(recorded_boxes().messages, QStringList{message});
        QVERIFY(!w.upgrading());
        QVERIFY(!w.job()->active());  // nothing started
        QVERIFY(all_enabled(w));
        QCOMPARE(w.progress_bar()->text(), QString(" "));
    }

    // While a check runs everything is disabled, Exit too; while an Upgrade checks, Exit stays
    // usable. Seen from inside the box that each one ends with.
    void exit_button_during_check_and_upgrade() {
        static MainWindow* window = nullptr;
        static QStringList states;
        window_hooks().message = [](QWidget*, const QString& text) {
            recorded_boxes().messages << text;
            states << QString("ports %1 check %2 upgrade %3 about %4 exit %5")
                          .arg(window->port_list()->isEnabled())
                          .arg(window->check_button()->isEnabled())
                          .arg(window->upgrade_button()->isEnabled())
                          .arg(window->about_button()->isEnabled())
                          .arg(window->exit_button()->isEnabled());
        };
        states.clear();
        MainWindow w(settings_for(in_boot_loader(2100)));
        QVERIFY(sim);
        window = &w;
        w.on_check_connection();
        QVERIFY(wait_until_done(w));
        w.on_upgrade();
        QVERIFY(wait_until_done(w));
        window = nullptr;
        QCOMPARE(recorded_boxes().messages, QStringList({"Programmer does not support this phone hardware version",
                                                         "Programmer does not support this phone hardware version"}));
        QCOMPARE(states, QStringList({"ports 0 check 0 upgrade 0 about 0 exit 0",
                                      "ports 0 check 0 upgrade 0 about 0 exit 1"}));
        QVERIFY(all_enabled(w));
    }

    // An image whose version cannot be read: the box as the window opens, the layout's version
    // line stays, and an Upgrade reports it again but still programs.
    void versionless_image_interactive() {
        ToolSettings s = settings_for(in_boot_loader(8));
        QVERIFY(sim);
        s.image = &versionless_image;
        MainWindow w(s);
        QCOMPARE(w.version_label()->text(), QString("Phone will be upgraded to latest firmware"));
        QTRY_COMPARE(recorded_boxes().messages, QStringList{"Invalid firmware (or firmware version not found)"});
        recorded_boxes().messages.clear();
        w.on_upgrade();
        QTRY_COMPARE_WITH_TIMEOUT(recorded_boxes().messages, QStringList{"Invalid firmware (or firmware version not found)"},
                                  10000);
        QVERIFY(wait_until_upgrading(w));
        QVERIFY(w.busy());
    }

    // Unattended, that outcome ends the run with exit code 4 before the phone is touched.
    void versionless_image_unattended() {
        ToolSettings s = settings_for(in_boot_loader(8));
        QVERIFY(sim);
        s.image = &versionless_image;
        s.unattended = true;
        MainWindow w(s);
        QTimer::singleShot(20000, &w, [&w] { w.done(QDialog::Accepted); });  // never hang the suite
        w.show();
        w.exec();
        QCOMPARE(w.exit_code(), 4);
        QCOMPARE(recorded_boxes().messages, QStringList{});
        QCOMPARE(sim_bytes_received(*sim), 0L);
        QVERIFY(w.job() == nullptr || !w.job()->active());
    }

    // A whole upgrade from the window (waits out the real erase times: about a minute). A timer
    // on the window's thread ticks every 10 ms throughout: the longest gap between two ticks
    // shows how long the window could not repaint or answer input. A plain thread ticking beside
    // it measures how late the machine itself lets threads run, which the budget allows for.
    void whole_upgrade_shows_percentages_then_success() {
        MainWindow w(settings_for(in_boot_loader(8)));
        QVERIFY(sim);
        w.show();
        static QStringList captions;
        captions.clear();
        window_hooks().progress_shown = [](int position) {
            const QString caption = QString("%1%").arg(position / 10);
            if (captions.isEmpty() || captions.last() != caption) captions << caption;
        };
        ResponsivenessMeter meter;
        meter.start();
        w.on_upgrade();  // the check, the start and every step happen off this thread
        const bool started = wait_until_upgrading(w);
        const QString first_caption = w.progress_bar()->caption();
        const bool done = wait_until_done(w, 240000);
        meter.stop();
        window_hooks().progress_shown = nullptr;
        QVERIFY(started && done);
        QCOMPARE(first_caption, QString("0%"));
        QVERIFY(!w.upgrading());
        bool rising = true;
        for (int i = 1; i < captions.size(); ++i)
            rising = rising && captions[i].chopped(1).toInt() > captions[i - 1].chopped(1).toInt();
        QVERIFY2(!captions.isEmpty() && captions.first() == "0%", qPrintable(captions.join(' ')));
        QVERIFY2(rising, qPrintable(captions.join(' ')));
        QVERIFY2(captions.contains("100%"), qPrintable(captions.join(' ')));
        QVERIFY2(meter.responsive(), qPrintable(meter.report("window")));
        QCOMPARE(w.progress_bar()->text(), QString("Upgrade successful"));
        QCOMPARE(w.progress_bar()->caption(), QString("Upgrade successful"));
        QCOMPARE(w.progress_bar()->position(), 1000);
        QVERIFY(!w.log_note()->isVisibleTo(&w));
        QVERIFY(all_enabled(w));
        QCOMPARE(recorded_boxes().messages, QStringList{});
        QCOMPARE(w.exit_code(), 8);  // only an unattended run sets another
        QFile log("log.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().endsWith("Phone booted.\r\n-----[ Finished Programming ]-----\r\n"));
        QTRY_VERIFY_WITH_TIMEOUT(sim_booted(*sim), 2000);  // BOOT gets no reply: let the phone read it
        QVERIFY(!w.job()->active());
    }
};

std::unique_ptr<QObject> make_window_flows_test() { return std::make_unique<WindowFlowsTest>(); }

#include "test_window_flows.moc"
