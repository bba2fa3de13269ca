// Upgrade job: one handset on one serial port, and the one copy of the tool's upgrade sequence.
// upgrade() runs all of it (check, choice of the image and its version rule, start, every step,
// end) and reports each stage through the JobHooks a front end installs; check() alone is the
// Check connection of a window. Programming is a state machine that moves one small step per
// call (one erase, one chunk transfer, one sector write or one wait), then writes a fresh info
// block and boots the phone. Several jobs may run at once on different ports, each on its own
// thread; one job is driven by one thread at a time, and request_stop() may come from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BootLink.h"
#include "Clock.h"
#include "Connection.h"
#include "FirmwareImage.h"
#include "Hardware.h"
#include "JobLog.h"
#include "Outcome.h"
#include "SerialPort.h"

// Where an outcome came from: the front ends render a failed check (a message box) and a failed
// programming run (a red bar) differently.
enum class JobStage : int {
    Check = 0,        // the connection check
    Image = 1,        // the choice of the image and its version
    Start = 2,        // the second check and the open of the port for programming
    Programming = 3,  // the steps after the start
};

struct JobOutcome {
    JobCode code = JobCode::Ok;
    bool running = false;       // start and step: the programming goes on
    ConnResult connection = ConnResult::CONN_OK;  // check and start: what the connection check said
    LinkStatus link;            // the exchange that failed, where one did
    PortError port_error = PortError::None;  // the port would not open
    std::string port_reason;    // the system's reason for that ("Permission denied")
    JobStage stage = JobStage::Check;
    bool stopped = false;       // a stop from outside ended it
    bool ok() const { return code == JobCode::Ok; }
};

// The outcome type of a result of the connection check (CONN_OK gives Ok, CONN_BUSY and
// CONN_STOPPED Failed).
JobCode job_code_for(ConnResult result);
// One line for standard error when the port could not be opened ("/dev/ttyUSB0: Permission
// denied ..."); empty otherwise.
std::string port_failure_line(const std::string& device, const JobOutcome& outcome);

enum class UpgradeState : int {
    Idle = 0,
    Begin = 1,
    EraseInfoBlock = 2,
    NextSector = 3,
    SendSectorChunk = 4,
    WriteSector = 5,
    SendInfoChunk = 6,
    WriteInfoBlock = 7,
    Boot = 8,
};

constexpr uint32_t SECTOR_BUFFER_SIZE = 0x10000;
constexpr int PROGRAMMING_READ_TIMEOUT_MS = 2000;

struct UpgradeRun {
    bool active = false;
    UpgradeState state = UpgradeState::Idle;
    bool port_held = false;
    const FirmwareImage* image = nullptr;
    HardwareRow hardware{};  // the row found by the check that started the upgrade
    SectorRecord info_record;
    SectorRecord current_record;
    int next_sector = 0;
    int sector_number = 0;
    int chunk_count = 0;
    int64_t erase_start = 0;  // the job's clock, ms
    // Progress multiplies by 1000: the carried image's 2170880 bytes times 1000 need more than 32 bits.
    int64_t total_sent = 0;
    int64_t total_bytes = 0;
    int sector_count = 0;
    std::array<uint8_t, SECTOR_BUFFER_SIZE> sector_buffer{};
};

// How upgrade() takes an image whose version cannot be read.
enum class VersionRule {
    Refuse,  // the run ends in BadFirmware before anything is written (unattended runs, pelorin-flash)
    Warn,    // the choice reports it and the upgrade goes on (a person at the window sees the message)
};

// The image chosen for the hardware a check found, and its version.
struct ImageChoice {
    const FirmwareImage* image = nullptr;  // none: no image for this hardware
    std::string version;                   // CP code version; empty when it cannot be read
    bool version_ok = false;               // the version could be read
};

