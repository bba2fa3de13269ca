// Handset simulator: AT interpreter, boot loader, FLASH model, faults, and its two lines.
#include "handset_sim.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr uint32_t FLASH_BLOCK = 0x2000;  // the smallest sector; erase state is kept per block
constexpr size_t FLASH_BLOCKS = SIM_FLASH_SIZE / FLASH_BLOCK;
constexpr size_t AT_LINE_MAX = 256;

struct LineRate {
    int baud;
    speed_t code;
};

// Maps termios speed codes back to baud numbers for line_rate; a speed the far end set that has no
// row here reads as 0, which rate_accepted treats like any other rate that does not match.
constexpr std::array<LineRate, 16> line_rates{{
    {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},
    {38400, B38400},   {57600, B57600},   {115200, B115200}, {230400, B230400},
    {460800, B460800}, {500000, B500000}, {576000, B576000}, {921600, B921600},
}};

// The attribute lets the compiler check the arguments against the format string. Text past 511
// characters is cut off by vsnprintf, so the result is at most 511 characters long.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

// ---- pseudo-terminal -----------------------------------------------------------------------

bool point_link(const std::string& link, const std::string& target) {
    // A symlink is made under a temporary name and then renamed over the link, so the link is
    // replaced in one step and a reader never finds it missing. Any leftover temporary is removed
    // first because symlink fails when its name already exists.
    const std::string tmp = link + ".new";
    unlink(tmp.c_str());
    if (symlink(target.c_str(), tmp.c_str()) != 0) return false;
    return rename(tmp.c_str(), link.c_str()) == 0;
}

void pty_close(SimPty& pty) {
    // Both descriptors are set to -1 afterwards, so calling this again, or on a record that never
    // opened, closes nothing twice.
    if (pty.slave >= 0) close(pty.slave);
    if (pty.master >= 0) close(pty.master);
    pty.slave = pty.master = -1;
}

bool pty_open(SimPty& pty, std::string& error) {
    // O_NOCTTY keeps the pseudo-terminal from becoming the simulator's controlling terminal;
    // O_CLOEXEC keeps it out of child processes.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
        ptsname_r(master, name, sizeof name) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        if (master >= 0) close(master);
        return false;
    }
    // The simulator keeps its own descriptor on the slave side. line_rate reads the speed the far
    // end set through this descriptor.
    const int slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        error = std::string("cannot open ") + name + ": " + std::strerror(errno);
        close(master);
        return false;
    }
    // Raw from the start, so nothing is echoed or translated before the far end sets the line.
    termios tio{};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    cfsetspeed(&tio, B9600);
    tcsetattr(slave, TCSANOW, &tio);
    // The master is non-blocking: write_all waits with poll when the buffer is full, and
    // discard_input reads it empty without hanging.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    pty.master = master;
    pty.slave = slave;
    pty.slave_path = name;
    // If the link cannot be made, the new pseudo-terminal is closed again, so a failure leaves
    // nothing open.
    if (!pty.link_path.empty() && !point_link(pty.link_path, pty.slave_path)) {
        error = "cannot make the link " + pty.link_path + ": " + std::strerror(errno);
        pty_close(pty);
        return false;
    }
    return true;
}

// The far end sees the line hang up; a fresh device takes the link's place before the old one
// goes, so a reopen through the link finds the handset again. The records are swapped under the
// lock: sim_device reads the path from other threads.
bool pty_hang_up(SimPty& pty, std::mutex& mutex) {
    // The fresh device is opened before the old one is touched. If that fails, false is returned
    // and the old line stays as it was.
    SimPty fresh;
    fresh.link_path = pty.link_path;
    std::string error;
    if (!pty_open(fresh, error)) return false;
    SimPty old;
    {
        std::lock_guard lock(mutex);
        old = pty;
        pty = fresh;
    }
    // Closing the old master outside the lock is what the far end sees as the hang-up.
    pty_close(old);
    return true;
}

// ---- report --------------------------------------------------------------------------------

// The handset's time: the machine's clock, or the virtual clock of an in-memory line.
Clock::time_point sim_now(const HandsetSim& sim) {
    // The virtual clock counts milliseconds from sim.start, so sim_now and since_start agree on
    // both kinds of line.
    if (sim.memory) return sim.start + milliseconds(sim.memory->now_ms.load());
    return Clock::now();
}

double since_start(const HandsetSim& sim) {
    return std::chrono::duration<double, std::milli>(sim_now(sim) - sim.start).count();
}

void record(HandsetSim& sim, SimEvent event) {
    // The time is taken under the lock, so the events list stays in time order even when several
    // threads record. Each report line is flushed at once so it can be followed while the
    // simulator runs.
    std::lock_guard lock(sim.mutex);
    event.t_ms = since_start(sim);
    if (sim.report != nullptr) {
        std::fprintf(sim.report, "%10.1f %s\n", event.t_ms, event.text.c_str());
        std::fflush(sim.report);
    }
    sim.events.push_back(std::move(event));
    // Wakes sim_wait_events and sim_wait_event, which wait on this condition variable under the
    // same mutex.
    sim.changed.notify_all();
}

void note(HandsetSim& sim, SimEventKind kind, const std::string& name, const std::string& text) {
    SimEvent event;
    event.kind = kind;
    event.name = name;
    event.text = text;
    record(sim, std::move(event));
}

void error(HandsetSim& sim, const std::string& text) { note(sim, SimEventKind::Error, "ERROR", "ERROR " + text); }

// ---- line ----------------------------------------------------------------------------------

int line_rate(const HandsetSim& sim) {
    if (sim.memory) {
        std::lock_guard lock(sim.memory->mutex);
        // An in-memory line has a rate only while the tool side has it open; otherwise it reads 0,
        // as an unset line does.
        return sim.memory->tool_open ? sim.memory->rate : 0;
    }
    termios tio{};
    // The output speed of the slave's termios stands for the line rate. A failing tcgetattr reads
    // as 0.
    if (tcgetattr(sim.pty.slave, &tio) != 0) return 0;
    const speed_t speed = cfgetospeed(&tio);
    for (const LineRate& row : line_rates)
        if (row.code == speed) return row.baud;
    return 0;
}

int pace_rate(const HandsetSim& sim) {
    // A pace_baud of -1 means pacing follows whatever rate the far end set. 0 means no pacing,
    // because send_bytes and next_byte pace only when the rate is above 0.
    if (sim.config.pace_baud == -1) return line_rate(sim);
    return sim.config.pace_baud;
}

Clock::duration byte_time(int baud) {
    // Ten bit times per byte: a start bit, eight data bits and a stop bit. For example, at 9600
    // baud one byte takes 10/9600 s, about 1.04 ms.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(10.0 / baud));
}

bool stop_asked(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    return sim.stop;
}

// Sleeps, waking early when the simulator is stopped.
void pause_for(HandsetSim& sim, Clock::duration time) {
    std::unique_lock lock(sim.mutex);
    // The predicate makes the wait end at once when stop is already set, and it also ends on any
    // later notify once stop is set.
    sim.changed.wait_for(lock, time, [&] { return sim.stop; });
}

