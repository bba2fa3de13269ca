// Whole unattended runs of the program against the simulated handset: the exit code is the
// outcome type, no box is shown, and log.txt holds the story. The runs have no display and no
// platform chosen: the program must pick the off-screen one by itself.
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

#include "SerialPort.h"
#include "ui_test_support.h"

namespace {

// The result of one child run. finished is false on a timeout, and exit_code is -1 unless the
// process exited normally. log is log.txt from the working directory, or empty if there is none,
// and err is the whole standard error.
struct RunResult {
    bool finished = false;
    int exit_code = -1;
    QByteArray log;
    QByteArray err;
};

// Starts the program with the given arguments in the given directory, so its log.txt lands there.
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed from an otherwise inherited
// environment.
RunResult run_pelorin(const QStringList& arguments, const QString& directory, int timeout_ms) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(directory);
    process.start(PELORIN_BINARY, arguments);
    RunResult r;
    r.finished = process.waitForFinished(timeout_ms);
    // A child that timed out is killed and reaped; a killed process has no normal exit, so
    // exit_code stays -1.
    if (!r.finished) process.kill(), process.waitForFinished();
    r.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard error is read only once the process is gone, so it holds everything that was
    // written.
    r.err = process.readAllStandardError();
    QFile log(directory + "/log.txt");
    if (log.open(QIODevice::ReadOnly)) r.log = log.readAll();
    return r;
}

// Builds a simulator fault from kind, code and occurrence; its other fields keep their defaults.
SimFault fault_on(SimFaultKind kind, int code, int occurrence) {
    SimFault f;
    f.kind = kind;
    f.code = code;
    f.occurrence = occurrence;
    return f;
}

}  // namespace

// Lets SimConfig travel through addColumn and QFETCH as a data-driven column.
Q_DECLARE_METATYPE(SimConfig)

class UnattendedTest : public QObject {
    Q_OBJECT
private slots:
    // There is one row per outcome: a line where nothing answers gives 3, an unknown hardware ID
    // gives 5, a refused IMEI gives 9, a wrong checksum while programming gives 7, and a full
    // programming gives 0.
    void exit_codes_data() {
        QTest::addColumn<SimConfig>("config");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QByteArray>("log_has");
        // Rows copied from boot start with the handset in its boot loader. The others start from
        // the default configuration, so the program has to find the phone through the AT commands
        // first.
        SimConfig boot;
        boot.start_in_boot = true;

        SimConfig silent;  // nothing on the line answers
        silent.at_rate = 50;
        QTest::newRow("no phone gives 3") << silent << 3 << QByteArray("*** Couldn't find baud rate ***\r\n");

        SimConfig unknown_hw = boot;
        unknown_hw.hardware_id = 11;
        QTest::newRow("unsupported hardware ID gives 5")
            << unknown_hw << 5 << QByteArray("*** Programmer does not support device hardware version (ID 11) ***\r\n");

        SimConfig other_type;  // in its firmware, 5th and 6th IMEI digits not "14"
        other_type.imei = "300024001234567";
        QTest::newRow("refused IMEI gives 9")
            << other_type << 9 << QByteArray("IMEI=300024001234567\r\nUpgrade not permitted for this phone type\r\n");

        SimConfig bad_write = boot;
        bad_write.faults.push_back(fault_on(SimFaultKind::WrongChecksum, 0x8F, 2));
        QTest::newRow("programming fails gives 7") << bad_write << 7 << QByteArray("\r\n*** Invalid checksum ***\r\n");

        SimConfig good;  // found through the AT commands, then programmed completely
        good.erase_ms = 50;
        QTest::newRow("success gives 0") << good << 0
                                         << QByteArray("Phone booted.\r\n-----[ Finished Programming ]-----\r\n");
    }
    void exit_codes() {
        QFETCH(SimConfig, config);
        QFETCH(int, exit_code);
        QFETCH(QByteArray, log_has);
        std::string error;
        auto sim = sim_start(config, error);
        QVERIFY2(sim, error.c_str());
        ScratchDir dir;
        // Runs unattended on port 2 with -d naming the simulator's device, and allows 120 s for a
        // whole programming run.
        const RunResult r =
            run_pelorin({"-a", "-p", "2", "-d", QString::fromStdString(sim_device(*sim))}, dir.dir.path(), 120000);
        // The simulator is stopped before any check, because a failing QVERIFY returns from the
        // test at once and would otherwise leave it running.
        sim_stop(*sim);
        QVERIFY(r.finished);
        QCOMPARE(r.exit_code, exit_code);
        // On failure the message shows the last 400 bytes of the log.
        QVERIFY2(r.log.contains(log_has), r.log.right(400).constData());
        QVERIFY2(r.err.isEmpty(), r.err.constData());  // standard error is no terminal here
        // Only a successful run must leave the simulated phone booted.
        if (exit_code == 0) QVERIFY(sim_booted(*sim));
    }