// What a job tells its front end. Every hook is optional and is called on the thread that drives
// the job, in this order during upgrade(): connection_checked, image_chosen, upgrade_started,
// progress (many times), outcome; log at any point. A front end on another thread queues what
// it shows to its own thread.
struct JobHooks {
    LogHook log{};  // every line of the log ("log.txt" of the window)
    // After the start and after every step that moved the programming on: position 0..1000, the
    // sector number and the sector count of the run.
    std::function<void(int position, int sector, int sector_count)> progress{};
    // After the connection check of check() and of upgrade() (not the second check of the start).
    std::function<void(const JobOutcome& checked)> connection_checked{};
    std::function<void(const ImageChoice& choice)> image_chosen{};
    std::function<void()> upgrade_started{};  // the port is held and the programming begins
    std::function<void(const JobOutcome& outcome)> outcome{};  // how upgrade() ended
};

class UpgradeJob {
public:
    // device: the serial device path; empty gives the null port. Waits use the system clock.
    explicit UpgradeJob(std::string device, JobHooks hooks = {});
    // Any port (the in-memory handset of the tests) with the clock its waits go through; the clock
    // outlives the job.
    UpgradeJob(std::unique_ptr<Port> port, Clock& clock, JobHooks hooks = {});
    UpgradeJob(const UpgradeJob&) = delete;
    UpgradeJob& operator=(const UpgradeJob&) = delete;

    void set_hooks(JobHooks hooks) { hooks_ = std::move(hooks); }
    const std::string& device() const { return port_->device(); }

    // The connection check at the programming rate; refused while an upgrade runs. Reported
    // through connection_checked.
    JobOutcome check(int rate);
    // The image for the hardware the last check found (see select_image in FirmwareImage.h).
    const FirmwareImage* select_image(const FirmwareImage* current) const;
    // select_image and the chosen image's version; reported through image_chosen.
    ImageChoice choose_image(const FirmwareImage* current);
    // Checks the connection again, marks the used sectors and opens the port for programming.
    JobOutcome start(int rate, const FirmwareImage* image);
    // One step; running stays set while more steps are to come.
    JobOutcome step();
    // The whole upgrade: check; image choice (current none: the image for the hardware found; no
    // image ends it with BadFirmware, and so does an unreadable version under VersionRule::Refuse);
    // start; every step. Each stage goes to its hook, the end to outcome as well as the result.
    JobOutcome upgrade(int rate, const FirmwareImage* current = nullptr, VersionRule rule = VersionRule::Refuse);

    // False when no upgrade is active; else position = total sent * 1000 / total bytes.
    bool progress(int& position) const;
    bool active() const { return run_->active; }
    // Releases the held port, clears active, state Idle.
    void end();
    // Stops the job (any thread): a wait in progress ends at once, the exchange under way is the
    // last, and every later step, check or upgrade of this job ends at once (stopped set). A
    // stopped programming run counts as a failed step.
    void request_stop();
    bool stop_requested() const { return stop_.requested(); }

    const UpgradeRun& run() const { return *run_; }
    const HardwareRow* hardware() const { return found_->hardware; }
    const SectorTable& sectors() const { return found_->sectors; }
    Port& port() { return *port_; }
    Clock& clock() { return *clock_; }
    BootLink& link() { return link_; }

private:
    JobOutcome fail(const char* message, LinkStatus link = {});
    JobOutcome run_check(int rate);
    JobOutcome finish(JobOutcome out);
    bool send_chunk(bool& sector_done, LinkStatus& status);
    JobOutcome write_and_verify();
    JobOutcome step_begin();
    JobOutcome step_erase_info_block();
    JobOutcome step_next_sector();
    JobOutcome step_send_chunk(UpgradeState after);
    JobOutcome step_write_sector();
    JobOutcome step_write_info_block();
    JobOutcome step_boot();
    bool wait_ms(int64_t ms);
    void log(const char* text);
    void report_progress();

    std::unique_ptr<Port> port_;
    BootLink link_;
    JobHooks hooks_;
    SystemClock system_clock_;
    Clock* clock_ = &system_clock_;
    StopSignal stop_;
    std::unique_ptr<HandsetFound> found_;  // large: the sector table
    std::unique_ptr<UpgradeRun> run_;      // large: the sector buffer
};