bool write_all(HandsetSim& sim, const uint8_t* data, size_t count) {
    if (sim.memory) {
        SimMemoryLine& line = *sim.memory;
        std::lock_guard lock(line.mutex);
        // The bytes are appended under the line's own mutex, so the call needs only that lock.
        // When the tool side is closed they are dropped and the call still counts as a success.
        if (line.tool_open) line.to_tool.insert(line.to_tool.end(), data, data + count);  // else lost
        return true;
    }
    size_t done = 0;
    while (done < count) {
        const ssize_t n = write(sim.pty.master, data + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        // EAGAIN (buffer full) and EINTR are retried after a poll of up to 100 ms. Any other
        // error, or a stop request, gives up with false, and the bytes not yet written are lost.
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (stop_asked(sim)) return false;
        pollfd pfd{sim.pty.master, POLLOUT, 0};
        poll(&pfd, 1, 100);
    }
    return true;
}

void hang_up(HandsetSim& sim) {
    {
        std::lock_guard lock(sim.mutex);
        // The budget is cleared before the hang-up, so one budget causes only one hang-up.
        sim.config.hangup_after = -1;
    }
    const long sent = sim.bytes_sent;
    if (!pty_hang_up(sim.pty, sim.mutex)) {
        error(sim, "cannot replace the device after the hang-up");
        return;
    }
    // Input buffered from the old device belongs to the closed line, so it is thrown away with any
    // pushed-back byte.
    sim.rx.clear();
    sim.rx_pos = 0;
    sim.pushed_back = -1;
    note(sim, SimEventKind::Note, "HANGUP",
         format("HANGUP after %ld bytes, device now %s", sent, sim.pty.slave_path.c_str()));
}

// Writes to the line, at the pacing rate when one is set, hanging up when the byte budget of
// the hang-up fault runs out.
void send_bytes(HandsetSim& sim, const uint8_t* data, size_t count) {
    long hangup_after;
    {
        std::lock_guard lock(sim.mutex);
        // hangup_after is an absolute count of bytes sent, taken from the config under the lock
        // because sim_set_hangup_after can change it from another thread.
        hangup_after = sim.config.hangup_after;
    }
    bool hang = false;
    // The write is cut to the bytes left in the budget. For example, with 100 bytes sent, a budget
    // of 105 and 10 bytes to send, only 5 go out before the line hangs up; if the budget is
    // already spent, none go out. An in-memory line never hangs up.
    if (hangup_after >= 0 && !sim.memory && sim.bytes_sent + static_cast<long>(count) >= hangup_after) {
        count = static_cast<size_t>(std::max(0L, hangup_after - sim.bytes_sent));
        hang = true;
    }
    sim.bytes_sent += static_cast<long>(count);  // counted before the far end can see them
    const int baud = pace_rate(sim);
    if (baud <= 0) {
        write_all(sim, data, count);
    } else {
        const auto per_byte = byte_time(baud);
        // For example, at 115200 baud the slice is 11 bytes, about 0.95 ms of line time. Below
        // 10000 baud the division gives 0, so the max makes it one byte.
        const size_t slice = std::max<size_t>(1, static_cast<size_t>(baud / 10000));  // about 1 ms
        // tx_line_free carries the end of the previous transmission, so back-to-back sends queue
        // up on the line instead of overlapping.
        const auto begin = std::max(Clock::now(), sim.tx_line_free);
        for (size_t pos = 0; pos < count; pos += slice) {
            // Slice k is written no earlier than the moment its first byte would start on a real
            // line. If a write fails, the remaining slices are skipped.
            std::this_thread::sleep_until(begin + per_byte * static_cast<long>(pos));
            if (!write_all(sim, data + pos, std::min(slice, count - pos))) break;
        }
        sim.tx_line_free = begin + per_byte * static_cast<long>(count);
        // The call returns only once the last byte would have left the line, so whatever the
        // caller does next comes after the bytes have been carried.
        std::this_thread::sleep_until(sim.tx_line_free);
    }
    if (hang) hang_up(sim);
}

void send_queued(HandsetSim& sim) {
    for (;;) {
        std::vector<uint8_t> bytes;
        {
            std::lock_guard lock(sim.mutex);
            if (sim.to_send.empty()) return;
            // Each buffer is taken out under the lock and sent without it, because send_bytes and
            // note take sim.mutex themselves.
            bytes = std::move(sim.to_send.front());
            sim.to_send.pop_front();
        }
        send_bytes(sim, bytes.data(), bytes.size());
        note(sim, SimEventKind::Note, "SENT", format("SENT %zu bytes", bytes.size()));
    }
}

enum class Got { Byte, Timeout, Stop };

// The next byte of an in-memory line; a time-out counts on its virtual clock.
Got next_memory_byte(HandsetSim& sim, int timeout_ms, uint8_t& byte) {
    SimMemoryLine& line = *sim.memory;
    std::unique_lock lock(line.mutex);
    // The deadline is on the virtual clock. The loop only reads now_ms, so the time-out passes
    // only when that clock reaches the deadline.
    const int64_t deadline = line.now_ms + timeout_ms;
    for (;;) {
        if (line.stop) return Got::Stop;
        while (!line.to_handset.empty()) {
            const uint8_t b = line.to_handset.front();
            line.to_handset.pop_front();
            // Bytes that arrive inside a restart window are consumed but not counted or returned,
            // as on a line whose receiver is restarting.
            if (line.now_ms < line.restart_until_ms) continue;  // lost: the handset is restarting
            sim.bytes_received += 1;
            byte = b;
            return Got::Byte;
        }
        if (timeout_ms >= 0 && line.now_ms >= deadline) return Got::Timeout;
        bool queued = false;
        {
            std::lock_guard sim_lock(sim.mutex);
            queued = !sim.to_send.empty();
        }
        if (queued) {
            // The line lock is let go while sending, because write_all takes this same mutex for
            // the bytes going to the tool.
            lock.unlock();
            send_queued(sim);
            lock.lock();
            continue;
        }
        // handset_waiting and the notify tell whoever drives the line that the handset has nothing
        // left to do. The wait then ends on any notify of line.changed, for example from wake or
        // new input.
        line.handset_waiting = true;
        line.changed.notify_all();
        line.changed.wait(lock);
    }
}

// The next received byte; timeout_ms < 0 waits without limit.
Got next_byte(HandsetSim& sim, int timeout_ms, uint8_t& byte) {
    // A byte pushed back by read_group, which is the first byte of the next command, is handed out
    // before anything else on either kind of line.
    if (sim.pushed_back >= 0) {
        byte = static_cast<uint8_t>(sim.pushed_back);
        sim.pushed_back = -1;
        return Got::Byte;
    }
    if (sim.memory) return next_memory_byte(sim, timeout_ms, byte);
    // With a negative time-out the deadline is not used; each poll then waits up to 1 s and the
    // loop goes round until a byte comes or a stop is asked.
    const auto deadline = Clock::now() + milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        if (sim.rx_pos < sim.rx.size()) {
            byte = sim.rx[sim.rx_pos++];
            const int baud = pace_rate(sim);
            if (baud > 0) {
                // A byte is there only once the line has carried it.
                sim.rx_line_free = std::max(sim.rx_arrived, sim.rx_line_free) + byte_time(baud);
                std::this_thread::sleep_until(sim.rx_line_free);
            }
            return Got::Byte;
        }
        // Output queued by sim_send goes out here, on the handset thread, before the thread blocks
        // for input.
        send_queued(sim);
        if (stop_asked(sim)) return Got::Stop;
        int wait_ms = 1000;
        if (timeout_ms >= 0) {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return Got::Timeout;
            wait_ms = static_cast<int>(std::min<long long>(left, 1000));
        }
        std::array<pollfd, 2> pfd{{{sim.pty.master, POLLIN, 0}, {sim.wake[0], POLLIN, 0}}};
        // The second descriptor is the read end of the wake pipe, so sim_send and sim_stop can cut
        // a poll short. A poll error other than EINTR ends the loop as a stop.
        if (poll(pfd.data(), pfd.size(), wait_ms) < 0 && errno != EINTR) return Got::Stop;
        if (pfd[1].revents & POLLIN) {
            char drain[64];
            // The pipe is non-blocking, so this reads out every wake byte written so far and then
            // stops.
            while (read(sim.wake[0], drain, sizeof drain) > 0) {
            }
        }
        if (pfd[0].revents & POLLIN) {
            uint8_t buf[4096];
            const ssize_t n = read(sim.pty.master, buf, sizeof buf);
            if (n > 0) {
                sim.bytes_received += n;
                // The new burst replaces the buffer, which is empty at this point because rx_pos
                // had reached its end.
                sim.rx.assign(buf, buf + n);
                sim.rx_pos = 0;
                sim.rx_arrived = Clock::now();
                continue;
            }
        }
        // When the line hangs up or has an error and no data is pending, the short sleep keeps the
        // loop from spinning on a poll that returns at once.
        if (pfd[0].revents & (POLLHUP | POLLERR)) std::this_thread::sleep_for(milliseconds(20));
    }
}

