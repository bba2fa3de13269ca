// The command line (options, quotes, errors, help), the program's start without a window, and
// the outcome table of the main window.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "Outcome.h"
#include "TerminalReport.h"
#include "Upgrade.h"

// Drives parse_command_line, usage_text and join_arguments directly, with no process started. Each
// *_data slot supplies rows that QTest runs one by one through the slot of the same name.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a line with the settings expected after it. Rows that leave an option out
    // expect port 1, rate 115200, not unattended and an empty device, which a fresh ToolSettings
    // must already hold.
    void parses_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("unattended");
        QTest::addColumn<QString>("device");
        QTest::newRow("empty line keeps the defaults") << "" << 1 << 115200 << false << "";
        QTest::newRow("rate and port") << "-b 921600 -p 3" << 3 << 921600 << false << "";
        QTest::newRow("unattended") << "-a" << 1 << 115200 << true << "";
        QTest::newRow("argument glued to its letter") << "-p16 -b9600" << 16 << 9600 << false << "";
        // A letter option may be followed at once by another dash option with no blank, so "-a-p2"
        // sets both unattended and port 2.
        QTest::newRow("letter followed by another option") << "-a-p2" << 2 << 115200 << true << "";
        QTest::newRow("quoted argument") << "-p \"7\"" << 7 << 115200 << false << "";
        QTest::newRow("tabs, returns and line feeds separate")
            << "-a\t-p\r\n5\n-b\t38400" << 5 << 38400 << true << "";
        // Words that do not start with a dash and are not an option's argument are skipped rather
        // than refused, so this line only sets unattended.
        QTest::newRow("words that are no argument are ignored") << "upgrade now -a please" << 1 << 115200 << true << "";
        // Quotes turn the text into a plain word, so "-x" is skipped here instead of raising the
        // unknown-option error that refuses expects for an unquoted -x.
        QTest::newRow("a quoted dash is a word") << "\"-x\" -p 2" << 2 << 115200 << false << "";
        QTest::newRow("device with a blank in quotes")
            << "-d \"/dev/serial/by-id/usb cable\" -p 2" << 2 << 115200 << false << "/dev/serial/by-id/usb cable";
        QTest::newRow("last of a repeated option wins") << "-p 2 -p 4" << 4 << 115200 << false << "";
        // 999 characters is the longest word taken ("/" plus 998 x's). The matching refuses row
        // with one more character is the first length turned down.
        QTest::newRow("longest word of 999 characters") << "-d /" + QString(998, 'x') << 1 << 115200 << false
                                                     << "/" + QString(998, 'x');
        // Lower edge of both ranges; refuses checks port 0 just below it.
        QTest::newRow("lowest rate and port") << "-b 9600 -p 1" << 1 << 9600 << false << "";
    }
    void parses() {
        QFETCH(QString, line);
        QFETCH(int, port);
        QFETCH(int, rate);
        QFETCH(bool, unattended);
        QFETCH(QString, device);
        // A fresh ToolSettings per row, so the defaults come from its initialisers and not from an
        // earlier row.
        ToolSettings settings;
        std::string error;
        // The parser's error text becomes the failure message, so a failing row shows why it was
        // refused.
        QVERIFY2(parse_command_line(line.toStdString(), settings, error), error.c_str());
        QCOMPARE(settings.port, port);
        // Settings keep an index into programming_rates, not the rate itself. The table entry at
        // that index is compared, so a row fails if the index lands on another rate.
        QCOMPARE(programming_rates[static_cast<size_t>(settings.rate_index)], rate);
        QCOMPARE(settings.unattended, unattended);
        QCOMPARE(QString::fromStdString(settings.device), device);
    }

    // Every row must fail, and the error text must match byte for byte. The port range is probed
    // on both sides, with 0 and 17.
    void refuses_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("port 17") << "-p 17" << "COM port 17 is out of range (1 to 16)";
        QTest::newRow("port 0") << "-p 0" << "COM port 0 is out of range (1 to 16)";
        QTest::newRow("rate 1000") << "-b 1000"
                                   << "Baud rate 1000 is not supported (9600, 19200, 38400, 57600, 115200, 230400, "
                                      "460800 or 921600)";
        QTest::newRow("unknown option x") << "-x" << "Unknown option '-x' (options: -a, -b RATE, -p PORT, -d DEVICE, -u)";
        QTest::newRow("letters are case-sensitive")
            << "-A" << "Unknown option '-A' (options: -a, -b RATE, -p PORT, -d DEVICE, -u)";
        QTest::newRow("question mark is a letter but no option")
            << "-?" << "Unknown option '-?' (options: -a, -b RATE, -p PORT, -d DEVICE, -u)";
        // '#' is reported as an illegal character, while letters such as x, A and ?, which have no
        // option, get the longer unknown-option text. The error here comes from a word after the
        // valid -a.
        QTest::newRow("illegal option character") << "-a -#" << "Illegal option '#'";
        QTest::newRow("dash before a quote") << "-\"a\"" << "Illegal option '\"'";
        // A blank, a tab or the end of the line right after a dash gives "Missing option", not an
        // illegal-character error.
        QTest::newRow("dash followed by a blank") << "- a" << "Missing option after '-'";
        QTest::newRow("dash followed by a tab") << "-\ta" << "Missing option after '-'";
        QTest::newRow("dash ends the line") << "-a -" << "Missing option after '-'";
        QTest::newRow("rate missing") << "-b" << "Option -b needs a decimal baud rate";
        // A following word that starts with a dash is not taken as the rate, so -b fails here and
        // does not swallow -p.
        QTest::newRow("rate followed by an option") << "-b -p 3" << "Option -b needs a decimal baud rate";
        // Only plain decimal digits count: a 0x prefix is refused even though the value it spells
        // out is not examined.
        QTest::newRow("rate not decimal") << "-b 0x1C200" << "Option -b needs a decimal baud rate";
        // A leading sign is refused in the same way.
        QTest::newRow("port signed") << "-p +3" << "Option -p needs a decimal COM port number";
        QTest::newRow("port missing") << "-a -p" << "Option -p needs a decimal COM port number";
        QTest::newRow("device missing") << "-d" << "Option -d needs a serial device path";
        // An unclosed quote fails the whole line, even though the text after it would be a usable
        // device path.
        QTest::newRow("quote not closed") << "-d \"/dev/ttyS0" << "Closing quote missing on the command line";
        QTest::newRow("word of 1000 characters") << "-d /" + QString(999, 'x')
                                                 << "Command line word longer than 999 characters";
        // The first error ends the parse with false, whatever good options came before it.
        QTest::newRow("an error after good options still ends") << "-a -p 2 -b 1234"
                                                                << "Baud rate 1234 is not supported (9600, 19200, "
                                                                   "38400, 57600, 115200, 230400, 460800 or 921600)";
    }
    void refuses() {
        QFETCH(QString, line);
        QFETCH(QString, error);
        ToolSettings settings;
        std::string text;
        // Only the result and the error text are checked here, not what settings hold after a
        // failed parse.
        QVERIFY(!parse_command_line(line.toStdString(), settings, text));
        QCOMPARE(QString::fromStdString(text), error);
    }

    // Help ends the parse where it stands: options after it are not looked at, errors before it
    // still count, and a word that only starts like --help is no help.
    void help_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");  // empty: help asked for
        QTest::newRow("-h") << "-h" << "";
        QTest::newRow("--help") << "--help" << "";
        QTest::newRow("after good options") << "-a -p 2 --help" << "";
        QTest::newRow("bad port after help is not looked at") << "-h -p 99" << "";
        QTest::newRow("--help before a tab") << "--help\t-a" << "";
        QTest::newRow("bad port before help still ends") << "-p 17 -h" << "COM port 17 is out of range (1 to 16)";
        // Only the exact word --help is help. In --helpme, --HELP and ---help the second dash is
        // read as an option character and refused.
        QTest::newRow("--helpme") << "--helpme" << "Illegal option '-'";
        QTest::newRow("--HELP") << "--HELP" << "Illegal option '-'";
        QTest::newRow("---help") << "---help" << "Illegal option '-'";
        // "no help" is a marker, not an error text: the quoted word parses without error and
        // leaves help false.
        QTest::newRow("quoted --help is a word") << "\"--help\"" << "no help";
    }
    void help() {
        QFETCH(QString, line);
        QFETCH(QString, error);
        ToolSettings settings;
        std::string text;
        const bool parsed = parse_command_line(line.toStdString(), settings, text);
        // The error column decides which of three outcomes is expected. Empty means help is set,
        // "no help" means success without help, and anything else is the exact error text.
        if (error.isEmpty()) {
            QVERIFY2(parsed, text.c_str());
            QVERIFY(settings.help);
        } else if (error == "no help") {
            QVERIFY2(parsed, text.c_str());
            QVERIFY(!settings.help);
        } else {
            QVERIFY(!parsed);
            QCOMPARE(QString::fromStdString(text), error);
        }
    }

    // Every option the parser takes has its line, every programming rate is offered, and the text
    // fits a terminal.
    void usage_lists_every_option() {
        const QString usage = QString::fromStdString(usage_text());
        QVERIFY(usage.startsWith("Usage: Pelorin [-a] [-b RATE] [-p PORT] [-d DEVICE] [-u]\n"));
        // Every option the parser accepts, plus both help spellings, must start its own indented
        // line.
        for (const char* option : {"\n  -a ", "\n  -b RATE ", "\n  -p PORT ", "\n  -d DEVICE ", "\n  -u ",
                                   "\n  -h, --help "})
            QVERIFY2(usage.contains(option), option);
        QVERIFY(usage.contains("programming rate (default 115200):\n"
                               "              9600, 19200, 38400, 57600, 115200, 230400, 460800 or 921600\n"));
        // Splitting on '\n' also yields an empty piece after the final newline, which passes
        // trivially.
        for (const QString& line : usage.split('\n')) QVERIFY2(line.size() <= 80, qPrintable(line));  // a terminal's width
    }

    // join_arguments rebuilds one line for the parser from argv. A word with a blank inside is
    // wrapped in quotes, while a word that already holds quotes is passed through unchanged rather
    // than quoted again.
    void joins_arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList{"-a", "-p", "3"} << "-a -p 3";
        QTest::newRow("blank kept inside one word") << QStringList{"-d", "/dev/my port"} << "-d \"/dev/my port\"";
        QTest::newRow("quotes passed through") << QStringList{"-d", "\"a b\""} << "-d \"a b\"";
        // With only the program name in argv, the joined line is empty.
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void joins_arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        // argv[0] is the program name, and no expected line contains it, so join_arguments must
        // skip it.
        std::vector<std::string> texts{"Pelorin"};
        for (const QString& a : arguments) texts.push_back(a.toStdString());
        // The pointers borrow the strings held by texts, so texts is filled completely first. A
        // later push_back could reallocate and leave them dangling.
        std::vector<const char*> argv;
        for (const std::string& t : texts) argv.push_back(t.c_str());
        QCOMPARE(QString::fromStdString(join_arguments(static_cast<int>(argv.size()), argv.data())), line);
    }
};

