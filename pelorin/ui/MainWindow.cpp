// Pelorin's main window: layout, handlers, and the worker thread that drives upgrade jobs.
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "Outcome.h"
#include "SerialPort.h"
#include "TerminalReport.h"
#include "TextProgressBar.h"
#include "ToolLog.h"

namespace {

// Every message box is titled MAIN_TITLE and has only an OK button.
void default_message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, MAIN_TITLE, text, QMessageBox::Ok);
}

bool default_ask_yes_no(QWidget* parent, const QString& text) {
    // No is the default button, so Enter answers No.
    return QMessageBox::question(parent, MAIN_TITLE, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool default_open_url(const QUrl& url) { return QDesktopServices::openUrl(url); }

// The program's icon: a handset outline with a downward arrow, drawn rather than loaded.
QIcon tool_icon() {
    // Draws a 32 by 32 transparent pixmap: a 16 by 28 rounded body at (8,2), then a white arrow
    // whose shaft spans x 13 to 19 and whose head spans x 10 to 22, with its tip at (16,23).
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 80, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 2, 16, 28), 4, 4);
    p.setBrush(Qt::white);
    QPainterPath arrow;
    arrow.moveTo(13, 8);
    arrow.lineTo(19, 8);
    arrow.lineTo(19, 15);
    arrow.lineTo(22, 15);
    arrow.lineTo(16, 23);
    arrow.lineTo(10, 15);
    arrow.lineTo(13, 15);
    arrow.closeSubpath();
    p.drawPath(arrow);
    // The painter is ended before the pixmap is handed to QIcon, so the drawing is complete.
    p.end();
    return QIcon(pixmap);
}

// The port list's popup shows, right of each entry, the serial device behind it.
class PortDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The device string lives in each row's ToolTipRole, set by the constructor. It is drawn
    // right-aligned 6 px from the edge, in highlighted-text colour on the selected row and in
    // placeholder colour elsewhere.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QString device = index.data(Qt::ToolTipRole).toString();
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                               : option.palette.placeholderText().color());
        painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, device);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The extra 24 px keeps the port name and the device text apart.
        size.rwidth() += option.fontMetrics.horizontalAdvance(index.data(Qt::ToolTipRole).toString()) + 24;
        return size;
    }
};

QString port_entry_text(int port) {
    // Port 1 is marked default, matching ToolSettings' default port.
    return port == 1 ? QStringLiteral("COM1  (default)") : QStringLiteral("COM%1").arg(port);
}

}  // namespace

std::string device_of_port(const ToolSettings& settings, int port) {
    // Only the port given on the command line takes the -d device. Every other port gets its
    // numbered default.
    if (port == settings.port && !settings.device.empty()) return settings.device;
    return numbered_port_device(port);
}

QColor failure_bar_colour() { return QColor(200, 30, 30); }

WindowHooks& window_hooks() {
    // Built once on first use and shared by the window and the About box. Every message, question
    // and URL opening goes through these replaceable entries.
    static WindowHooks hooks{default_message, default_ask_yes_no, default_open_url};
    return hooks;
}

// The caller owns the returned dialog; on_about deletes it after exec.
QDialog* make_about_box(QWidget* parent) {
    auto* box = new QDialog(parent);
    box->setWindowTitle(QString::asprintf("Zenthar Firmware Upgrade Tool   v%d.%d", PROGRAMMER_VERSION_MAJOR,
                                          PROGRAMMER_VERSION_MINOR));
    box->setWindowIcon(tool_icon());
    auto* icon = new QLabel(box);
    icon->setPixmap(tool_icon().pixmap(32, 32));
    auto* name = new QLabel(QStringLiteral("Zenthar Phone Upgrade Tool"), box);
    name->setObjectName("about_name");
    auto* rights = new QLabel(QStringLiteral("Copyright (C) Zenthar Satellite Communications. All rights reserved."), box);
    rights->setObjectName("about_rights");
    // The link label: underlined blue text on a transparent background, a hand cursor, and a
    // click opens the address in the desktop's browser.
    auto* link = new QLabel(box);
    link->setObjectName("about_link");
    link->setTextFormat(Qt::RichText);
    link->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                      .arg(QString::fromLatin1(MAKER_ADDRESS)));
    link->setAttribute(Qt::WA_TranslucentBackground);
    link->setCursor(Qt::PointingHandCursor);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The click goes through window_hooks().open_url, like the Help page.
    QObject::connect(link, &QLabel::linkActivated, box, [](const QString& url) { window_hooks().open_url(QUrl(url)); });
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, box);
    QObject::connect(ok, &QDialogButtonBox::accepted, box, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(rights);
    text->addWidget(link);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(top);
    layout->addWidget(ok);
    return box;
}

