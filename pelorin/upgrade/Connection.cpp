// Connection check, baud-rate search, IMEI check and handset identification.
#include "Connection.h"

#include <chrono>
#include <thread>

namespace {

constexpr int AT_PROBE_TIMEOUT_MS = 300;
// A line that keeps sending without ever giving the awaited answer must not hold the tool for
// ever: an answer longer than this is taken as no answer.
constexpr int AT_ANSWER_MAX_BYTES = 512;
constexpr size_t IMEI_DIGITS = 15;

// One wait of the check; false when a stop ended it.
bool pause(const Waits* waits, int ms) {
    if (waits != nullptr) return waits->sleep(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return true;
}

bool stopped(const Waits* waits) { return waits != nullptr && waits->stopped(); }

bool write_text(Port& port, const char* text, int count) {
    return port.write(reinterpret_cast<const uint8_t*>(text), count);
}

bool read_byte(Port& port, uint8_t& byte) { return port.read(&byte, 1); }

}  // namespace

const std::array<int, 8> baud_search_rates{19200, 115200, 38400, 9600, 4800, 2400, 1200, 600};

bool at_probe(Port& port, const Waits* waits) {
    if (!pause(waits, 200)) return false;
    write_text(port, "AT\r", 3);
    if (!pause(waits, 200)) return false;  // its answer is not read
    port.set_read_timeout(AT_PROBE_TIMEOUT_MS);
    port.purge_rx();
    write_text(port, "ATV1Q0\r", 7);
    // "OK" anywhere in the answer; an 'O' followed by anything else consumes both bytes.
    uint8_t byte = 0;
    for (int n = 0; n < AT_ANSWER_MAX_BYTES; ++n) {
        if (!read_byte(port, byte)) return false;
        if (byte != 'O') continue;
        if (!read_byte(port, byte)) return false;
        ++n;
        if (byte == 'K') return true;
    }
    return false;
}

int search_baud_rate(Port& port, const LogHook& log, const Waits* waits) {
    for (const int rate : baud_search_rates) {
        if (stopped(waits)) return 0;
        log_format(log, "Trying %d baud", rate);
        if (!port.open(rate)) {
            log_format(log, "*** Can't open COM port at %d baud***\r\n", rate);
            continue;
        }
        port.set_dtr(false);
        const bool waited = pause(waits, 200);
        port.set_dtr(true);
        if (waited && at_probe(port, waits)) {
            log_format(log, " - succeeded\r\n");
            port.close();
            return rate;
        }
        log_format(log, " - failed\r\n");
        port.close();
    }
    return 0;
}

bool imei_type_permitted(std::string_view imei) {
    // Digits 5 and 6 of the IMEI give the device type; "14" is a handset.
    return imei.size() == IMEI_DIGITS && imei[4] == '1' && imei[5] == '4';
}

bool imei_permits(Port& port, int rate, const LogHook& log, const Waits* waits) {
    if (!port.open(rate)) return false;
    port.set_dtr(false);
    const bool waited = pause(waits, 100);
    port.set_dtr(true);
    if (!waited || !pause(waits, 100)) {
        port.close();
        return false;
    }
    write_text(port, "AT+CGSN\r", 8);
    char imei[IMEI_DIGITS + 1] = {};
    size_t digits = 0;
    uint8_t byte = 0;
    for (int n = 0; digits < IMEI_DIGITS; ++n) {
        if (n == AT_ANSWER_MAX_BYTES || !read_byte(port, byte)) {
            port.close();
            return false;
        }
        if (byte >= '0' && byte <= '9')
            imei[digits++] = static_cast<char>(byte);
        else
            digits = 0;
    }
    imei[IMEI_DIGITS] = '\0';
    log_format(log, "IMEI=%s\r\n", imei);
    port.close();
    return imei_type_permitted(imei);
}

namespace {

// The port would not open: the reason goes with the result, for the front end to name.
void note_open_failure(const Port& port, HandsetFound& found) {
    found.port_error = port.last_error();
    found.port_reason = port.error_text();
}

}  // namespace

ConnResult check_connection(Port& port, int rate, const LogHook& log, HandsetFound& found, const Waits* waits) {
    found.hardware = nullptr;
    found.link = LinkStatus{};
    found.port_error = PortError::None;
    found.port_reason.clear();
    port.close();  // a port still held by a finished upgrade

    if (!port.open(9600)) {
        note_open_failure(port, found);
        log_format(log, "*** Can't open COM port ***\r\n");
        return ConnResult::CONN_NO_PORT;
    }
    port.close();  // that open only showed the port exists and is free

    const int r0 = rate < 115200 ? rate : 115200;
    if (!port.open(r0)) {
        note_open_failure(port, found);
        log_format(log, "*** Can't open COM port at %d baud rate ***\r\n", r0);
        return ConnResult::CONN_NO_RATE;
    }
    BootLink link(port);
    if (waits != nullptr) link.set_stop(&waits->stop);
    port.set_dtr(true);
    if (!pause(waits, 100)) {
        port.close();
        return ConnResult::CONN_STOPPED;
    }
    port.purge_rx();
    if (!link.ping()) {
        log_format(log, "*** Initial ping fails ***\r\n");
        port.close();
        const int found_rate = search_baud_rate(port, log, waits);
        if (stopped(waits)) return ConnResult::CONN_STOPPED;
        if (found_rate == 0) {
            log_format(log, "*** Couldn't find baud rate ***\r\n");
            return ConnResult::CONN_NO_PHONE;
        }
        const bool permitted = imei_permits(port, found_rate, log, waits);
        if (stopped(waits)) return ConnResult::CONN_STOPPED;
        if (!permitted) {
            log_format(log, "Upgrade not permitted for this phone type\r\n");
            return ConnResult::CONN_NOT_PERMITTED;
        }
        // Restart the phone into its boot loader; it does not answer this command.
        if (port.open(found_rate)) {
            port.set_dtr(false);
            bool waited = pause(waits, 100);
            port.set_dtr(true);
            waited = waited && pause(waits, 100);
            if (waited) write_text(port, "AT**\r\n", 6);
            waited = waited && pause(waits, 300);
            port.close();
            if (!waited) return ConnResult::CONN_STOPPED;
        }
        // The boot loader is reached at the full programming rate.
        port.open(rate);
        if (!pause(waits, 200)) {
            port.close();
            return ConnResult::CONN_STOPPED;
        }
        port.purge_rx();
        if (LinkStatus s = link.ping(); !s) {
            found.link = s;
            log_format(log, "*** No response from device ***\r\n");
            port.close();
            return ConnResult::CONN_NO_PHONE;
        }
    }

    if (stopped(waits)) {
        port.close();
        return ConnResult::CONN_STOPPED;
    }
    ConnResult result = ConnResult::CONN_OK;
    uint16_t id = 0;
    if (LinkStatus s = link.get_id(id); !s) {
        found.link = s;
        log_format(log, "*** Failed getting hardware version from phone ***\r\n");
        result = ConnResult::CONN_NO_ID;
    } else if (const HardwareRow* row = find_hardware(id); row != nullptr && build_sector_table(*row, found.sectors)) {
        found.hardware = row;
        log_format(log, "Phone H/W ID = %d:\r\n  - Info block addr = 0x%08lx\r\n", int{id},
                   static_cast<unsigned long>(row->info_block_addr));
        log_format(log, "Connection to phone is OK\r\n");
    } else {
        // No row, or a FLASH map too large for the sector table: this hardware is not supported.
        log_format(log, "*** Programmer does not support device hardware version (ID %d) ***\r\n", int{id});
        result = ConnResult::CONN_BAD_ID;
    }
    port.close();
    return result;
}