// The program itself, started the way a user starts it: help and command-line errors end it
// before any window, and without a display it says so instead of aborting.
class ProgramStartTest : public QObject {
    Q_OBJECT

    struct Run {
        // Stays -1 when the process runs past the time limit or does not exit normally.
        int exit_code = -1;
        QString out, err;
        bool wrote_log = false;  // log.txt appears only when the window opened
    };

    // Starts the built binary with the given arguments in a fresh temporary directory, so a
    // log.txt found there can only come from this run.
    static Run run(const QStringList& arguments, bool display) {
        QTemporaryDir dir;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables are cleared first so that the test runner's own environment cannot decide
        // whether a display is present. Without a display, DISPLAY is removed as well.
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        if (display)
            env.insert("QT_QPA_PLATFORM", "offscreen");  // stands in for a display: the window may open
        else
            env.remove("DISPLAY");
        process.setProcessEnvironment(env);
        // The working directory is where log.txt is looked for below.
        process.setWorkingDirectory(dir.path());
        process.start(PELORIN_BINARY, arguments);
        Run r;
        // Limit of 20 seconds. On timeout the process is killed and waited for, and r is returned
        // with exit code -1, empty output and no log.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return r;
        }
        // An abnormal exit, such as a crash, is turned into -1 instead of whatever exitCode
        // reports.
        r.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(process.readAllStandardError());
        // Checked before dir goes out of scope, because QTemporaryDir deletes its directory on
        // destruction by default.
        r.wrote_log = QFile::exists(dir.filePath("log.txt"));
        return r;
    }

