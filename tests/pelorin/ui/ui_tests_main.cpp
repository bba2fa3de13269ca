// Runs one test class (named as the first argument) or all of them.
#include <QApplication>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "MainWindow.h"
#include "ui_test_support.h"

// Each factory builds a fresh test object; main calls them one at a time, in the order of its
// table.
std::unique_ptr<QObject> make_command_line_test();
std::unique_ptr<QObject> make_program_start_test();
std::unique_ptr<QObject> make_outcome_test();
std::unique_ptr<QObject> make_progress_bar_test();
std::unique_ptr<QObject> make_main_window_test();
std::unique_ptr<QObject> make_unattended_test();
std::unique_ptr<QObject> make_utilities_test();
std::unique_ptr<QObject> make_utilities_dialog_test();
std::unique_ptr<QObject> make_command_types_test();
std::unique_ptr<QObject> make_window_flows_test();

// One static instance shared by every test class; record_boxes() replaces it with an empty one.
RecordedBoxes& recorded_boxes() {
    static RecordedBoxes boxes;
    return boxes;
}

void record_boxes() {
    // Resetting here, and again before each suite in main, keeps boxes recorded by one suite out
    // of the next suite's expectations.
    recorded_boxes() = RecordedBoxes{};
    window_hooks().message = [](QWidget*, const QString& text) { recorded_boxes().messages << text; };
    // Answers with whatever the test stored in answer beforehand, false unless it set one.
    window_hooks().ask_yes_no = [](QWidget*, const QString& text) {
        recorded_boxes().questions << text;
        return recorded_boxes().answer;
    };
    window_hooks().open_url = [](const QUrl& url) {
        recorded_boxes().opened << url.toString();
        return recorded_boxes().open_result;
    };
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    struct Suite {
        const char* name;
        std::function<std::unique_ptr<QObject>()> make;
    };
    const std::vector<Suite> suites{
        {"CommandLineTest", make_command_line_test}, {"ProgramStartTest", make_program_start_test},
        {"OutcomeTest", make_outcome_test},
        {"ProgressBarTest", make_progress_bar_test}, {"MainWindowTest", make_main_window_test},
        {"UnattendedTest", make_unattended_test},     {"UtilitiesTest", make_utilities_test},
        {"UtilitiesDialogTest", make_utilities_dialog_test}, {"CommandTypesTest", make_command_types_test},
        {"WindowFlowsTest", make_window_flows_test},
    };
    // An argument starting with '-' is left for QTest, so "-v2" alone still runs every suite;
    // "WindowFlowsTest -v2" gives only = "WindowFlowsTest" and rest = {argv[0], "-v2"}.
    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    std::vector<char*> rest{argv[0]};
    for (int i = only ? 2 : 1; i < argc; ++i) rest.push_back(argv[i]);
    int failures = 0;
    for (const Suite& suite : suites) {
        // A name that matches no suite runs nothing, and main still returns 0.
        if (only && std::strcmp(only, suite.name) != 0) continue;
        record_boxes();
        auto test = suite.make();
        // The counts are summed, so later suites still run after one fails, and the total is
        // reduced to 0 or 1 on return.
        failures += QTest::qExec(test.get(), static_cast<int>(rest.size()), rest.data());
    }
    return failures == 0 ? 0 : 1;
}
