// Upgrade job: connection check, programming state machine and outcomes of one handset.
#include "Upgrade.h"

#include <algorithm>
#include <ctime>

namespace {

struct ConnCodeRow {
    ConnResult result;
    JobCode code;
};

// A refused check (an upgrade running) or a stopped one is a plain failure for the front end.
constexpr std::array<ConnCodeRow, 9> conn_codes{{
    {ConnResult::CONN_OK, JobCode::Ok},
    {ConnResult::CONN_BUSY, JobCode::Failed},
    {ConnResult::CONN_NO_PORT, JobCode::NoPort},
    {ConnResult::CONN_NO_RATE, JobCode::BadRate},
    {ConnResult::CONN_NO_PHONE, JobCode::NoPhone},
    {ConnResult::CONN_NO_ID, JobCode::NoId},
    {ConnResult::CONN_BAD_ID, JobCode::BadHardware},
    {ConnResult::CONN_NOT_PERMITTED, JobCode::NotPermitted},
    {ConnResult::CONN_STOPPED, JobCode::Failed},
}};

// Step helpers pass only the code and running, so the stage defaults to Programming; check and
// start pass their own stage.
JobOutcome outcome_of(JobCode code, bool running = false, JobStage stage = JobStage::Programming) {
    JobOutcome out;
    out.code = code;
    out.running = running;
    out.stage = stage;
    return out;
}

}  // namespace

// Linear lookup in conn_codes; a result with no row maps to Failed.
JobCode job_code_for(ConnResult result) {
    for (const ConnCodeRow& row : conn_codes)
        if (row.result == result) return row.code;
    return JobCode::Failed;
}

std::string port_failure_line(const std::string& device, const JobOutcome& outcome) {
    if (outcome.port_error == PortError::None) return {};
    std::string line = device + ": " + outcome.port_reason;
    if (outcome.port_error == PortError::PermissionDenied)
        line += " (serial lines belong to the dialout group: add your user to it and log in again)";
    return line;
}

UpgradeJob::UpgradeJob(std::string device, JobHooks hooks)
    : UpgradeJob(std::make_unique<SerialPort>(std::move(device)), system_clock_, std::move(hooks)) {}

// link_ is built from *port_ in this list, so port_ must stay declared before link_; reordering
// those members would hand BootLink a null port.
UpgradeJob::UpgradeJob(std::unique_ptr<Port> port, Clock& clock, JobHooks hooks)
    : port_(std::move(port)), link_(*port_), hooks_(std::move(hooks)), clock_(&clock),
      found_(std::make_unique<HandsetFound>()), run_(std::make_unique<UpgradeRun>()) {
    // The link gets the job's stop signal, so request_stop() from another thread is seen inside
    // exchanges too.
    link_.set_stop(&stop_);
}

void UpgradeJob::log(const char* text) {
    if (hooks_.log) hooks_.log(text);
}

void UpgradeJob::report_progress() {
    int position = 0;
    if (hooks_.progress && progress(position)) hooks_.progress(position, run_->sector_number, run_->sector_count);
}

// The clock's sleep takes stop_, so a stop ends the wait early. Callers ignore the returned flag
// and leave it to step() to notice the stop.
bool UpgradeJob::wait_ms(int64_t ms) { return clock_->sleep_ms(ms, stop_); }

void UpgradeJob::request_stop() { stop_.request(); }

JobOutcome UpgradeJob::run_check(int rate) {
    // A check refused during an upgrade changes nothing: the running upgrade still needs its
    // hardware row and sector table.
    if (run_->active) {
        log_format(hooks_.log, "*** Can't check connection to phone whilst programming ***\r\n");
        JobOutcome busy = outcome_of(JobCode::Failed, false, JobStage::Check);
        busy.connection = ConnResult::CONN_BUSY;
        return busy;
    }
    // With the flag cleared here, a later end() does not close the port a second time.
    run_->port_held = false;  // the check closes a port a finished upgrade still held
    const Waits waits{*clock_, stop_};
    // check_connection writes what it finds (hardware row, sector table, link and port errors)
    // into *found_. select_image and start read those results afterwards.
    const ConnResult result = check_connection(*port_, rate, hooks_.log, *found_, &waits);
    // The stage is Check even when start() calls this; start relabels the outcome as Start.
    JobOutcome out = outcome_of(job_code_for(result), false, JobStage::Check);
    out.connection = result;
    out.link = found_->link;
    out.port_error = found_->port_error;
    out.port_reason = found_->port_reason;
    out.stopped = result == ConnResult::CONN_STOPPED;
    return out;
}

JobOutcome UpgradeJob::check(int rate) {
    JobOutcome out = run_check(rate);
    // Only this public path fires connection_checked; the second check inside start() does not.
    if (hooks_.connection_checked) hooks_.connection_checked(out);
    return out;
}