// An empty line means the version could not be read; update_version_line relies on this.
QString version_line_for(const FirmwareImage* image) {
    // The version as the job reads it for its choice.
    return QString::fromLatin1(version_line(image_version(image)).c_str());
}

// With no image chosen in settings, the carried image is used.
MainWindow::MainWindow(const ToolSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), unattended_(settings.unattended), image_(settings.image != nullptr ? settings.image : carried_image()) {
    setWindowTitle(MAIN_TITLE);
    setWindowIcon(tool_icon());

    // "PC Connection to Phone"
    auto* connection = new QGroupBox(QStringLiteral("PC Connection to Phone"), this);
    auto* port_label = new QLabel(QStringLiteral("COM Port"), connection);
    port_list_ = new QComboBox(connection);
    port_list_->setItemDelegate(new PortDelegate(port_list_));
    for (int port = PORT_FIRST; port <= PORT_LAST; ++port) {
        port_list_->addItem(port_entry_text(port));
        // Rows are added from PORT_FIRST, and the row of port n is n - 1. on_upgrade and
        // on_check_connection undo this with index + 1.
        port_list_->setItemData(port - 1, QString::fromStdString(device_of_port(settings_, port)), Qt::ToolTipRole);
    }
    port_list_->setMinimumContentsLength(16);
    port_label->setBuddy(port_list_);
    check_ = new QPushButton(QStringLiteral("&Check connection"), connection);
    auto* connection_row = new QHBoxLayout(connection);
    connection_row->addWidget(port_label);
    connection_row->addWidget(port_list_, 1);
    connection_row->addWidget(check_);

    // "Upgrade Phone"
    auto* upgrade_group = new QGroupBox(QStringLiteral("Upgrade Phone"), this);
    upgrade_ = new QPushButton(QStringLiteral("&Upgrade"), upgrade_group);
    progress_ = new TextProgressBar(upgrade_group);
    progress_->setMinimumWidth(260);
    version_ = new QLabel(QStringLiteral("Phone will be upgraded to latest firmware"), upgrade_group);
    auto* upgrade_row = new QHBoxLayout;
    upgrade_row->addWidget(upgrade_);
    upgrade_row->addWidget(progress_, 1);
    log_note_ = new QLabel(upgrade_group);
    log_note_->setObjectName("log_note");
    log_note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    log_note_->setWordWrap(true);
    log_note_->setVisible(false);
    auto* upgrade_column = new QVBoxLayout(upgrade_group);
    upgrade_column->addLayout(upgrade_row);
    upgrade_column->addWidget(version_);
    upgrade_column->addWidget(log_note_);

    // bottom row
    about_ = new QPushButton(QStringLiteral("&About..."), this);
    utilities_ = new QPushButton(QStringLiteral("Utilities..."), this);
    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setVisible(false);  // hidden in the layout; its handler stays wired
    prevent_ = new QPushButton(QStringLiteral("Prevent Dload"), this);
    exit_ = new QPushButton(QStringLiteral("Exit"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(about_);
    bottom->addWidget(utilities_);
    bottom->addWidget(help_);
    bottom->addWidget(prevent_);
    bottom->addStretch(1);
    bottom->addWidget(exit_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(connection);
    layout->addWidget(upgrade_group);
    layout->addLayout(bottom);

    connect(check_, &QPushButton::clicked, this, [this] { on_check_connection(); });
    connect(upgrade_, &QPushButton::clicked, this, [this] { on_upgrade(); });
    connect(about_, &QPushButton::clicked, this, [this] { on_about(); });
    connect(help_, &QPushButton::clicked, this, [this] { on_help(); });
    // Exit goes through reject(), so a running upgrade is confirmed first.
    connect(exit_, &QPushButton::clicked, this, [this] { reject(); });

    // Window opening. There is no window-system menu to extend here: the About item goes into
    // the window's context menu (right click anywhere on the window).
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* about_item = new QAction(QString::fromLatin1(ABOUT_MENU_TEXT), this);
    about_item->setObjectName("about_item");
    connect(about_item, &QAction::triggered, this, [this] { on_about(); });
    addAction(separator);
    addAction(about_item);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The note line sits above every control: the layout starts lower by the note's height.
    note_font_ = QFont(QStringLiteral("Sans Serif"));
    note_font_.setStyleHint(QFont::SansSerif);
    note_font_.setPixelSize(14);
    note_font_.setBold(true);
    note_height_ = QFontMetrics(note_font_).height();
    QMargins margins = layout->contentsMargins();
    // The extra top margin leaves room for the note, which paintEvent draws by hand above the
    // group boxes.
    margins.setTop(margins.top() + note_height_);
    layout->setContentsMargins(margins);
    // The window is at least as wide as the note, so the note is never cut.
    setMinimumWidth(QFontMetrics(note_font_).horizontalAdvance(QString::fromLatin1(NOTE_TEXT)) + 2 * margins.left());

    const int index = settings_.port - 1;
    // A settings port outside the list falls back to the first row.
    port_list_->setCurrentIndex(index >= 0 && index < PORT_LAST ? index : 0);
    progress_->setRange(0, PROGRESS_MAX);
    progress_->setText(QStringLiteral(" "));
    utilities_->setVisible(false);
    prevent_->setVisible(false);

    log_file_reset();
    tool_log_set_window(true);

    // An image without a readable version is reported as the window opens; unattended, that
    // outcome ends the run before anything is sent to the phone.
    const bool version_ok = update_version_line();
    // The zero timer delays the outcome until the event loop runs the built window. Unattended,
    // show_outcome then calls finish, which closes the dialog with the exit code.
    if (!version_ok) QTimer::singleShot(0, this, [this] { show_outcome(static_cast<int>(JobCode::BadFirmware)); });
    if (unattended_ && version_ok) {
        auto_start_ = true;
        QTimer::singleShot(0, this, [this] {
            // finish clears auto_start_, so an upgrade never starts if the run has already ended
            // before the timer fires.
            if (!auto_start_) return;
            auto_start_ = false;
            on_upgrade();
        });
    }
    adjustSize();
}

MainWindow::~MainWindow() {
    // The worker is joined here, before the members it uses are destroyed.
    stop_work();  // closing the window stops the upgrade where it is
    tool_log_set_window(false);
}

void MainWindow::post(std::function<void()> call) {
    // Once the window has ended the run (closed, or an unattended outcome), nothing more is shown.
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call)] {
            // Runs later on the GUI thread. Once cancel_ is set (by reject, finish or stop_work),
            // queued reports from the worker are dropped.
            if (!cancel_) call();
        },
        Qt::QueuedConnection);
}

