// Pelorin's main window: port choice, Check connection, Upgrade with its progress bar, About,
// Exit, the note line, idle processing that advances the upgrade one step at a time, and the
// outcome of every check or upgrade as one message box (or, unattended, the exit code).
#pragma once

#include <QDialog>
#include <QFont>
#include <QTimer>
#include <string>

#include "CommandLine.h"
#include "FirmwareImage.h"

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
};
WindowHooks& window_hooks();

// The About box (not yet shown).
QDialog* make_about_box(QWidget* parent);
// The version line for an image: "Phone will be upgraded to version <CP code version>";
// empty when the version cannot be read.
QString version_line_for(const FirmwareImage* image);

class MainWindow : public QDialog {
public:
    explicit MainWindow(const ToolSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Button handlers and the idle step (public so that tests drive them).
    void on_upgrade();
    void on_check_connection();
    void on_about();
    void on_help();
    // One idle cycle; true when more idle work is wanted at once.
    bool on_idle();
    void show_outcome(int type);

    int exit_code() const { return exit_code_; }
    bool upgrading() const { return upgrading_; }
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
    QRect note_rect() const;

    void reject() override;  // Exit, Escape and the window's close button

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void set_controls_enabled(bool enabled, bool with_exit);
    bool update_version_line();
    void idle_tick();
    void report_progress(int position);
    void finish(int exit_code);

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
    QTimer idle_timer_;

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
};