void discard_input(HandsetSim& sim) {
    if (sim.memory) {
        std::lock_guard lock(sim.memory->mutex);
        sim.memory->to_handset.clear();
        sim.rx.clear();
        sim.rx_pos = 0;
        sim.pushed_back = -1;
        return;
    }
    // tcflush drops what the kernel holds. The read loop then empties the master until the
    // non-blocking read returns nothing, and the simulator's own buffer and pushed-back byte are
    // cleared too.
    tcflush(sim.pty.master, TCIFLUSH);
    uint8_t buf[4096];
    while (read(sim.pty.master, buf, sizeof buf) > 0) {
    }
    sim.rx.clear();
    sim.rx_pos = 0;
    sim.pushed_back = -1;
}

void restart_into(HandsetSim& sim, SimMode mode) {
    if (sim.memory) {
        // On the virtual clock the restart takes its time without holding the line: what comes
        // before it is over is lost, as on a real line.
        std::lock_guard lock(sim.memory->mutex);
        // The restart does not block the thread; next_memory_byte drops bytes whose arrival falls
        // before restart_until_ms.
        sim.memory->restart_until_ms = sim.memory->now_ms + sim.config.restart_ms;
    } else {
        // On a real line the thread sleeps through the restart. A stop request cuts the sleep
        // short.
        pause_for(sim, milliseconds(sim.config.restart_ms));
    }
    // Input that came during the restart, or that was still queued when the restart began, never
    // reaches the new mode.
    discard_input(sim);
    {
        std::lock_guard lock(sim.mutex);
        sim.mode = mode;
    }
    // The partial AT line, the stray-byte note and the ignored rate start fresh in the new mode.
    sim.at_line.clear();
    sim.stray_noted = false;
    sim.ignored_rate = 0;
    note(sim, SimEventKind::Note, "RESTART",
         mode == SimMode::BootLoader ? "RESTART into the boot loader" : "RESTART into the firmware");
}

// A byte that came at a rate the handset does not listen at is noise; noted once per rate.
bool rate_accepted(HandsetSim& sim, int wanted, int& rate) {
    rate = line_rate(sim);
    // A wanted rate of 0 accepts input at any rate. A match resets ignored_rate, so a later change
    // away from the rate is noted again.
    if (wanted == 0 || rate == wanted) {
        sim.ignored_rate = 0;
        return true;
    }
    // Only a change of the wrong rate is noted. For example, a stream of bytes at 19200 while
    // 115200 is wanted gives one IGNORED event.
    if (sim.ignored_rate != rate) {
        sim.ignored_rate = rate;
        note(sim, SimEventKind::Note, "IGNORED", format("IGNORED input at %d baud", rate));
    }
    return false;
}

// ---- AT mode -------------------------------------------------------------------------------