    // A port that will not open: exit code 1, the window's log line, and on standard error (no
    // terminal here) one line naming the device and the system's reason.
    void port_failure_named_on_standard_error_data() {
        // With missing set, the device is a path in the scratch directory that was never created.
        // Otherwise the real simulator device is first held open by another port.
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such device") << true << "No such file or directory";
        QTest::newRow("in use") << false << "in use by another program";
    }
    void port_failure_named_on_standard_error() {
        QFETCH(bool, missing);
        QFETCH(QString, reason);
        SimConfig config;
        config.start_in_boot = true;
        std::string error;
        auto sim = sim_start(config, error);
        QVERIFY2(sim, error.c_str());
        ScratchDir dir;
        const std::string device = missing ? dir.file("no-such-tty").toStdString() : sim_device(*sim);
        SerialPort holder(sim_device(*sim));  // another program holding the line
        // The holder is opened only for the in-use row, and it stays open for the whole run.
        if (!missing) QVERIFY(holder.open(115200));
        const RunResult r = run_pelorin({"-a", "-d", QString::fromStdString(device)}, dir.dir.path(), 30000);
        holder.close();
        sim_stop(*sim);
        QVERIFY(r.finished);
        QCOMPARE(r.exit_code, 1);
        // Standard error is decoded from the local 8-bit encoding and must be exactly one line:
        // the device, a colon and the reason.
        QCOMPARE(QString::fromLocal8Bit(r.err), QString::fromStdString(device) + ": " + reason + "\n");
        QCOMPARE(r.log, QByteArray("*** Can't open COM port ***\r\n"));
    }

    void command_line_errors_end_with_8_data() {
        // Each row is a command-line mistake to be reported on standard error: a port beyond 16, a
        // dash with nothing after it, and a character that is no option.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("port 17") << QStringList{"-a", "-p", "17"} << QByteArray("COM port 17 is out of range (1 to 16)\n");
        QTest::newRow("dash alone") << QStringList{"-a", "-"} << QByteArray("Missing option after '-'\n");
        QTest::newRow("illegal character") << QStringList{"-a", "-%"} << QByteArray("Illegal option '%'\n");
    }
    void command_line_errors_end_with_8() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        ScratchDir dir;
        // log.txt gets known contents before the run, so finding them unchanged afterwards shows
        // that no new log was started.
        QFile log(dir.file("log.txt"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("kept");
        log.close();
        const RunResult r = run_pelorin(arguments, dir.dir.path(), 20000);
        QVERIFY(r.finished);
        QCOMPARE(r.exit_code, 8);
        QCOMPARE(r.err, error);
        QCOMPARE(r.log, QByteArray("kept"));  // no window was opened
    }
};

// Hands the test object to its caller as an owned QObject.
std::unique_ptr<QObject> make_unattended_test() { return std::make_unique<UnattendedTest>(); }

#include "test_unattended.moc"
