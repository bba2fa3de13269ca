// Pelorin's main window: port choice, Check connection, Upgrade with its progress bar, About,
// Exit, the note line, and the outcome of every check or upgrade as one message box (or,
// unattended, the exit code). Checks and upgrades run as an upgrade job on a worker thread;
// what they find comes back to the window's thread as queued calls, so the window keeps
// repainting and answering input throughout.
#pragma once

#include <QDialog>
#include <QFont>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "CommandLine.h"
#include "FirmwareImage.h"
#include "Upgrade.h"

class QComboBox;
class QLabel;
class QPushButton;
class QUrl;
class TextProgressBar;

constexpr const char* MAIN_TITLE = "Zenthar Phone Upgrade Tool";
constexpr const char* NOTE_TEXT = "NOTE: Only Handset devices can be upgraded with this Upgrade Tool";
constexpr const char* ABOUT_MENU_TEXT = "&About Upgrade Tool...";
constexpr const char* MAKER_ADDRESS = "https://www.zenthar.example/";
constexpr const char* HELP_PAGE = "../../help/help.html";  // relative to the program's directory
constexpr int PROGRESS_MAX = 1000;

// What the window shows or asks through boxes, and how it opens pages; tests replace these.
struct WindowHooks {
    void (*message)(QWidget* parent, const QString& text);
    bool (*ask_yes_no)(QWidget* parent, const QString& text);
    bool (*open_url)(const QUrl& url);
    // Every position the progress bar takes during an upgrade (none by default).
    void (*progress_shown)(int position) = nullptr;
};
WindowHooks& window_hooks();

// The serial device behind a port number of the list: the one named with -d for the chosen
// port, else "/dev/ttyS<n-1>".
std::string device_of_port(const ToolSettings& settings, int port);
// Bar colour of a failed upgrade.
QColor failure_bar_colour();

// The About box (not yet shown).
QDialog* make_about_box(QWidget* parent);
// The version line for an image: "Phone will be upgraded to version <CP code version>";
// empty when the version cannot be read.
QString version_line_for(const FirmwareImage* image);

class MainWindow : public QDialog {
public:
    explicit MainWindow(const ToolSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Button handlers (public so that tests drive them). Upgrade and Check connection return at
    // once; the work goes on on the worker thread until busy() turns false.
    void on_upgrade();
    void on_check_connection();
    void on_about();
    void on_help();
    void show_outcome(int type);

    int exit_code() const { return exit_code_; }
    bool upgrading() const { return upgrading_; }
    // A check or an upgrade is under way on the worker thread.
    bool busy() const { return busy_; }
    // The job of the last check or upgrade; look at it only while busy() is false.
    const UpgradeJob* job() const { return job_.get(); }
    // Progress and outcome on standard error (unattended runs on a terminal without a display).
    void set_terminal_report(bool on) { terminal_report_ = on; }

    QComboBox* port_list() const { return port_list_; }
    QPushButton* check_button() const { return check_; }
    QPushButton* upgrade_button() const { return upgrade_; }
    QPushButton* about_button() const { return about_; }
    QPushButton* utilities_button() const { return utilities_; }
    QPushButton* help_button() const { return help_; }
    QPushButton* prevent_button() const { return prevent_; }
    QPushButton* exit_button() const { return exit_; }
    TextProgressBar* progress_bar() const { return progress_; }
    QLabel* version_label() const { return version_; }
    // Names the log file after a failed upgrade; hidden otherwise.
    QLabel* log_note() const { return log_note_; }
    QRect note_rect() const;

    void reject() override;  // Exit, Escape and the window's close button

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void set_controls_enabled(bool enabled, bool with_exit);
    bool update_version_line();
    void report_progress(int position, int sector, int sector_count);
    void finish(int exit_code);
    // The hooks every job of the window has: the log file and the progress bar.
    JobHooks job_hooks();
    // Runs work on the worker thread with a fresh job on the chosen port; the job's events come
    // back to the window's thread through post.
    void start_work(int port, JobHooks hooks, std::function<void(UpgradeJob&)> work);
    // Queues a call to the window's thread; dropped once the window has ended the run.
    void post(std::function<void()> call);
    void stop_work();
    void work_done();
    void outcome_of_job(const JobOutcome& outcome);
    void upgrade_ended(const JobOutcome& outcome);

    ToolSettings settings_;
    bool upgrading_ = false;
    bool auto_start_ = false;
    bool unattended_ = false;
    bool terminal_report_ = false;
    bool progress_shown_ = false;  // a progress line is on the terminal
    std::string last_progress_line_;
    bool finished_ = false;  // an unattended outcome has closed the window
    int exit_code_ = EXIT_DEFAULT;
    const FirmwareImage* image_ = nullptr;
    QFont note_font_;
    int note_height_ = 0;
    std::string device_;  // device of the job under way
    std::unique_ptr<UpgradeJob> job_;
    std::thread worker_;
    bool busy_ = false;
    std::atomic<bool> cancel_{false};  // the window has ended the run: the job is stopped, its events dropped

    QComboBox* port_list_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* upgrade_ = nullptr;
    QPushButton* about_ = nullptr;
    QPushButton* utilities_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* prevent_ = nullptr;
    QPushButton* exit_ = nullptr;
    TextProgressBar* progress_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* log_note_ = nullptr;
};