void at_answer(HandsetSim& sim, const std::string& text) {
    send_bytes(sim, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void at_ok(HandsetSim& sim) { at_answer(sim, "\r\nOK\r\n"); }
void at_imei(HandsetSim& sim) {
    // A configured imei_reply replaces the whole answer word for word; otherwise the IMEI is
    // framed by CR LF and followed by OK.
    if (!sim.config.imei_reply.empty())
        at_answer(sim, sim.config.imei_reply);
    else
        at_answer(sim, "\r\n" + sim.config.imei + "\r\n\r\nOK\r\n");
}
void at_restart_boot(HandsetSim& sim) { restart_into(sim, SimMode::BootLoader); }

struct AtCommandRow {
    const char* text;
    void (*answer)(HandsetSim&);
};

// Commands match the whole line, with case ignored; anything else gets an ERROR answer.
constexpr std::array<AtCommandRow, 4> at_commands{{
    {"AT", at_ok},
    {"ATV1Q0", at_ok},
    {"AT+CGSN", at_imei},
    {"AT**", at_restart_boot},  // no answer: the phone restarts into its boot loader
}};

void at_byte(HandsetSim& sim, uint8_t byte) {
    int rate = 0;
    // Input at the wrong rate also drops the line typed so far, so a command never mixes bytes
    // from two rates.
    if (!rate_accepted(sim, sim.config.at_rate, rate)) {
        sim.at_line.clear();
        return;
    }
    if (byte >= 0x80) return;  // not text: a boot-loader command at the firmware, say
    // The echo comes before any handling, so CR and LF are echoed too, and a byte is echoed even
    // when it does not fit in a full line.
    if (sim.config.at_echo) send_bytes(sim, &byte, 1);
    if (byte == '\n') return;
    if (byte != '\r') {
        // Characters past AT_LINE_MAX are dropped, and the command is judged on the first 256.
        if (sim.at_line.size() < AT_LINE_MAX) sim.at_line += static_cast<char>(byte);
        return;
    }
    std::string line;
    line.swap(sim.at_line);
    // A CR with nothing before it, such as the CR of a CR LF pair typed after a command, gives no
    // answer and no event.
    if (line.empty()) return;
    std::string upper = line;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    SimEvent event;
    event.kind = SimEventKind::At;
    event.name = upper;
    event.rate = rate;
    // The event keeps the text as typed; its name holds the upper-case form that was matched.
    event.text = format("AT \"%s\" at %d baud", line.c_str(), rate);
    const AtCommandRow* row = nullptr;
    for (const AtCommandRow& r : at_commands)
        if (upper == r.text) row = &r;
    if (row == nullptr) event.text += " - ERROR";
    record(sim, std::move(event));
    // The event is recorded before the answer is sent, so the report shows the command ahead of
    // its SENT-free answer bytes.
    if (row == nullptr)
        at_answer(sim, "\r\nERROR\r\n");
    else
        row->answer(sim);
}

// ---- boot loader ---------------------------------------------------------------------------

struct Params {
    // Filled from the 14-byte parameter block in boot_byte; commands without parameters see all
    // four as 0.
    uint32_t size = 0, buff_addr = 0, flash_addr = 0, misc = 0;
};

struct Answer {
    // The defaults give the usual answer: the echoed command byte and one reply group. A handler
    // clears what its command does not send.
    bool echo = true;
    bool reply = true;
    uint16_t id16 = 0;
    uint32_t value32 = 0;
    std::vector<uint8_t> data;  // data groups after the reply
    bool restart = false;       // restart into the firmware once answered
};

enum class Read { Ok, Cut, Stop };

// Reads one group of a command; a byte with bit 7 set is the next command: this one is cut
// short.
Read read_group(HandsetSim& sim, uint8_t* payload) {
    uint8_t wire[8];
    for (uint8_t& b : wire) {
        // Each byte must come within command_gap_ms of the previous one. A time-out counts as a
        // cut, just like the start of another command.
        const Got got = next_byte(sim, sim.config.command_gap_ms, b);
        if (got == Got::Stop) return Read::Stop;
        if (got == Got::Timeout) return Read::Cut;
        if (b & 0x80) {
            // The command byte is kept for next_byte to hand out again, so the command that cut
            // this one short is still handled.
            sim.pushed_back = b;
            return Read::Cut;
        }
    }
    sim_decode_group(wire, payload);
    return Read::Ok;
}

// Big-endian: for example the bytes 00 10 00 give 0x1000.
uint32_t be(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

bool in_ram(uint32_t offset, uint32_t count) {
    // Written so that nothing can overflow: offset + count is never computed. A zero count at the
    // very end of RAM still passes.
    return offset <= SIM_RAM_SIZE && count <= SIM_RAM_SIZE - offset;
}

bool in_flash(uint32_t address, uint32_t count) {
    // The same overflow-free test for FLASH, with the address taken relative to SIM_FLASH_BASE
    // first.
    return address >= SIM_FLASH_BASE && address - SIM_FLASH_BASE <= SIM_FLASH_SIZE &&
           count <= SIM_FLASH_SIZE - (address - SIM_FLASH_BASE);
}

size_t block_of(uint32_t address) { return (address - SIM_FLASH_BASE) / FLASH_BLOCK; }

// The first block of [address, address + count) still being erased, or FLASH_BLOCKS.
size_t busy_block(const HandsetSim& sim, uint32_t address, uint32_t count) {
    // An empty range touches no block, which also keeps address + count - 1 below from stepping
    // back past the range.
    if (count == 0) return FLASH_BLOCKS;
    const auto now = sim_now(sim);
    for (size_t b = block_of(address); b <= block_of(address + count - 1); ++b)
        if (sim.erase_until[b] > now) return b;
    return FLASH_BLOCKS;
}

uint32_t block_address(size_t block) { return SIM_FLASH_BASE + static_cast<uint32_t>(block) * FLASH_BLOCK; }

// The bytes go to 0xFF at once, but every block the range touches reads as busy until erase_ms
// have passed on the handset's clock. The written flags of those blocks are cleared.
void erase_range(HandsetSim& sim, uint32_t address, uint32_t count, int erase_ms) {
    std::lock_guard lock(sim.mutex);
    const size_t start = address - SIM_FLASH_BASE;
    std::fill_n(sim.flash.begin() + static_cast<long>(start), count, 0xFF);
    const auto until = sim_now(sim) + milliseconds(erase_ms);
    for (size_t b = block_of(address); b <= block_of(address + count - 1); ++b) {
        sim.erase_until[b] = until;
        sim.written[b] = false;
    }
}

bool handle_ping(HandsetSim&, const Params&, Answer& answer) {
    // PING is answered only by the echo of its command byte.
    answer.reply = false;
    return true;
}

bool handle_getid(HandsetSim& sim, const Params&, Answer& answer) {
    answer.id16 = sim.config.hardware_id;
    return true;
}

bool handle_writebuff(HandsetSim& sim, const Params& p, Answer& answer) {
    std::vector<uint8_t> data(p.size);
    // The data comes in groups of seven bytes, and only the bytes needed from the last group are
    // used. For example, a size of 10 reads two groups, taking 7 and then 3 bytes.
    for (uint32_t pos = 0; pos < p.size; pos += 7) {
        uint8_t payload[7];
        const Read r = read_group(sim, payload);
        if (r == Read::Stop) return false;
        if (r == Read::Cut) {
            error(sim, format("WRITEBUFF cut short after %u of %u bytes", pos, p.size));
            // A transfer that is cut short gets no answer at all, because the handler returns
            // false.
            return false;
        }
        std::copy_n(payload, std::min<uint32_t>(7, p.size - pos), data.begin() + pos);
    }
    // The range is checked only after all groups have been read, so the line stays in step with
    // the tool even when the data is then thrown away with a value of 0.
    if (!in_ram(p.buff_addr, p.size)) {
        error(sim, format("WRITEBUFF of %u bytes at 0x%06X is outside the buffer", p.size, p.buff_addr));
        answer.value32 = 0;
        return true;
    }
    {
        std::lock_guard lock(sim.mutex);
        std::copy(data.begin(), data.end(), sim.ram.begin() + p.buff_addr);
    }
    // The checksum is taken over the received data, so the tool can compare it with what it sent.
    answer.value32 = sim_checksum(data.data(), data.size());
    return true;
}

bool handle_readbuff(HandsetSim& sim, const Params& p, Answer& answer) {
    if (!in_ram(p.buff_addr, p.size)) {
        error(sim, format("READBUFF of %u bytes at 0x%06X is outside the buffer", p.size, p.buff_addr));
        // value32 keeps its default of 0 and answer.data stays empty.
        return true;  // the reply says 0 and no data follows
    }
    answer.data.assign(sim.ram.begin() + p.buff_addr, sim.ram.begin() + p.buff_addr + p.size);
    answer.value32 = sim_checksum(answer.data.data(), answer.data.size());
    return true;
}

bool handle_clearbuff(HandsetSim& sim, const Params& p, Answer&) {
    // A fill value wider than a byte is reported, yet the whole RAM is still filled with its low
    // byte.
    if (p.misc > 0xFF) error(sim, format("CLEARBUFF fill value 0x%08X is not a byte", p.misc));
    std::lock_guard lock(sim.mutex);
    std::fill(sim.ram.begin(), sim.ram.end(), static_cast<uint8_t>(p.misc & 0xFF));
    return true;
}

bool handle_erasechip(HandsetSim& sim, const Params& p, Answer&) {
    // The four parameters must hold these fixed guard words exactly; any other value gets the
    // normal answer and leaves FLASH as it was.
    if (p.size != 0x5A1C3E || p.buff_addr != 0x6B2D4F || p.flash_addr != 0x7C3E5061 || p.misc != 0x1D4F6273) {
        error(sim, "ERASECHIP with wrong guard words, nothing erased");
        return true;
    }
    erase_range(sim, SIM_FLASH_BASE, SIM_FLASH_SIZE, sim.config.chip_erase_ms);
    return true;
}

bool handle_erasesect(HandsetSim& sim, const Params& p, Answer&) {
    if (p.size != 0x2E6084 || p.buff_addr != 0x3F7195 || p.misc != 0x4082A6B7) {
        error(sim, format("ERASESECT 0x%08X with wrong guard words, nothing erased", p.flash_addr));
        return true;
    }
    const uint32_t size = sim_sector_size(p.flash_addr);
    // The address must be exactly the first byte of a sector in the FLASH; inside a sector or
    // outside the FLASH, nothing is erased.
    if (size == 0 || sim_sector_start(p.flash_addr) != p.flash_addr) {
        error(sim, format("ERASESECT 0x%08X is not the start of a sector, nothing erased", p.flash_addr));
        return true;
    }
    erase_range(sim, p.flash_addr, size, sim.config.erase_ms);
    return true;
}

uint32_t flash_checksum(const HandsetSim& sim, uint32_t address, uint32_t count) {
    return sim_checksum(sim.flash.data() + (address - SIM_FLASH_BASE), count);
}

bool handle_writesect(HandsetSim& sim, const Params& p, Answer& answer) {
    answer.value32 = 0;  // never the checksum of a real transfer of up to 64 KB
    if (p.misc != 0x5193B7C8) {
        error(sim, format("WRITESECT 0x%08X with a wrong guard word, nothing written", p.flash_addr));
        return true;
    }
    // Both the source in RAM and the target in FLASH must hold the whole transfer; otherwise the
    // answer keeps the value 0.
    if (!in_ram(p.buff_addr, p.size) || !in_flash(p.flash_addr, p.size)) {
        error(sim, format("WRITESECT of %u bytes from 0x%06X to 0x%08X is out of range", p.size, p.buff_addr,
                          p.flash_addr));
        return true;
    }
    const size_t busy = busy_block(sim, p.flash_addr, p.size);
    if (busy != FLASH_BLOCKS) {
        // Nothing is programmed; the checksum of what the FLASH holds tells the tool.
        error(sim, format("WRITESECT 0x%08X into sector 0x%08X still erasing", p.flash_addr,
                          sim_sector_start(block_address(busy))));
        answer.value32 = flash_checksum(sim, p.flash_addr, p.size);
        return true;
    }
    uint32_t first_unerased = 0;
    bool set_bits = false;
    {
        std::lock_guard lock(sim.mutex);
        const size_t base = p.flash_addr - SIM_FLASH_BASE;
        for (uint32_t i = 0; i < p.size; ++i) {
            const uint8_t want = sim.ram[p.buff_addr + i];
            uint8_t& cell = sim.flash[base + i];
            // Only the first address that needed a bit set is kept for the error. For example, a
            // cell holding 0x0F asked to take 0xF0 needs bits set and ends as 0x00.
            if ((want & ~cell) != 0 && !set_bits) {
                set_bits = true;
                first_unerased = p.flash_addr + i;
            }
            cell &= want;  // programming can only clear bits
        }
        // A zero-length write marks no block, which also keeps block_of away from address - 1.
        if (p.size > 0)
            for (size_t b = block_of(p.flash_addr); b <= block_of(p.flash_addr + p.size - 1); ++b)
                sim.written[b] = true;
    }
    if (set_bits) error(sim, format("WRITESECT 0x%08X: bits to set at 0x%08X, not erased", p.flash_addr, first_unerased));
    // The checksum is of what the FLASH now holds, so after a write over unerased cells it differs
    // from the checksum of the data in RAM.
    answer.value32 = flash_checksum(sim, p.flash_addr, p.size);
    return true;
}

bool handle_readsect(HandsetSim& sim, const Params& p, Answer& answer) {
    answer.value32 = 0;
    if (!in_ram(p.buff_addr, p.size) || !in_flash(p.flash_addr, p.size)) {
        error(sim, format("READSECT of %u bytes from 0x%08X to 0x%06X is out of range", p.size, p.flash_addr,
                          p.buff_addr));
        return true;
    }
    // A read from a sector still erasing is reported but still copied: the cells already read
    // 0xFF.
    if (busy_block(sim, p.flash_addr, p.size) != FLASH_BLOCKS)
        error(sim, format("READSECT 0x%08X from a sector still erasing", p.flash_addr));
    {
        std::lock_guard lock(sim.mutex);
        std::copy_n(sim.flash.begin() + (p.flash_addr - SIM_FLASH_BASE), p.size, sim.ram.begin() + p.buff_addr);
    }
    answer.value32 = flash_checksum(sim, p.flash_addr, p.size);
    return true;
}

bool handle_boot(HandsetSim& sim, const Params&, Answer& answer) {
    // BOOT answers neither with the echo nor with a reply. boot_byte sends whatever faults add and
    // then restarts into the firmware.
    answer.echo = false;
    answer.reply = false;
    answer.restart = true;
    std::lock_guard lock(sim.mutex);
    sim.booted = true;
    return true;
}

struct BootCommandRow {
    uint8_t code;
    const char* name;
    bool params;
    bool (*handle)(HandsetSim&, const Params&, Answer&);
};

// find_boot_command and sim_parse_fault look commands up here by code and by name. params tells
// boot_byte whether a 14-byte parameter block follows the command byte.
constexpr std::array<BootCommandRow, 10> boot_commands{{
    {SIM_PING, "PING", false, handle_ping},
    {SIM_GETID, "GETID", true, handle_getid},
    {SIM_WRITEBUFF, "WRITEBUFF", true, handle_writebuff},
    {SIM_READBUFF, "READBUFF", true, handle_readbuff},
    {SIM_CLEARBUFF, "CLEARBUFF", true, handle_clearbuff},
    {SIM_ERASECHIP, "ERASECHIP", true, handle_erasechip},
    {SIM_ERASESECT, "ERASESECT", true, handle_erasesect},
    {SIM_WRITESECT, "WRITESECT", true, handle_writesect},
    {SIM_READSECT, "READSECT", true, handle_readsect},
    {SIM_BOOT, "BOOT", true, handle_boot},
}};

const BootCommandRow* find_boot_command(int code) {
    for (const BootCommandRow& row : boot_commands)
        if (row.code == code) return &row;
    return nullptr;
}

// The faults that apply to this arrival of a command.
std::vector<SimFault> faults_for(HandsetSim& sim, uint8_t code) {
    std::lock_guard lock(sim.mutex);
    // Every handled arrival of a code is counted, with or without faults. A fault with occurrence
    // 0 applies to every arrival; otherwise it applies only to the arrival of that number, counted
    // from 1.
    const int n = ++sim.command_counts[code];
    std::vector<SimFault> found;
    for (const SimFault& f : sim.config.faults)
        if ((f.code < 0 || f.code == code) && (f.occurrence == 0 || f.occurrence == n)) found.push_back(f);
    return found;
}

bool has_fault(const std::vector<SimFault>& faults, SimFaultKind kind) {
    return std::any_of(faults.begin(), faults.end(), [&](const SimFault& f) { return f.kind == kind; });
}

void append_stray(std::vector<uint8_t>& out, const std::vector<SimFault>& faults, SimFaultKind kind) {
    // Each matching fault adds its bytes, in the order of the fault list.
    for (const SimFault& f : faults)
        if (f.kind == kind) out.insert(out.end(), f.bytes.begin(), f.bytes.end());
}

void append_groups(std::vector<uint8_t>& out, const uint8_t* data, size_t count) {
    for (size_t pos = 0; pos < count; pos += 7) {
        // The last group is padded with zeros, so the data is always sent as a whole number of
        // 8-byte groups.
        uint8_t payload[7] = {};
        std::copy_n(data + pos, std::min<size_t>(7, count - pos), payload);
        uint8_t wire[8];
        sim_encode_group(payload, wire);
        out.insert(out.end(), wire, wire + 8);
    }
}

std::string command_text(const BootCommandRow& row, const Params& p, const Answer& a, int rate) {
    std::string text = row.name;
    if (row.params)
        text += format(" size=0x%06X buff=0x%06X flash=0x%08X misc=0x%08X", p.size, p.buff_addr, p.flash_addr, p.misc);
    if (a.reply) text += format(" -> id=%u value=0x%08X", a.id16, a.value32);
    text += format(" at %d baud", rate);
    return text;
}

void boot_byte(HandsetSim& sim, uint8_t byte) {
    // Command bytes have bit 7 set; the group encoding never sets bit 7 on a data byte.
    if (byte < 0x80) {
        // Not a command: line noise or the rest of an AT command. Noted once per run.
        if (!sim.stray_noted) note(sim, SimEventKind::Note, "IGNORED", format("IGNORED byte 0x%02X", byte));
        sim.stray_noted = true;
        return;
    }
    // A command byte ends a run of stray bytes, so the next run gets a note of its own.
    sim.stray_noted = false;
    int rate = 0;
    // A command at the wrong rate is dropped whole, but the bytes of its parameter block that
    // follow then arrive as stray bytes.
    if (!rate_accepted(sim, sim.config.boot_rate, rate)) return;
    const BootCommandRow* row = find_boot_command(byte);
    if (row == nullptr) {
        SimEvent event;
        event.kind = SimEventKind::Command;
        event.name = sim_command_name(byte);
        event.code = byte;
        event.rate = rate;
        event.text = format("UNKNOWN command 0x%02X at %d baud, ignored", byte, rate);
        record(sim, std::move(event));
        return;
    }

    Params p;
    if (row->params) {
        uint8_t bytes[14];
        uint8_t second[7];
        const Read r1 = read_group(sim, bytes);
        // The second group is read only when the first was whole; a stop or cut from the first is
        // passed on.
        const Read r2 = r1 == Read::Ok ? read_group(sim, second) : r1;
        if (r2 == Read::Stop) return;
        if (r2 == Read::Cut) {
            error(sim, format("%s cut short in its parameter block", row->name));
            return;
        }
        // Only the first seven bytes of each group carry data, so the block is 14 bytes: size 3,
        // buffer address 3, FLASH address 4 and misc 4, all big-endian.
        std::copy_n(second, 7, bytes + 7);
        p.size = be(bytes, 3);
        p.buff_addr = be(bytes + 3, 3);
        p.flash_addr = be(bytes + 6, 4);
        p.misc = be(bytes + 10, 4);
    }

    Answer answer;
    // A handler returns false only when it could not read its data; then nothing is answered and
    // the arrival is not counted for faults.
    if (!row->handle(sim, p, answer)) return;
    const std::vector<SimFault> faults = faults_for(sim, byte);
    // Flipping the lowest bit makes the reported checksum differ from the true one.
    if (has_fault(faults, SimFaultKind::WrongChecksum)) answer.value32 ^= 1;

    SimEvent event;
    event.kind = SimEventKind::Command;
    event.name = row->name;
    event.code = byte;
    event.size = p.size;
    event.buff_addr = p.buff_addr;
    event.flash_addr = p.flash_addr;
    event.misc = p.misc;
    // The event keeps 0 for commands without a reply, such as PING and BOOT, whatever the handler
    // left in value32.
    event.value32 = answer.reply ? answer.value32 : 0;
    event.rate = rate;
    event.text = command_text(*row, p, answer, rate);
    const bool unanswered = has_fault(faults, SimFaultKind::Unanswered);
    if (unanswered) event.text += " (left unanswered)";
    record(sim, std::move(event));

    std::vector<uint8_t> out;
    append_stray(out, faults, SimFaultKind::StrayBefore);
    if (answer.echo) out.push_back(has_fault(faults, SimFaultKind::WrongEcho) ? byte ^ 0x01 : byte);
    if (answer.reply) {
        // The reply is seven bytes, the command code, the 16-bit id and the 32-bit value, all
        // big-endian, and so it fills exactly one group.
        const uint8_t reply[7] = {byte,
                                  static_cast<uint8_t>(answer.id16 >> 8),
                                  static_cast<uint8_t>(answer.id16),
                                  static_cast<uint8_t>(answer.value32 >> 24),
                                  static_cast<uint8_t>(answer.value32 >> 16),
                                  static_cast<uint8_t>(answer.value32 >> 8),
                                  static_cast<uint8_t>(answer.value32)};
        append_groups(out, reply, 7);
    }
    append_groups(out, answer.data.data(), answer.data.size());
    append_stray(out, faults, SimFaultKind::StrayAfter);
    // An unanswered fault holds back everything, echo, reply, data and stray bytes alike; the
    // command still took effect.
    if (!unanswered && !out.empty()) send_bytes(sim, out.data(), out.size());
    // The restart comes after the answer has gone out, so the tool sees the whole answer first.
    if (answer.restart) restart_into(sim, SimMode::At);
}

void run(HandsetSim& sim) {
    for (;;) {
        uint8_t byte = 0;
        // The loop waits without a time-out; only a stop ends it.
        if (next_byte(sim, -1, byte) != Got::Byte) return;
        SimMode mode;
        {
            std::lock_guard lock(sim.mutex);
            // The mode is read under the lock because sim_mode reads it from other threads.
            mode = sim.mode;
        }
        if (mode == SimMode::At)
            at_byte(sim, byte);
        else
            boot_byte(sim, byte);
    }
}

void wake(HandsetSim& sim) {
    if (sim.memory) {
        std::lock_guard lock(sim.memory->mutex);
        sim.memory->changed.notify_all();
        return;
    }
    const char c = 1;
    // Any byte will do: it only makes the poll in next_byte return. A full pipe is fine, because a
    // wake is already pending then.
    [[maybe_unused]] const ssize_t n = write(sim.wake[1], &c, 1);
}

}  // namespace

uint32_t sim_sector_size(uint32_t address) {
    // Between these two addresses the sectors are 64 KB; elsewhere in the FLASH they are 8 KB.
    // Outside the FLASH the size is 0.
    if (address >= 0x01010000 && address < 0x017F0000) return 0x10000;
    if (address >= SIM_FLASH_BASE && address < SIM_FLASH_BASE + SIM_FLASH_SIZE) return 0x2000;
    return 0;
}

uint32_t sim_sector_start(uint32_t address) {
    const uint32_t size = sim_sector_size(address);
    // Sector sizes are powers of two, so masking finds the start. For example, 0x01012345 gives
    // 0x01010000. An address outside the FLASH is returned as it is.
    return size == 0 ? address : address & ~(size - 1);
}

void sim_encode_group(const uint8_t* payload, uint8_t* wire) {
    // Wire byte i gathers bit i of the seven payload bytes, payload byte j in bit j.
    for (int i = 0; i < 8; ++i) {
        unsigned w = 0;
        // Payload bytes use all eight bits, but there are only seven of them, so bit 7 of every
        // wire byte stays 0. For example, payload 0x80 in byte 0 alone gives wire byte 7 as 0x01
        // and all others 0.
        for (int j = 6; j >= 0; --j) w = (w << 1) | ((payload[j] >> i) & 1u);
        wire[i] = static_cast<uint8_t>(w);
    }
}

void sim_decode_group(const uint8_t* wire, uint8_t* payload) {
    for (int j = 0; j < 7; ++j) {
        unsigned p = 0;
        // The exact inverse of sim_encode_group: payload bit i of byte j comes back from bit j of
        // wire byte i.
        for (int i = 7; i >= 0; --i) p = (p << 1) | ((wire[i] >> j) & 1u);
        payload[j] = static_cast<uint8_t>(p);
    }
}

uint32_t sim_checksum(const uint8_t* data, size_t count) {
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i) sum += data[i];
    // The byte sum wraps at 32 bits and is then XORed. For example, the bytes 1 and 2 give
    // 0xAAAAAAA9, and no data gives 0xAAAAAAAA.
    return sum ^ 0xAAAAAAAAu;
}

std::string sim_command_name(int code) {
    const BootCommandRow* row = find_boot_command(code);
    // Codes without a row show as two hex digits of their low byte.
    return row != nullptr ? row->name : format("0x%02X", code & 0xFF);
}

// The text is kind:command[:occurrence[:hex bytes]]. For example, stray-after:WRITESECT:2:AA55
// adds the bytes AA 55 after the answer to the second WRITESECT.
bool sim_parse_fault(const std::string& text, SimFault& fault) {
    struct KindRow {
        const char* name;
        SimFaultKind kind;
    };
    static constexpr std::array<KindRow, 5> kinds{{
        {"unanswered", SimFaultKind::Unanswered},
        {"checksum", SimFaultKind::WrongChecksum},
        {"echo", SimFaultKind::WrongEcho},
        {"stray-before", SimFaultKind::StrayBefore},
        {"stray-after", SimFaultKind::StrayAfter},
    }};
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t colon = text.find(':', from);
        // An empty text or a trailing colon still gives a part, so the number of colons fixes the
        // number of parts.
        parts.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return false;
    SimFault f;
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const KindRow& k) { return parts[0] == k.name; });
    if (kind == kinds.end()) return false;
    f.kind = kind->kind;
    std::string command = parts[1];
    for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The command is ANY, a command name in any case, or a number from 0 to 255 read by strtol
    // with base 0, so 7, 0x07 and 007 all give 7.
    if (command == "ANY") {
        f.code = -1;
    } else if (const auto row = std::find_if(boot_commands.begin(), boot_commands.end(),
                                             [&](const BootCommandRow& r) { return command == r.name; });
               row != boot_commands.end()) {
        f.code = row->code;
    } else {
        char* end = nullptr;
        const long code = std::strtol(command.c_str(), &end, 0);
        if (command.empty() || *end != '\0' || code < 0 || code > 255) return false;
        f.code = static_cast<int>(code);
    }
    // An empty occurrence field keeps the SimFault default.
    if (parts.size() >= 3 && !parts[2].empty()) {
        char* end = nullptr;
        const long n = std::strtol(parts[2].c_str(), &end, 10);
        if (*end != '\0' || n < 0) return false;
        f.occurrence = static_cast<int>(n);
    }
    if (parts.size() == 4) {
        const std::string& hex = parts[3];
        if (hex.size() % 2 != 0) return false;
        for (size_t i = 0; i < hex.size(); i += 2) {
            if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
                return false;
            // Each pair of hex digits gives one byte; an odd number of digits or a non-hex
            // character rejects the fault.
            f.bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
        }
    }
    const bool stray = f.kind == SimFaultKind::StrayBefore || f.kind == SimFaultKind::StrayAfter;
    // Stray kinds must carry bytes and the other kinds must not carry any.
    if (stray != !f.bytes.empty()) return false;
    fault = f;
    return true;
}

