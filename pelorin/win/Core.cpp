// Pelorin.exe's link to the core: wraps the command line, outcome texts, log file, upgrade job
// and Utilities commands of the shared code for the window (see Core.h).
#include "Core.h"

#include <mutex>
#include <optional>

#include "CommandLine.h"
#include "FirmwareImage.h"
#include "Outcome.h"
#include "SerialPort.h"
#include "ToolLog.h"
#include "Upgrade.h"
#include "Service.h"

namespace core {

namespace {

// Entry modes of the number fields: the size decimal, the addresses and the fill value hexadecimal.
constexpr int entry_mode(Field field) { return field == Field::Size ? 0 : 2; }

// The outcome type used by the window and as the exit code is the numeric value of the job
// outcome's code.
int outcome_of(const JobOutcome& out) { return static_cast<int>(out.code); }

}  // namespace

// Options is left untouched on a parse failure, because the function returns before any field is
// copied. The rate index is turned into the rate itself through the programming_rates table.
bool parse_options(std::string_view command_line, Options& options, std::string& error) {
    ToolSettings settings;
    if (!parse_command_line(command_line, settings, error)) return false;
    options.port = settings.port;
    options.rate = programming_rates[static_cast<size_t>(settings.rate_index)];
    options.unattended = settings.unattended;
    options.utilities = settings.utilities;
    options.help = settings.help;
    options.device = settings.device;
    return true;
}

std::string options_help() {
    std::string rates;
    // The first rate gets no separator, the last gets " or " and the others get ", ". For example,
    // with three rates A, B and C and the default at index 1, the text reads "A, B (default) or
    // C".
    for (size_t i = 0; i < programming_rates.size(); ++i) {
        rates += (i == 0 ? "" : i + 1 == programming_rates.size() ? " or " : ", ") + std::to_string(programming_rates[i]);
        if (static_cast<int>(i) == DEFAULT_RATE_INDEX) rates += " (default)";
    }
    return "Pelorin [-a] [-b RATE] [-p PORT] [-u]\n"
           "\n"
           "Writes the carried firmware into the handset's FLASH over a COM port.\n"
           "\n"
           "-a\tunattended: start the upgrade at once, close the window when it ends and exit with its outcome\n"
           "-b RATE\tprogramming rate: " + rates + "\n"
           "-p PORT\tCOM port 1 to 16 (default 1)\n"
           "-u\topen the Utilities service console instead of the main window\n"
           "-h\tthis text\n"
           "\n"
           "Exit codes: 0 upgrade successful, 7 programming failed, 1 COM port cannot be opened, "
           "2 rate not supported, 3 no phone, 4 invalid firmware, 5 unsupported hardware, 6 no phone ID, "
           "9 IMEI of another device type, 8 anything else (a mistake on the command line, the window closed).";
}

std::string outcome_text(int type) { return outcome_message(type); }

const FirmwareImage* carried_image() { return ::carried_image(); }

std::string version_line(const FirmwareImage* image) { return ::version_line(image_version(image)); }

int programmer_version_major() { return PROGRAMMER_VERSION_MAJOR; }
int programmer_version_minor() { return PROGRAMMER_VERSION_MINOR; }

// Window logging is switched on even when emptying the file failed. The result reports only the
// reset.
bool log_start() {
    const bool ok = log_file_reset();
    tool_log_set_window(true);
    return ok;
}

void log_stop() { tool_log_set_window(false); }

// The -d device replaces only the port named on the command line; every other port of the list
// maps to its numbered device.
std::string device_of_port(const Options& options, int port) {
    if (port == options.port && !options.device.empty()) return options.device;
    return numbered_port_device(port);
}

// Keeps UpgradeJob out of Core.h, so the window code never includes the core's headers.
struct Job::Impl {
    explicit Impl(std::string device) : job(std::move(device)) {}
    UpgradeJob job;
};

Job::Job(std::string device) : impl_(std::make_unique<Impl>(std::move(device))) {}
Job::~Job() = default;

void Job::request_stop() { impl_->job.request_stop(); }

namespace {

// The hooks hold a reference to events, so they stay valid only while the check or upgrade that
// passed those events is running. Each of those calls installs fresh hooks before it uses the job.
JobHooks hooks_for(const JobEvents& events) {
    JobHooks hooks;
    hooks.log = tool_log;
    hooks.image_chosen = [&events](const ImageChoice& choice) {
        // An unreadable version becomes nullopt, which the version line turns into the empty text
        // that the window treats as an unreadable image.
        const std::optional<std::string> version =
            choice.version_ok ? std::optional<std::string>(choice.version) : std::nullopt;
        events.image_chosen(choice.image, ::version_line(version));
    };
    return hooks;
}

}  // namespace

void Job::check(int rate, const FirmwareImage* current, const JobEvents& events) {
    UpgradeJob& job = impl_->job;
    job.set_hooks(hooks_for(events));
    // A failed check reports failed and skips the image choice. On success, choose_image (which
    // can fire image_chosen) runs before connection_ok is reported.
    const JobOutcome checked = job.check(rate);
    if (!checked.ok()) {
        events.failed(outcome_of(checked));
        return;
    }
    job.choose_image(current);
    events.connection_ok();
}

void Job::upgrade(int rate, const FirmwareImage* current, bool unattended, const JobEvents& events) {
    JobHooks hooks = hooks_for(events);
    hooks.upgrade_started = [&events] { events.started(); };
    // The other two progress values are dropped; the window receives only the position within
    // 0..PROGRESS_MAX.
    hooks.progress = [&events](int position, int, int) { events.progress(position); };
    hooks.outcome = [&events](const JobOutcome& out) {
        // An outcome at the programming stage is reported through programmed, so a write failure
        // reaches the window as programmed(false) and not as failed.
        if (out.stage == JobStage::Programming)
            events.programmed(out.ok());
        else
            events.failed(outcome_of(out));
    };
    UpgradeJob& job = impl_->job;
    job.set_hooks(std::move(hooks));
    // A person at the window is told of an unreadable version and the upgrade goes on;
    // unattended, that ends the run before anything is written.
    job.upgrade(rate, current, unattended ? VersionRule::Refuse : VersionRule::Warn);
}

std::vector<CommandType> command_types() {
    std::vector<CommandType> rows;
    // Each flag bit of the table's field mask becomes one bool, in the order size, buff, flash,
    // misc, data of CommandType.
    for (const UtilCommandType& t : util_command_types)
        rows.push_back(CommandType{std::string(t.list_text), std::string(t.description), (t.fields & FIELD_SIZE) != 0,
                                   (t.fields & FIELD_BUFF) != 0, (t.fields & FIELD_FLASH) != 0,
                                   (t.fields & FIELD_MISC) != 0, (t.fields & FIELD_DATA) != 0});
    return rows;
}

std::vector<std::string> data_pattern_texts() {
    std::vector<std::string> rows;
    for (const DataPattern& p : data_patterns) rows.emplace_back(p.list_text);
    return rows;
}

bool field_accepts(Field field, char c) { return entry_accepts(entry_mode(field), c); }
uint32_t field_number(Field field, std::string_view text) { return read_number(entry_mode(field), text); }

struct Service::Impl {
    // The service job carries only the log hook, so its check reports nothing to the window beyond
    // the returned outcome.
    explicit Impl(std::string device) : job(std::move(device), JobHooks{tool_log}) {}
    UpgradeJob job;
    bool ready = false;  // the phone answered and the port is open
    std::mutex mutex;    // guards session: a stop comes from the window's thread
    std::unique_ptr<ServiceSession> session;  // of the last command; a stop ends only that one
};

Service::Service(std::string device) : impl_(std::make_unique<Impl>(std::move(device))) {}
Service::~Service() { close(); }

// The check brings the phone into its boot loader, and the port is then opened at the same rate.
// ready is set only when both succeed, and a port that fails to open gives OUTCOME_NO_PORT.
int Service::open(int rate) {
    const JobOutcome checked = impl_->job.check(rate);
    if (!checked.ok()) return outcome_of(checked);
    if (!impl_->job.port().open(rate)) return OUTCOME_NO_PORT;
    impl_->ready = true;
    return OUTCOME_OK;
}

void Service::send(const ServiceInput& input, ServiceOutput& output) {
    // Before a successful open, or after close, a send does nothing and leaves output untouched.
    if (!impl_->ready) return;
    ServiceSession* session = nullptr;
    {
        // The new session replaces the last one under the mutex, so a request_stop from the
        // window's thread finds either the old or the new session and never one being destroyed.
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->session = std::make_unique<ServiceSession>(impl_->job.link());
        session = impl_->session.get();
    }
    UtilFields fields;
    fields.size = input.size;
    fields.buff_addr = input.buff_addr;
    fields.flash_addr = input.flash_addr;
    fields.misc = input.misc;
    fields.pattern = input.pattern;
    // The command runs outside the lock, so request_stop can take the mutex and reach this session
    // while it is under way.
    UtilOutput out = session->run(input.type, fields);
    output.response = std::move(out.response);
    output.boxes = std::move(out.boxes);
}

void Service::request_stop() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->session) impl_->session->request_stop();
}

void Service::close() {
    // ready is cleared first so that later sends return at once. The destructor also calls close,
    // which closes the port even if open never succeeded.
    impl_->ready = false;
    impl_->job.port().close();
}

}  // namespace core
