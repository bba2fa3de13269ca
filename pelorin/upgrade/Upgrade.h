// Upgrade job: one handset on one serial port. The job owns the port, the hardware row and
// sector table found by its connection check, the image and the programming run, and offers
// check / start / step, each ending in one outcome. Programming is a state machine that moves
// one small step per call (one erase, one chunk transfer, one sector write or one wait), then
// writes a fresh info block and boots the phone. Several jobs may run at once on different
// ports, each on its own thread; one job is driven by one thread at a time.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "BootLink.h"
#include "Connection.h"
#include "FirmwareImage.h"
#include "Hardware.h"
#include "JobLog.h"
#include "SerialPort.h"

// What an operation ended in; the numbers are the outcome types the front ends show and the
// exit codes of unattended runs.
enum class JobCode : int {
    Ok = 0,
    NoPort = 1,             // the port cannot be opened
    BadRate = 2,            // the port cannot be opened at the rate
    NoPhone = 3,            // no phone answers
    BadFirmware = 4,        // no image, or its version cannot be read
    BadHardware = 5,        // hardware ID not supported
    NoId = 6,               // the phone gave no hardware ID
    ProgrammingFailed = 7,  // a step of the programming failed
    Failed = 8,             // refused: a job already running, no image
    NotPermitted = 9,       // the IMEI shows a device type that may not be upgraded
};

struct JobOutcome {
    JobCode code = JobCode::Ok;
    bool running = false;       // start and step: the programming goes on
    ConnResult connection = ConnResult::CONN_OK;  // check and start: what the connection check said
    LinkStatus link;            // the exchange that failed, where one did
    PortError port_error = PortError::None;  // the port would not open
    std::string port_reason;    // the system's reason for that ("Permission denied")
    bool ok() const { return code == JobCode::Ok; }
};

// The outcome type of a result of the connection check (CONN_OK gives Ok, CONN_BUSY Failed).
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
    int64_t erase_start = 0;  // steady clock, ms
    // Progress multiplies by 1000: the carried image's 2170880 bytes times 1000 need more than 32 bits.
    int64_t total_sent = 0;
    int64_t total_bytes = 0;
    int sector_count = 0;
    std::array<uint8_t, SECTOR_BUFFER_SIZE> sector_buffer{};
};

// Where a job's messages and progress go; the front end installs them. They are called on the
// thread that drives the job.
struct JobHooks {
    LogHook log;
    // After every step that moved the programming on: position 0..1000, the sector number and
    // the sector count of the run.
    std::function<void(int position, int sector, int sector_count)> progress;
};

class UpgradeJob {
public:
    // device: the serial device path; empty gives the null port.
    explicit UpgradeJob(std::string device, JobHooks hooks = {});
    UpgradeJob(const UpgradeJob&) = delete;
    UpgradeJob& operator=(const UpgradeJob&) = delete;

    void set_hooks(JobHooks hooks) { hooks_ = std::move(hooks); }
    const std::string& device() const { return port_.device(); }

    // The connection check at the programming rate; refused while an upgrade runs.
    JobOutcome check(int rate);
    // The image for the hardware the last check found (see select_image in FirmwareImage.h).
    const FirmwareImage* select_image(const FirmwareImage* current) const;
    // Checks the connection again, marks the used sectors and opens the port for programming.
    JobOutcome start(int rate, const FirmwareImage* image);
    // One step; running stays set while more steps are to come.
    JobOutcome step();
    // The whole upgrade, as an unattended run does it: check, image selection (image none: the
    // image for the hardware found; an image whose version cannot be read ends it with
    // BadFirmware), start and every step.
    JobOutcome upgrade(int rate, const FirmwareImage* image = nullptr);

    // False when no upgrade is active; else position = total sent * 1000 / total bytes.
    bool progress(int& position) const;
    bool active() const { return run_->active; }
    // Releases the held port, clears active, state Idle.
    void end();
    // Asks the running upgrade to stop at the next step (any thread); a wait in progress ends at
    // once. The stop counts as a failed step.
    void request_stop();

    const UpgradeRun& run() const { return *run_; }
    const HardwareRow* hardware() const { return found_->hardware; }
    const SectorTable& sectors() const { return found_->sectors; }
    SerialPort& port() { return port_; }
    BootLink& link() { return link_; }

private:
    JobOutcome fail(const char* message, LinkStatus link = {});
    bool send_chunk(bool& sector_done, LinkStatus& status);
    JobOutcome write_and_verify();
    JobOutcome step_begin();
    JobOutcome step_erase_info_block();
    JobOutcome step_next_sector();
    JobOutcome step_send_chunk(UpgradeState after);
    JobOutcome step_write_sector();
    JobOutcome step_write_info_block();
    JobOutcome step_boot();
    void wait_ms(int64_t ms);
    void log(const char* text);
    void report_progress();

    SerialPort port_;
    BootLink link_;
    JobHooks hooks_;
    std::unique_ptr<HandsetFound> found_;  // large: the sector table
    std::unique_ptr<UpgradeRun> run_;      // large: the sector buffer
    std::atomic<bool> stop_{false};
    std::mutex wait_mutex_;
    std::condition_variable wait_wake_;
};