const FirmwareImage* UpgradeJob::select_image(const FirmwareImage* current) const {
    return ::select_image(current, found_->hardware);
}

ImageChoice UpgradeJob::choose_image(const FirmwareImage* current) {
    ImageChoice choice;
    choice.image = select_image(current);
    const std::optional<std::string> version = image_version(choice.image);
    choice.version_ok = version.has_value();
    if (version) choice.version = *version;
    if (hooks_.image_chosen) hooks_.image_chosen(choice);
    return choice;
}

JobOutcome UpgradeJob::start(int rate, const FirmwareImage* image) {
    // Both refusals come before any check, so a running upgrade's found_ data and port are left as
    // they are.
    if (run_->active) return outcome_of(JobCode::Failed, false, JobStage::Start);
    if (image == nullptr) return outcome_of(JobCode::Failed, false, JobStage::Start);
    // A second check just before programming, at the same rate, so the hardware row and sector
    // table come from the phone attached now.
    JobOutcome checked = run_check(rate);
    checked.stage = JobStage::Start;
    if (!checked.ok()) return checked;
    const HardwareRow* row = found_->hardware;
    if (row == nullptr) return outcome_of(JobCode::BadHardware, false, JobStage::Start);  // a successful check always leaves one

    UpgradeRun& run = *run_;
    run.image = image;
    run.hardware = *row;
    // With flash_sector_size, the info block at 0x01004000 falls in an 8 KB (0x2000) sector. The
    // totals give the sector count and the progress denominator.
    const SectorTotals totals = mark_used_sectors(*image, found_->sectors, row->sector_size(row->info_block_addr));
    run.sector_count = totals.sector_count;
    run.total_bytes = totals.total_bytes;
    run.total_sent = 0;
    run.chunk_count = 0;
    run.sector_number = 0;
    run.state = UpgradeState::Begin;

    // The port opens only after the run is set up. If it fails, the state returns to Idle and
    // active is never set, so no end() is needed.
    if (!port_->open(rate)) {
        run.state = UpgradeState::Idle;
        JobOutcome out = outcome_of(JobCode::NoPort, false, JobStage::Start);
        out.port_error = port_->last_error();
        out.port_reason = port_->error_text();
        return out;
    }
    port_->set_read_timeout(PROGRAMMING_READ_TIMEOUT_MS);
    run.port_held = true;
    run.active = true;
    return outcome_of(JobCode::Ok, true, JobStage::Start);
}

void UpgradeJob::end() {
    if (run_->port_held) port_->close();
    run_->port_held = false;
    run_->active = false;
    run_->state = UpgradeState::Idle;
}

bool UpgradeJob::progress(int& position) const {
    if (!run_->active) return false;
    // This is an integer per-mille of bytes sent, truncated: 1085440 of 2170880 bytes gives 500.
    // Zero total bytes gives position 0 instead of a division by zero.
    position = run_->total_bytes > 0 ? static_cast<int>(run_->total_sent * 1000 / run_->total_bytes) : 0;
    return true;
}

// Every programming failure goes through here. The message is logged and the port released. The
// outcome is ProgrammingFailed at stage Programming with running false, and the failing exchange
// is kept in link.
JobOutcome UpgradeJob::fail(const char* message, LinkStatus link) {
    log(message);
    end();
    JobOutcome out = outcome_of(JobCode::ProgrammingFailed);
    out.link = link;
    return out;
}

// One WRITEBUFF of the next chunk of the current sector, to the same offset of the phone's
// download buffer; sector_done tells whether it was the sector's last chunk.
bool UpgradeJob::send_chunk(bool& sector_done, LinkStatus& status) {
    UpgradeRun& run = *run_;
    const uint32_t chunk = run.hardware.transfer_chunk;
    // The offset is used in both the local buffer and the phone's download buffer; with 8192-byte
    // chunks, the third chunk starts at 16384.
    const uint32_t offset = static_cast<uint32_t>(run.chunk_count) * chunk;
    // The length is capped at the 0x10000 buffer, so a longer record sends only its first 64 KB.
    const uint32_t length = std::min(run.current_record.length, SECTOR_BUFFER_SIZE);
    // A sector that is not a whole number of chunks ends with a short one.
    const uint32_t count = offset < length ? std::min(chunk, length - offset) : 0;
    status = link_.write_buff(count, offset, run.sector_buffer.data() + offset);
    if (!status) return false;
    run.chunk_count += 1;
    run.total_sent += count;
    // Example: a length of 20000 with 8192-byte chunks sends 8192, 8192 and 3616 bytes; after the
    // third, 3 × 8192 = 24576 ≥ 20000 marks the sector done. A 0x10000 sector takes exactly 8
    // chunks.
    sector_done = static_cast<uint32_t>(run.chunk_count) * chunk >= length;
    return true;
}

