// The Utilities dialog: command type, description, four number fields, data pattern, Send,
// and the response box with Clear and Copy. Opened with -u on a port where the phone has been
// brought into its boot loader; the port stays open while the dialog is shown. Each Send runs as a
// service session on a worker thread, so the dialog keeps repainting; meanwhile Send reads "Stop"
// and ends the command at its next exchange, as closing the dialog does.
#pragma once

#include <QDialog>
#include <QValidator>
#include <atomic>
#include <memory>
#include <thread>

#include "BootLink.h"
#include "SerialPort.h"

#include "CommandLine.h"
#include "Service.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLabel;

// Entry modes of the number fields: size decimal, the addresses and the fill value hexadecimal.
constexpr int SIZE_ENTRY_MODE = 0;
constexpr int BUFF_ENTRY_MODE = 2;
constexpr int FLASH_ENTRY_MODE = 2;
constexpr int MISC_ENTRY_MODE = 2;

// Lets only the characters of an entry mode into a field (typed or pasted).
class EntryValidator : public QValidator {
public:
    EntryValidator(int mode, QObject* parent) : QValidator(parent), mode_(mode) {}
    State validate(QString& input, int& pos) const override;

private:
    int mode_;
};

class UtilitiesDialog : public QDialog {
public:
    // link: the boot link the commands go over (its port open); none gives the null port.
    // port_name: the port and device talked to ("COM3 (/dev/ttyUSB0)"), shown in the title.
    explicit UtilitiesDialog(BootLink* link = nullptr, const QString& port_name = {}, QWidget* parent = nullptr);
    ~UtilitiesDialog() override;

    void select_type(int index);
    // Send, or Stop while a command runs.
    void on_send();
    void on_stop();
    // A command runs on the worker thread.
    bool busy() const { return busy_; }
    void done(int result) override;  // Done, Escape and the close button: a running command stops first
    void on_clear();
    void on_copy();

    QComboBox* type_list() const { return type_; }
    QPlainTextEdit* description() const { return description_; }
    QLineEdit* size_field() const { return size_; }
    QLineEdit* buff_field() const { return buff_; }
    QLineEdit* flash_field() const { return flash_; }
    QLineEdit* misc_field() const { return misc_; }
    QComboBox* data_list() const { return data_; }
    QPlainTextEdit* response() const { return response_; }
    QPushButton* send_button() const { return send_; }

private:
    void append_response(const std::string& text);
    void fit_description_height();
    void command_done(const UtilOutput& out);
    void set_command_enabled(bool enabled);
    void stop_worker();

    SerialPort null_port_;
    BootLink null_link_{null_port_};
    BootLink* link_ = nullptr;
    std::unique_ptr<ServiceSession> session_;  // the command under way
    std::thread worker_;
    bool busy_ = false;
    QWidget* command_group_ = nullptr;

    QComboBox* type_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* size_ = nullptr;
    QLineEdit* buff_ = nullptr;
    QLineEdit* flash_ = nullptr;
    QLineEdit* misc_ = nullptr;
    QComboBox* data_ = nullptr;
    QPlainTextEdit* response_ = nullptr;
    QPushButton* send_ = nullptr;
};

// Brings the phone on the chosen port into its boot loader, opens the port and shows the
// dialog until Done; the title names the port and its device. Returns 0, or the outcome type when the phone could not be reached.
int run_utilities(const ToolSettings& settings);