JobHooks MainWindow::job_hooks() {
    JobHooks hooks;
    hooks.log = tool_log;
    hooks.progress = [this](int position, int sector, int sector_count) {
        post([this, position, sector, sector_count] {
            // The hook fires on the worker thread. The post moves the bar update to the GUI
            // thread, and upgrading_ drops updates that arrive after the end or a close.
            if (!upgrading_) return;
            progress_->setPosition(position);
            if (window_hooks().progress_shown != nullptr) window_hooks().progress_shown(position);
            report_progress(position, sector, sector_count);
        });
    };
    return hooks;
}

void MainWindow::start_work(int port, JobHooks hooks, std::function<void(UpgradeJob&)> work) {
    // Joining here does not block for long: the previous worker has already queued work_done, and
    // busy_ keeps a second job from starting while one runs.
    if (worker_.joinable()) worker_.join();  // the last one has posted its end already
    device_ = device_of_port(settings_, port);
    // The old job is destroyed only after its thread is joined above.
    job_ = std::make_unique<UpgradeJob>(device_, std::move(hooks));
    busy_ = true;
    cancel_ = false;
    worker_ = std::thread([this, work = std::move(work)] {
        work(*job_);
        // The end is queued back to the GUI thread, which joins the thread in work_done.
        QMetaObject::invokeMethod(this, [this] { work_done(); }, Qt::QueuedConnection);
    });
}

void MainWindow::work_done() {
    busy_ = false;
    if (worker_.joinable()) worker_.join();
}

void MainWindow::stop_work() {
    // cancel_ is set first so reports already queued are dropped. The request then ends the job at
    // its next exchange, and the join waits for it.
    cancel_ = true;
    if (job_) job_->request_stop();
    if (worker_.joinable()) worker_.join();
    busy_ = false;
    upgrading_ = false;
}

QRect MainWindow::note_rect() const {
    const int width = QFontMetrics(note_font_).horizontalAdvance(QString::fromLatin1(NOTE_TEXT));
    // Centred 5 px from the top. With a window 400 px wide and a note 300 px wide, x is (400 -
    // 300) / 2 = 50.
    return {(this->width() - width) / 2, 5, width, note_height_};
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const QRect rect = note_rect();
    // The button colour is filled behind the note so it stands out from the dialog background.
    p.fillRect(rect, palette().button());
    p.setFont(note_font_);
    p.setPen(Qt::red);
    p.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(NOTE_TEXT));
}