// WRITESECT of the current record from the start of the download buffer, and the phone's
// checksum against the data sent.
JobOutcome UpgradeJob::write_and_verify() {
    UpgradeRun& run = *run_;
    const uint32_t length = std::min(run.current_record.length, SECTOR_BUFFER_SIZE);
    uint32_t checksum = 0;
    if (LinkStatus s = link_.write_sect(length, 0, run.current_record.address, checksum); !s)
        return fail("\r\n*** Write to sector failed***\r\n", s);
    // The local checksum covers the same length bytes of sector_buffer that were sent. A mismatch
    // fails with BadChecksum, tagged as the WRITESECT exchange.
    if (checksum != bl_transfer_checksum(run.sector_buffer.data(), length))
        return fail("\r\n*** Invalid checksum ***\r\n", LinkStatus{LinkError::BadChecksum, BL_WRITESECT});
    run.chunk_count = 0;
    return outcome_of(JobCode::Ok, true);
}

JobOutcome UpgradeJob::step_begin() {
    UpgradeRun& run = *run_;
    log("\r\n-----[ Started Programming ]-----\r\n");
    // sector_number starts at 0 because step_next_sector adds one before each sector, so the first
    // sector is reported as 1.
    run.sector_number = 0;
    run.next_sector = 0;
    const uint32_t address = run.hardware.info_block_addr;
    // The info block record is written last, after every used FLASH sector, from a buffer built at
    // that point.
    run.info_record = SectorRecord{address, flash_sector_size(address), 1};
    run.state = UpgradeState::EraseInfoBlock;
    return outcome_of(JobCode::Ok, true);
}

JobOutcome UpgradeJob::step_erase_info_block() {
    UpgradeRun& run = *run_;
    log_format(hooks_.log, "Erasing Info Block 0x%08lx\r\n", static_cast<unsigned long>(run.hardware.info_block_addr));
    if (LinkStatus s = link_.erase_sect(run.hardware.info_block_addr); !s)
        return fail("\r\n*** Erase command failed***\r\n", s);
    run.state = UpgradeState::NextSector;
    run.next_sector = 0;
    // The full erase_ms is waited right after the info block erase. The wait's result is ignored,
    // and a stop is caught by the next step().
    wait_ms(run.hardware.erase_ms);
    return outcome_of(JobCode::Ok, true);
}

JobOutcome UpgradeJob::step_next_sector() {
    UpgradeRun& run = *run_;
    // Taken before the erase below, so step_write_sector waits only for the part of erase_ms that
    // the chunk transfers did not use up.
    run.erase_start = clock_->now_ms();
    const SectorTable& table = found_->sectors;
    // Skips rows with used == 0; next_sector reaches table.count when none remain.
    while (run.next_sector < table.count && table.rows[static_cast<size_t>(run.next_sector)].used == 0)
        ++run.next_sector;
    run.sector_number += 1;
    // Once every used sector is done, the info block comes last. Its buffer is built with the
    // current time and sent without another erase.
    if (run.next_sector >= table.count) {
        run.state = UpgradeState::SendInfoChunk;
        log_format(hooks_.log, "Sector [Info Block] (%d of %d) - send", run.sector_number, run.sector_count);
        build_info_block(run.sector_buffer, run.info_record.length, run.image, std::time(nullptr));
        run.chunk_count = 0;
        run.current_record = run.info_record;
        return outcome_of(JobCode::Ok, true);
    }
    run.current_record = table.rows[static_cast<size_t>(run.next_sector)];
    fill_sector_buffer(*run.image, run.current_record, run.sector_buffer);
    // Advanced past the row just taken, so the next turn's scan starts after it.
    run.next_sector += 1;
    log_format(hooks_.log, "Sector 0x%08lx (%d of %d) - erase", static_cast<unsigned long>(run.current_record.address),
               run.sector_number, run.sector_count);
    run.chunk_count = 0;
    // The erase is sent first; the chunks go over while the phone erases, and step_write_sector
    // waits out the rest.
    if (LinkStatus s = link_.erase_sect(run.current_record.address); !s)
        return fail("\r\n*** Erase command failed***\r\n", s);
    run.state = UpgradeState::SendSectorChunk;
    log(" - send");
    return outcome_of(JobCode::Ok, true);
}

// Sends one chunk per call so each step stays short; after the last chunk, the state moves to
// after (WriteSector or WriteInfoBlock).
JobOutcome UpgradeJob::step_send_chunk(UpgradeState after) {
    bool done = false;
    LinkStatus status;
    if (!send_chunk(done, status)) return fail("\r\n*** Write to buffer failed***\r\n", status);
    if (done) run_->state = after;
    log(".");
    return outcome_of(JobCode::Ok, true);
}