private slots:
    // Help must end with 0, print exactly usage_text to stdout, nothing to stderr, and no log,
    // with or without a display. It is handled before the display is looked for.
    void help_is_printed_and_ends_well_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::newRow("-h") << QStringList{"-h"} << true;
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("--help without a display") << QStringList{"--help"} << false;
        QTest::newRow("help with other options") << QStringList{"-a", "-p", "3", "-h"} << false;
    }
    void help_is_printed_and_ends_well() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        const Run r = run(arguments, display);
        QCOMPARE(r.exit_code, 0);
        QCOMPARE(r.out, QString::fromStdString(usage_text()));
        QCOMPARE(r.err, QString());
        QVERIFY(!r.wrote_log);
    }

    // A bad port ends with 8 and the parser's message plus a newline on stderr. --port shows that
    // only --help is accepted as a long option.
    void command_line_error_ends_with_8() {
        const Run r = run({"-p", "17"}, true);
        QCOMPARE(r.exit_code, 8);
        QCOMPARE(r.err, QString("COM port 17 is out of range (1 to 16)\n"));
        QCOMPARE(r.out, QString());
        QVERIFY(!r.wrote_log);
        const Run dashes = run({"--port", "3"}, true);
        QCOMPARE(dashes.exit_code, 8);
        QCOMPARE(dashes.err, QString("Illegal option '-'\n"));
    }

    // Without a display, each start that would open a window, the Utilities console included, ends
    // with 8 and the same fixed message.
    void no_display_is_told_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the window") << QStringList{};
        QTest::newRow("the window on COM3") << QStringList{"-p", "3"};
        QTest::newRow("the Utilities console") << QStringList{"-u", "-p", "1"};
    }
    void no_display_is_told() {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments, false);
        QCOMPARE(r.exit_code, 8);
        QCOMPARE(r.err, QString("Pelorin: no display found (DISPLAY and WAYLAND_DISPLAY are not set): the window\n"
                                "cannot open. Without a display, upgrade unattended with -a (Pelorin -a -p PORT)\n"
                                "or flash from the console with pelorin-flash.\n"));
        QCOMPARE(r.out, QString());
        QVERIFY(!r.wrote_log);
    }
};