bool MainWindow::update_version_line() {
    const QString line = version_line_for(image_);
    if (line.isEmpty()) return false;
    version_->setText(line);
    return true;
}

void MainWindow::set_controls_enabled(bool enabled, bool with_exit) {
    for (QWidget* w : {static_cast<QWidget*>(port_list_), static_cast<QWidget*>(upgrade_), static_cast<QWidget*>(check_),
                       static_cast<QWidget*>(about_), static_cast<QWidget*>(utilities_), static_cast<QWidget*>(help_),
                       static_cast<QWidget*>(prevent_)})
        w->setEnabled(enabled);
    // on_upgrade passes false so Exit stays usable for the abort question. A connection check
    // disables Exit too.
    if (with_exit) exit_->setEnabled(enabled);
}

void MainWindow::on_upgrade() {
    const int index = port_list_->currentIndex();
    // While a job runs, a click is ignored without a message. A missing row reports NoPort.
    if (index < 0 || index >= PORT_LAST || busy_) {
        if (!busy_) show_outcome(static_cast<int>(JobCode::NoPort));
        return;
    }
    const int rate = programming_rates[static_cast<size_t>(settings_.rate_index)];
    set_controls_enabled(false, false);
    log_note_->setVisible(false);
    // A person at the window is told of an unreadable version and the upgrade goes on;
    // unattended, that outcome ends the run before anything is written.
    const VersionRule rule = unattended_ ? VersionRule::Refuse : VersionRule::Warn;
    JobHooks hooks = job_hooks();
    // This runs on the worker thread. An unreadable version shows BadFirmware: a person is told
    // and the upgrade goes on, while unattended, finish ends the run.
    hooks.image_chosen = [this](const ImageChoice& choice) {
        post([this, choice] {
            image_ = choice.image;
            if (!choice.version_ok)
                show_outcome(static_cast<int>(JobCode::BadFirmware));
            else
                update_version_line();
        });
    };
    hooks.upgrade_started = [this] {
        post([this] {
            upgrading_ = true;
            // The bar's failure red from an earlier run is replaced, and the empty text lets the
            // percentage show.
            progress_->setBarColour(palette().color(QPalette::Highlight));
            progress_->setPosition(0);
            progress_->setText(QString());  // the bar shows the percentage
        });
    };
    hooks.outcome = [this](const JobOutcome& outcome) {
        post([this, outcome] {
            // upgrade_ended re-enables the controls itself.
            if (outcome.stage == JobStage::Programming) {
                upgrade_ended(outcome);
                return;
            }
            // No image for this hardware: the choice has reported an unreadable version already,
            // and the outcome follows it (unattended, the first has ended the run).
            if (outcome.stage == JobStage::Image) {
                // finished_ is set when an unattended BadFirmware has already ended the run, so no
                // second outcome is shown.
                if (!finished_) show_outcome(static_cast<int>(outcome.code));
            } else {
                outcome_of_job(outcome);
            }
            set_controls_enabled(true, true);
        });
    };
    // The image pointer is copied for the worker, so the worker never reads image_, which the GUI
    // thread rewrites.
    const FirmwareImage* current = image_;
    start_work(index + 1, std::move(hooks),
               [rate, current, rule](UpgradeJob& job) { job.upgrade(rate, current, rule); });
}

void MainWindow::upgrade_ended(const JobOutcome& outcome) {
    // reject and finish clear upgrading_, so an outcome arriving after a close changes nothing.
    if (!upgrading_) return;  // the window was closed meanwhile
    upgrading_ = false;
    progress_->setPosition(PROGRESS_MAX);
    if (outcome.ok()) {
        progress_->setText(QStringLiteral("Upgrade successful"));
        set_controls_enabled(true, true);
        if (unattended_) show_outcome(static_cast<int>(JobCode::Ok));
        return;
    }
    progress_->setBarColour(failure_bar_colour());
    progress_->setText(QStringLiteral("*** Upgrade FAILED ***"));
    // The log path is made absolute against the current directory so it can be found from
    // anywhere.
    log_note_->setText(QStringLiteral("Details are in the log file %1")
                           .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(LOG_FILE_NAME))));
    log_note_->setVisible(true);
    set_controls_enabled(true, true);
    if (unattended_) show_outcome(static_cast<int>(JobCode::ProgrammingFailed));
}