namespace {

// The handset with its memories, before it has a line.
std::unique_ptr<HandsetSim> make_handset(const SimConfig& config, std::string& error_text) {
    auto sim = std::make_unique<HandsetSim>();
    sim->config = config;
    // The IMEI must be exactly 15 decimal digits, because at_imei sends it as it is.
    if (config.imei.size() != 15 || !std::all_of(config.imei.begin(), config.imei.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        error_text = "the IMEI must be 15 digits";
        return nullptr;
    }
    // RAM and FLASH both start as erased memory, all 0xFF.
    sim->ram.assign(SIM_RAM_SIZE, 0xFF);
    sim->flash.assign(SIM_FLASH_SIZE, 0xFF);
    sim->erase_until.assign(FLASH_BLOCKS, Clock::time_point{});
    sim->written.assign(FLASH_BLOCKS, false);
    if (!config.flash_image.empty()) {
        std::ifstream in(config.flash_image, std::ios::binary);
        if (!in) {
            error_text = "cannot read " + config.flash_image;
            return nullptr;
        }
        // A shorter image fills only the start of the FLASH; the rest stays 0xFF.
        in.read(reinterpret_cast<char*>(sim->flash.data()), SIM_FLASH_SIZE);
    }
    sim->mode = config.start_in_boot ? SimMode::BootLoader : SimMode::At;
    return sim;
}

void run_thread(HandsetSim& sim, const std::string& device) {
    // Both line-free times start at sim.start, so the first paced byte in either direction is not
    // held back.
    sim.rx_line_free = sim.tx_line_free = sim.start;
    note(sim, SimEventKind::Note, "START",
         format("START %s, device %s", sim.config.start_in_boot ? "in the boot loader" : "in the firmware",
                device.c_str()));
    HandsetSim* raw = &sim;
    // The thread keeps a plain pointer, so the HandsetSim must outlive it; the destructor stops
    // and joins it first.
    sim.thread = std::thread([raw] { run(*raw); });
}

}  // namespace

std::unique_ptr<HandsetSim> sim_start_in_memory(const SimConfig& config, std::string& error_text) {
    auto sim = make_handset(config, error_text);
    if (!sim) return nullptr;
    // Pacing and hang-ups are turned off for this line; send_bytes also checks for an in-memory
    // line before hanging up.
    sim->config.pace_baud = 0;
    sim->config.hangup_after = -1;
    sim->memory = std::make_shared<SimMemoryLine>();
    sim->start = Clock::now();
    run_thread(*sim, "memory");
    return sim;
}

std::unique_ptr<HandsetSim> sim_start(const SimConfig& config, std::string& error_text) {
    auto sim = make_handset(config, error_text);
    if (!sim) return nullptr;
    sim->pty.link_path = config.link_path;
    // The link path has to be set before pty_open, which points the link at the new device.
    if (!pty_open(sim->pty, error_text)) return nullptr;
    if (pipe2(sim->wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error_text = "cannot create a pipe";
        pty_close(sim->pty);
        return nullptr;
    }
    if (!config.report_path.empty()) {
        sim->report = std::fopen(config.report_path.c_str(), "w");
        if (sim->report == nullptr) {
            error_text = "cannot write " + config.report_path;
            // Each failure closes what was opened before it, and nothing is left open.
            pty_close(sim->pty);
            close(sim->wake[0]);
            close(sim->wake[1]);
            return nullptr;
        }
    }
    sim->start = Clock::now();
    run_thread(*sim, sim->pty.slave_path);
    return sim;
}

HandsetSim::~HandsetSim() {
    // sim_stop returns at once when it has already run, so an explicit stop before destruction
    // does not stop twice.
    if (thread.joinable()) sim_stop(*this);
}

void sim_stop(HandsetSim& sim) {
    {
        std::lock_guard lock(sim.mutex);
        // A second call after the thread has been joined does nothing, so the report gets no
        // second set of WRITTEN notes.
        if (sim.stop && !sim.thread.joinable()) return;
        sim.stop = true;
        sim.changed.notify_all();
    }
    if (sim.memory) {
        std::lock_guard lock(sim.memory->mutex);
        sim.memory->stop = true;
    }
    // The wake cuts short a poll or a condition-variable wait in next_byte, so the thread sees the
    // stop at once.
    wake(sim);
    if (sim.thread.joinable()) sim.thread.join();
    // The notes come after the join, so they show the final written blocks. On a pty line they
    // still reach the report, which is closed only further down.
    for (const std::string& line : sim_written_ranges(sim)) note(sim, SimEventKind::Note, "WRITTEN", line);
    // An in-memory line owns no descriptors, link or report file.
    if (sim.memory) return;
    pty_close(sim.pty);
    // The link is removed so it does not point at a device that no longer exists.
    if (!sim.pty.link_path.empty()) unlink(sim.pty.link_path.c_str());
    close(sim.wake[0]);
    close(sim.wake[1]);
    sim.wake[0] = sim.wake[1] = -1;
    // The report is closed under the lock because record writes to it under the same lock.
    std::lock_guard lock(sim.mutex);
    if (sim.report != nullptr) std::fclose(sim.report);
    sim.report = nullptr;
}

std::string sim_device(const HandsetSim& sim) {
    if (sim.memory) return "memory";
    // The lock is needed because pty_hang_up swaps the pty record on the handset thread. The link,
    // when one is set, is the path that stays valid across hang-ups.
    std::lock_guard lock(sim.mutex);
    return sim.pty.link_path.empty() ? sim.pty.slave_path : sim.pty.link_path;
}

std::vector<SimEvent> sim_events(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    return sim.events;
}

std::vector<SimEvent> sim_errors(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    std::vector<SimEvent> errors;
    std::copy_if(sim.events.begin(), sim.events.end(), std::back_inserter(errors),
                 [](const SimEvent& e) { return e.kind == SimEventKind::Error; });
    return errors;
}

bool sim_wait_events(const HandsetSim& sim, size_t count, int timeout_ms) {
    std::unique_lock lock(sim.mutex);
    return sim.changed.wait_for(lock, milliseconds(timeout_ms), [&] {
        // The count is of all events now held, so after sim_clear_events it counts from zero
        // again.
        return sim.events.size() >= count;
    });
}

bool sim_wait_event(const HandsetSim& sim, const std::string& name, int timeout_ms) {
    std::unique_lock lock(sim.mutex);
    return sim.changed.wait_for(lock, milliseconds(timeout_ms), [&] {
        // Any event with that name counts, including one recorded before the call.
        return std::any_of(sim.events.begin(), sim.events.end(), [&](const SimEvent& e) { return e.name == name; });
    });
}

bool sim_booted(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    return sim.booted;
}

SimMode sim_mode(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    return sim.mode;
}

long sim_bytes_received(const HandsetSim& sim) { return sim.bytes_received; }

long sim_bytes_sent(const HandsetSim& sim) { return sim.bytes_sent; }

void sim_clear_events(HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    sim.events.clear();
}

void sim_set_faults(HandsetSim& sim, const std::vector<SimFault>& faults) {
    std::lock_guard lock(sim.mutex);
    sim.config.faults = faults;
    // The arrival counts restart, so occurrence numbers in the new faults count from this call.
    std::fill(sim.command_counts.begin(), sim.command_counts.end(), 0);
}

void sim_set_hangup_after(HandsetSim& sim, long bytes) {
    std::lock_guard lock(sim.mutex);
    // The budget is counted from the bytes sent so far. For example, with 500 bytes sent, a budget
    // of 20 hangs up after byte 520. A negative value turns the hang-up off.
    sim.config.hangup_after = bytes < 0 ? -1 : sim.bytes_sent + bytes;
}

void sim_send(HandsetSim& sim, const std::vector<uint8_t>& bytes) {
    {
        std::lock_guard lock(sim.mutex);
        // The bytes go out on the handset thread the next time next_byte looks for input; the wake
        // makes that happen at once.
        sim.to_send.push_back(bytes);
    }
    wake(sim);
}

std::vector<uint8_t> sim_flash_copy(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    return sim.flash;
}

std::vector<uint8_t> sim_ram_copy(const HandsetSim& sim) {
    std::lock_guard lock(sim.mutex);
    return sim.ram;
}

bool sim_write_flash_dump(const HandsetSim& sim, const std::string& path) {
    const std::vector<uint8_t> flash = sim_flash_copy(sim);
    // The dump is taken from a copy, so the lock is not held during the file write. The result
    // says whether the stream still reports no error.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(flash.data()), static_cast<std::streamsize>(flash.size()));
    return static_cast<bool>(out);
}

std::vector<std::string> sim_written_ranges(const HandsetSim& sim) {
    std::vector<bool> written;
    {
        std::lock_guard lock(sim.mutex);
        // The flags are copied under the lock and formatted without it.
        written = sim.written;
    }
    std::vector<std::string> lines;
    for (size_t b = 0; b < written.size();) {
        if (!written[b]) {
            ++b;
            continue;
        }
        size_t end = b;
        while (end < written.size() && written[end]) ++end;
        lines.push_back(format("WRITTEN 0x%08X..0x%08X", block_address(b), block_address(end) - 1));
        b = end;
    }
    return lines;
}
