// The Utilities dialog: command fields, Send, the response box, and the run from the command line.
#include "UtilitiesDialog.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "MainWindow.h"
#include "Outcome.h"
#include "ToolLog.h"
#include "Upgrade.h"
#include "Service.h"

// Each character must be ASCII and accepted by entry_accepts for the field's mode. A character
// that fails makes the whole input Invalid, so the keystroke is refused. Empty input is
// Acceptable.
QValidator::State EntryValidator::validate(QString& input, int&) const {
    for (QChar c : input)
        if (c.unicode() > 0x7F || !entry_accepts(mode_, static_cast<char>(c.unicode()))) return Invalid;
    return Acceptable;
}

namespace {

constexpr int DESCRIPTION_WIDTH = 420;

QLineEdit* number_field(int mode, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    // The validator is parented to the field, so it is deleted along with the field.
    field->setValidator(new EntryValidator(mode, field));
    return field;
}

uint32_t field_number(const QLineEdit* field, int mode) {
    return read_number(mode, field->text().toStdString());
}

}  // namespace

UtilitiesDialog::UtilitiesDialog(BootLink* link, const QString& port_name, QWidget* parent)
    : QDialog(parent), link_(link != nullptr ? link : &null_link_) {
    setWindowTitle(port_name.isEmpty() ? QStringLiteral("Utilities") : QStringLiteral("Utilities - ") + port_name);

    auto* command = new QGroupBox(QStringLiteral("Command"), this);
    command_group_ = command;
    type_ = new QComboBox(command);
    // The list order follows util_command_types, so a combo index is the type index that
    // select_type and the session's run receive.
    for (const UtilCommandType& row : util_command_types)
        type_->addItem(QString::fromLatin1(row.list_text.data(), static_cast<int>(row.list_text.size())));
    description_ = new QPlainTextEdit(command);
    description_->setReadOnly(true);
    description_->setMinimumWidth(DESCRIPTION_WIDTH);
    size_ = number_field(SIZE_ENTRY_MODE, command);
    buff_ = number_field(BUFF_ENTRY_MODE, command);
    flash_ = number_field(FLASH_ENTRY_MODE, command);
    misc_ = number_field(MISC_ENTRY_MODE, command);
    data_ = new QComboBox(command);
    for (const DataPattern& p : data_patterns)
        data_->addItem(QString::fromLatin1(p.list_text.data(), static_cast<int>(p.list_text.size())));
    data_->setCurrentIndex(-1);  // no pattern: zeros
    send_ = new QPushButton(QStringLiteral("Send"), command);

    auto* grid = new QGridLayout(command);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("type"), command), row, 0);
    grid->addWidget(type_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("description"), command), row, 0, Qt::AlignTop);
    grid->addWidget(description_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("size field"), command), row, 0);
    grid->addWidget(size_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("buff_addr field"), command), row, 0);
    grid->addWidget(buff_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("flash_addr field"), command), row, 0);
    grid->addWidget(flash_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("misc field"), command), row, 0);
    grid->addWidget(misc_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("data"), command), row, 0);
    grid->addWidget(data_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Empty fields will be assumed 0"), command), row, 0, 1, 2);
    // The label spans columns 0 and 1, and Send sits on the same row in column 2.
    grid->addWidget(send_, row++, 2);

    auto* response_group = new QGroupBox(QStringLiteral("Response"), this);
    response_ = new QPlainTextEdit(response_group);
    response_->setReadOnly(true);
    response_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    response_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    response_->setMinimumSize(460, 220);
    auto* clear = new QPushButton(QStringLiteral("Clear"), response_group);
    auto* copy = new QPushButton(QStringLiteral("Copy"), response_group);
    auto* response_buttons = new QHBoxLayout;
    response_buttons->addWidget(clear);
    response_buttons->addWidget(copy);
    response_buttons->addStretch(1);
    auto* response_layout = new QVBoxLayout(response_group);
    response_layout->addWidget(response_);
    response_layout->addLayout(response_buttons);

    auto* done = new QPushButton(QStringLiteral("Done"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(command);
    layout->addWidget(response_group, 1);
    layout->addLayout(bottom);

    connect(type_, &QComboBox::currentIndexChanged, this, [this](int index) { select_type(index); });
    connect(send_, &QPushButton::clicked, this, [this] { on_send(); });
    connect(clear, &QPushButton::clicked, this, [this] { on_clear(); });
    connect(copy, &QPushButton::clicked, this, [this] { on_copy(); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    // Adding the first item already made index 0 current before the signal was connected. That
    // makes this call emit nothing, so select_type(0) is called directly.
    type_->setCurrentIndex(0);
    select_type(0);
    fit_description_height();
}

// Tall enough for the longest description at the box's narrowest, so none needs scrolling.
void UtilitiesDialog::fit_description_height() {
    // This off-screen document copies the box's font, margin and text width, so each measured
    // height matches what the box would show.
    QTextDocument doc;
    doc.setDefaultFont(description_->font());
    doc.setDocumentMargin(description_->document()->documentMargin());
    doc.setTextWidth(DESCRIPTION_WIDTH - 2 * description_->frameWidth());
    qreal tallest = 0;
    for (const UtilCommandType& row : util_command_types) {
        doc.setPlainText(QString::fromLatin1(row.description.data(), static_cast<int>(row.description.size())));
        tallest = std::max(tallest, doc.size().height());
    }
    // For example, a tallest height of 83.4 with a 1-pixel frame gives 84 + 2 + 2 = 88 pixels.
    description_->setFixedHeight(static_cast<int>(std::ceil(tallest)) + 2 * description_->frameWidth() + 2);
}

void UtilitiesDialog::select_type(int index) {
    const UtilCommandType& type = util_command_type(index);
    description_->setPlainText(QString::fromLatin1(type.description.data(), static_cast<int>(type.description.size())));
    // Each field is enabled when its bit is set in type.fields. on_send still reads all four
    // number fields whether enabled or not.
    size_->setEnabled((type.fields & FIELD_SIZE) != 0);
    buff_->setEnabled((type.fields & FIELD_BUFF) != 0);
    flash_->setEnabled((type.fields & FIELD_FLASH) != 0);
    misc_->setEnabled((type.fields & FIELD_MISC) != 0);
    data_->setEnabled((type.fields & FIELD_DATA) != 0);
}

UtilitiesDialog::~UtilitiesDialog() { stop_worker(); }

void UtilitiesDialog::on_send() {
    // While a command runs, Send is labelled Stop, so a click here asks the running session to
    // stop.
    if (busy_) {
        on_stop();
        return;
    }
    // The fields are read on the window's thread before the worker starts. The worker gets copies
    // of them, so later edits cannot reach the running command.
    UtilFields fields;
    fields.size = field_number(size_, SIZE_ENTRY_MODE);
    fields.buff_addr = field_number(buff_, BUFF_ENTRY_MODE);
    fields.flash_addr = field_number(flash_, FLASH_ENTRY_MODE);
    fields.misc = field_number(misc_, MISC_ENTRY_MODE);
    fields.pattern = data_->currentIndex();
    const int type = type_->currentIndex();
    if (worker_.joinable()) worker_.join();  // the last one has handed over its text already
    session_ = std::make_unique<ServiceSession>(*link_);  // a stop ends only this command
    busy_ = true;
    set_command_enabled(false);
    // The busy cursor is restored exactly once, either in command_done or in stop_worker, and
    // busy_ tracks whether it is still set.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The worker gets the bare session pointer. session_ is only replaced after the previous
    // worker has been joined, and the destructor joins through stop_worker before the members are
    // destroyed.
    worker_ = std::thread([this, type, fields, session = session_.get()] {
        const UtilOutput out = session->run(type, fields);
        // The result goes back as a queued call with the dialog as context, so command_done runs
        // on the window's thread. Qt drops the call if the dialog is gone by then.
        QMetaObject::invokeMethod(this, [this, out] { command_done(out); }, Qt::QueuedConnection);
    });
}

void UtilitiesDialog::on_stop() {
    if (session_) session_->request_stop();
}

void UtilitiesDialog::command_done(const UtilOutput& out) {
    if (!busy_) return;  // closed meanwhile: the stopped command's text has nowhere to go
    // The worker has already produced its output and only has to return, so this join does not
    // block for long.
    if (worker_.joinable()) worker_.join();
    busy_ = false;
    QApplication::restoreOverrideCursor();
    set_command_enabled(true);
    append_response(out.response);
    // Each entry of out.boxes becomes one message box through window_hooks. They appear after the
    // response text has been added.
    for (const std::string& box : out.boxes) window_hooks().message(this, QString::fromStdString(box));
}

// While a command runs only Send (as Stop), the response box and Done stay usable.
void UtilitiesDialog::set_command_enabled(bool enabled) {
    // Every child of the command group is disabled, labels included, except Send.
    for (QWidget* child : command_group_->findChildren<QWidget*>())
        if (child != send_) child->setEnabled(enabled);
    // Enabling everything and then reapplying the type disables again the fields this type does
    // not use.
    if (enabled) select_type(type_->currentIndex());  // the fields of the type, as before
    send_->setText(enabled ? QStringLiteral("Send") : QStringLiteral("Stop"));
}

// Stopping, waiting for the worker, then clearing busy_ makes any command_done still queued return
// at once.
void UtilitiesDialog::stop_worker() {
    on_stop();
    if (worker_.joinable()) worker_.join();
    if (busy_) QApplication::restoreOverrideCursor();
    busy_ = false;
}

// Done, Escape and the close button all reach done(), so every way of closing waits for the
// worker.
void UtilitiesDialog::done(int result) {
    // The command under way ends at its next exchange; the port stays for the caller to close.
    stop_worker();
    QDialog::done(result);
}

void UtilitiesDialog::append_response(const std::string& text) {
    if (text.empty()) return;
    QString shown = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    // CRLF pairs become single newlines.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Moving to the end first makes the text append even if the user has clicked elsewhere in the
    // box. The scroll then keeps the newest text in view.
    response_->moveCursor(QTextCursor::End);
    response_->insertPlainText(shown);
    response_->moveCursor(QTextCursor::End);
    response_->verticalScrollBar()->setValue(response_->verticalScrollBar()->maximum());
}

void UtilitiesDialog::on_clear() { response_->clear(); }

void UtilitiesDialog::on_copy() {
    // The selection only highlights the text. The clipboard receives the whole text either way.
    response_->selectAll();
    QApplication::clipboard()->setText(response_->toPlainText());
}

// Checks the phone first. On failure it shows the outcome's message and returns the outcome code
// as the exit code. On success it opens the port, runs the dialog modally on the job's link,
// closes the port and returns 0.
int run_utilities(const ToolSettings& settings) {
    const int rate = programming_rates[static_cast<size_t>(settings.rate_index)];
    // This job's only hook is the log; there is no progress bar to feed.
    UpgradeJob job(device_of_port(settings, settings.port), JobHooks{.log = tool_log});
    const JobOutcome checked = job.check(rate);
    if (!checked.ok()) {
        const int type = static_cast<int>(checked.code);
        window_hooks().message(nullptr, QString::fromStdString(outcome_message(type)));
        return type;
    }
    // The port is opened here so the dialog's exchanges have a live link. It is closed once exec
    // returns.
    if (!job.port().open(rate)) {
        window_hooks().message(nullptr, QString::fromStdString(outcome_message(JobCode::NoPort)));
        return static_cast<int>(JobCode::NoPort);
    }
    // For example, port 3 with a device of "/dev/ttyS2" gives the title "Utilities - COM3
    // (/dev/ttyS2)".
    const QString name = QStringLiteral("COM%1 (%2)").arg(settings.port).arg(QString::fromStdString(job.device()));
    UtilitiesDialog dialog(&job.link(), name);
    dialog.exec();
    job.port().close();
    return 0;
}