void MainWindow::outcome_of_job(const JobOutcome& outcome) {
    // Unattended, a port that would not open is named on standard error with the reason.
    if (unattended_) {
        // When port_failure_line gives a line, it replaces the usual outcome text and the run
        // exits with the outcome's code.
        const std::string line = port_failure_line(device_, outcome);
        if (!line.empty()) {
            // A newline first ends a progress line already written to standard error.
            std::fprintf(stderr, "%s%s\n", progress_shown_ ? "\n" : "", line.c_str());
            std::fflush(stderr);
            finish(static_cast<int>(outcome.code));
            return;
        }
    }
    show_outcome(static_cast<int>(outcome.code));
}

void MainWindow::on_check_connection() {
    const int index = port_list_->currentIndex();
    if (index < 0 || index >= PORT_LAST || busy_) {
        if (!busy_) show_outcome(static_cast<int>(JobCode::NoPort));
        return;
    }
    const int rate = programming_rates[static_cast<size_t>(settings_.rate_index)];
    set_controls_enabled(false, true);
    JobHooks hooks = job_hooks();
    hooks.connection_checked = [this](const JobOutcome& checked) {
        // On success nothing is posted here; the image choice that follows reports OK and
        // re-enables the controls.
        if (checked.ok()) return;  // the image choice follows and ends the check
        post([this, checked] {
            outcome_of_job(checked);
            set_controls_enabled(true, true);
            check_->setFocus();
        });
    };
    hooks.image_chosen = [this](const ImageChoice& choice) {
        post([this, choice] {
            image_ = choice.image;
            update_version_line();
            window_hooks().message(this, QStringLiteral("Connection to phone is OK"));
            set_controls_enabled(true, true);
            check_->setFocus();
        });
    };
    const FirmwareImage* current = image_;
    start_work(index + 1, std::move(hooks), [rate, current](UpgradeJob& job) {
        // The image is chosen only after a successful check, so a failed check gets no OK message.
        if (job.check(rate).ok()) job.choose_image(current);
    });
}

void MainWindow::on_about() {
    QDialog* box = make_about_box(this);
    box->exec();
    delete box;
}

void MainWindow::on_help() {
    // The help page is looked for next to the executable, not in the current directory.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(HELP_PAGE);
    const QFileInfo page(path);
    if (!page.exists()) {
        window_hooks().message(this, QStringLiteral("Help file is not available"));
        return;
    }
    if (!window_hooks().open_url(QUrl::fromLocalFile(page.absoluteFilePath())))
        window_hooks().message(
            this, QStringLiteral("Could not launch HTML help.\n\nYou may need to install a web browser to view the help"));
}

void MainWindow::report_progress(int position, int sector, int sector_count) {
    if (!terminal_report_) return;
    const std::string line = terminal_progress_line(position, sector, sector_count);
    // Progress is reported far more often than the text changes, so repeats are not printed.
    if (line == last_progress_line_) return;  // rewrite the line only when it changes
    last_progress_line_ = line;
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    progress_shown_ = true;
}

void MainWindow::show_outcome(int type) {
    // Unattended, the outcome type becomes the exit code through finish. A person instead gets a
    // message box, and a type with no text shows none.
    if (unattended_) {
        if (terminal_report_) {
            const std::string text = terminal_outcome_text(type, progress_shown_);
            std::fputs(text.c_str(), stderr);
            std::fflush(stderr);
        }
        finish(type);
        return;
    }
    const std::string text = outcome_message(type);
    if (!text.empty()) window_hooks().message(this, QString::fromStdString(text));
}

void MainWindow::finish(int exit_code) {
    exit_code_ = exit_code;
    finished_ = true;
    auto_start_ = false;
    cancel_ = true;
    if (job_) job_->request_stop();
    upgrading_ = false;
    // done() is called directly so that reject's abort question is skipped. The worker is joined
    // later, by the destructor.
    QDialog::done(QDialog::Rejected);
}

void MainWindow::reject() {
    // Exit and the Escape key both reach here. Only a running upgrade asks, and answering No keeps
    // the window open.
    if (upgrading_ && !window_hooks().ask_yes_no(this, QStringLiteral("An upgrade is in progress.\n\nAre you sure you want to abort?")))
        return;
    // The job stops where it is: a wait ends at once, the exchange under way is its last, and the
    // job closes the port; nothing it reports afterwards is shown.
    cancel_ = true;
    if (job_) job_->request_stop();
    upgrading_ = false;
    QDialog::reject();
}