JobOutcome UpgradeJob::step_write_sector() {
    UpgradeRun& run = *run_;
    // The erase started at the beginning of this sector's turn; data went over meanwhile.
    const int64_t elapsed = clock_->now_ms() - run.erase_start;
    // Example: with erase_ms 1000 and 300 ms spent sending chunks, the sleep is 700 ms; at 1000 ms
    // or more there is no sleep.
    if (elapsed < run.hardware.erase_ms) {
        const int rest = static_cast<int>(run.hardware.erase_ms - elapsed);
        log_format(hooks_.log, " - sleep(%d)", rest);
        wait_ms(rest);
    }
    log(" - write\r\n");
    JobOutcome out = write_and_verify();
    // Only a verified write moves on; a failure has already ended the run in fail().
    if (out.ok()) run.state = UpgradeState::NextSector;
    return out;
}

JobOutcome UpgradeJob::step_write_info_block() {
    // Erased at the start of the upgrade: no wait here.
    log(" - write\r\n");
    JobOutcome out = write_and_verify();
    if (out.ok()) run_->state = UpgradeState::Boot;
    return out;
}

JobOutcome UpgradeJob::step_boot() {
    // Booting is the last exchange. On success, end() releases the port and the outcome is Ok with
    // running false, which ends the loop in upgrade().
    if (LinkStatus s = link_.boot(); !s) return fail("\r\n*** Failed booting phone ***\r\n", s);
    log("Phone booted.\r\n");
    log("-----[ Finished Programming ]-----\r\n");
    end();
    return outcome_of(JobCode::Ok, false);
}

JobOutcome UpgradeJob::step() {
    // With no active run (never started, or already ended), the result is Failed and the state is
    // left as it is.
    if (!run_->active) return outcome_of(JobCode::Failed);
    // The stop is checked before each step, so it takes effect between exchanges and gives
    // ProgrammingFailed with stopped set.
    if (stop_.requested()) {
        // Stopped from outside: the upgrade ends where it is.
        end();
        JobOutcome out = outcome_of(JobCode::ProgrammingFailed);
        out.stopped = true;
        return out;
    }
    JobOutcome out;
    switch (run_->state) {
    case UpgradeState::Begin:
        out = step_begin();
        break;
    case UpgradeState::EraseInfoBlock:
        out = step_erase_info_block();
        break;
    case UpgradeState::NextSector:
        out = step_next_sector();
        break;
    case UpgradeState::SendSectorChunk:
        out = step_send_chunk(UpgradeState::WriteSector);
        break;
    case UpgradeState::WriteSector:
        out = step_write_sector();
        break;
    case UpgradeState::SendInfoChunk:
        out = step_send_chunk(UpgradeState::WriteInfoBlock);
        break;
    case UpgradeState::WriteInfoBlock:
        out = step_write_info_block();
        break;
    case UpgradeState::Boot:
        out = step_boot();
        break;
    case UpgradeState::Idle:
        end();  // active without a state to run: nothing sensible to go on with
        return outcome_of(JobCode::ProgrammingFailed);
    }
    // Progress is reported only while running, so the final boot or a failure makes no progress
    // call.
    if (out.running) report_progress();
    return out;
}

JobOutcome UpgradeJob::finish(JobOutcome out) {
    // A stop that came too late to change the outcome, such as during the boot step, still marks
    // the outcome stopped.
    out.stopped = out.stopped || stop_.requested();
    if (hooks_.outcome) hooks_.outcome(out);
    return out;
}

JobOutcome UpgradeJob::upgrade(int rate, const FirmwareImage* current, VersionRule rule) {
    JobOutcome out = check(rate);
    if (!out.ok()) return finish(out);
    const ImageChoice choice = choose_image(current);
    // An image without a readable version is not written unattended: the run ends before the
    // phone is touched. A person at the window has been told and may go on.
    if (choice.image == nullptr || (!choice.version_ok && rule == VersionRule::Refuse))
        return finish(outcome_of(JobCode::BadFirmware, false, JobStage::Image));
    // A stop requested during the check or the image choice ends the run as Failed at stage Image,
    // before start opens the port or writes anything.
    if (stop_.requested()) {
        JobOutcome stopped = outcome_of(JobCode::Failed, false, JobStage::Image);
        stopped.stopped = true;
        return finish(stopped);
    }
    out = start(rate, choice.image);
    if (!out.ok()) return finish(out);
    if (hooks_.upgrade_started) hooks_.upgrade_started();
    // Reports position 0, since nothing has been sent yet.
    report_progress();
    while (out.ok() && out.running) out = step();
    return finish(out);
}