// Checks how connection results become outcome types (job_code_for) and the message shown for each
// type (outcome_message).
class OutcomeTest : public QObject {
    Q_OBJECT
private slots:
    // The mapping is not the identity. For example 4 maps to 3, 5 to 6 and 6 to 5, while busy (1),
    // no image (8) and an unknown 42 all fall to 8.
    void maps_result_codes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::newRow("0 success") << 0 << 0;
        QTest::newRow("1 busy") << 1 << 8;
        QTest::newRow("2 port cannot open") << 2 << 1;
        QTest::newRow("3 rate cannot be set") << 3 << 2;
        QTest::newRow("4 no phone") << 4 << 3;
        QTest::newRow("5 no ID") << 5 << 6;
        QTest::newRow("6 unsupported ID") << 6 << 5;
        QTest::newRow("7 IMEI refused") << 7 << 9;
        QTest::newRow("8 no image") << 8 << 8;
        QTest::newRow("unknown code") << 42 << 8;
    }
    void maps_result_codes() {
        QFETCH(int, code);
        QFETCH(int, type);
        // An int outside the listed results, 42, is cast to ConnResult to reach the fallback.
        QCOMPARE(static_cast<int>(job_code_for(static_cast<ConnResult>(code))), type);
    }

    // Types 7 and 8 and an unknown 12 share the text "Programming failed", and type 0 has no text.
    void messages_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 none") << 0 << "";
        QTest::newRow("1 port") << 1 << "Could not open COM port. Check that no other application is using the port.";
        QTest::newRow("2 rate") << 2 << "The COM port does not support the requested baud rate";
        QTest::newRow("3 no phone") << 3 << "Phone is not connected or in upgrade mode";
        QTest::newRow("4 firmware") << 4 << "Invalid firmware (or firmware version not found)";
        QTest::newRow("5 hardware") << 5 << "Programmer does not support this phone hardware version";
        QTest::newRow("6 no ID") << 6 << "Could not get phone ID";
        QTest::newRow("7 programming") << 7 << "Programming failed";
        QTest::newRow("8 other") << 8 << "Programming failed";
        QTest::newRow("9 IMEI") << 9
                                << "This programmer only programs Handset devices. Your IMEI indicates that the "
                                   "device is not one of these.";
        QTest::newRow("unknown type") << 12 << "Programming failed";
    }
    void messages() {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(outcome_message(type)), text);
    }

    void terminal_report() {
        // The line starts with a carriage return so that each update overwrites the last. The
        // first argument is on a 0 to 1000 scale, and 999 shows as 99%, so the percentage is
        // rounded down.
        QCOMPARE(QString::fromStdString(terminal_progress_line(0, 1, 34)), "\rUpgrading:   0%  sector 1 of 34   ");
        QCOMPARE(QString::fromStdString(terminal_progress_line(999, 34, 34)), "\rUpgrading:  99%  sector 34 of 34   ");
        // With true the outcome text starts with a newline; with false it does not.
        QCOMPARE(QString::fromStdString(terminal_outcome_text(0, true)), "\nUpgrade successful\n");
        QCOMPARE(QString::fromStdString(terminal_outcome_text(3, false)), "Phone is not connected or in upgrade mode\n");
    }
};

// Each factory returns a new test object owned by the caller through unique_ptr.
std::unique_ptr<QObject> make_command_line_test() { return std::make_unique<CommandLineTest>(); }
std::unique_ptr<QObject> make_program_start_test() { return std::make_unique<ProgramStartTest>(); }
std::unique_ptr<QObject> make_outcome_test() { return std::make_unique<OutcomeTest>(); }

#include "test_command_line.moc"
