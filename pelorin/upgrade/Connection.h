// Connection check: finds the handset on a port (boot loader or AT commands at a searched baud
// rate), reads its IMEI, brings it into its boot loader, identifies the hardware and builds the
// FLASH sector table. Every message goes to the log hook.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "BootLink.h"
#include "Clock.h"
#include "Hardware.h"
#include "JobLog.h"
#include "Port.h"

enum class ConnResult : int {
    CONN_OK = 0,             // boot loader answers, hardware ID supported, sector table built
    CONN_BUSY = 1,           // an upgrade is in progress; nothing was done
    CONN_NO_PORT = 2,        // the port cannot be opened at all
    CONN_NO_RATE = 3,        // the port cannot be opened at the starting rate
    CONN_NO_PHONE = 4,       // no baud rate found, or no answer after entering the boot loader
    CONN_NO_ID = 5,          // GETID failed
    CONN_BAD_ID = 6,         // hardware ID not in the hardware table
    CONN_NOT_PERMITTED = 7,  // the IMEI shows a device type that may not be upgraded
    CONN_STOPPED = 8,        // stopped from outside (the front end is closing); nothing more was sent
};

// What a check found, and why it failed where the port or the link said so.
struct HandsetFound {
    const HardwareRow* hardware = nullptr;  // none until a check succeeds; cleared when one starts
    SectorTable sectors;                    // built from the row by a successful check
    LinkStatus link;                        // the exchange that failed
    PortError port_error = PortError::None; // the port could not be opened
    std::string port_reason;                // the system's reason for that
};

// Baud rates the search tries, in order.
extern const std::array<int, 8> baud_search_rates;

// rate is the programming rate. Leaves the port closed. Every wait goes through waits (none: the
// system clock, never stopped); a stop ends the check at its next wait with CONN_STOPPED.
ConnResult check_connection(Port& port, int rate, const LogHook& log, HandsetFound& found,
                            const Waits* waits = nullptr);

// Internal steps, exposed for tests.
// The rate found, 0 when none answers (or a stop came).
int search_baud_rate(Port& port, const LogHook& log, const Waits* waits = nullptr);
bool at_probe(Port& port, const Waits* waits = nullptr);
bool imei_permits(Port& port, int rate, const LogHook& log, const Waits* waits = nullptr);
// Whether a 15-digit IMEI belongs to a device type that may be upgraded.
bool imei_type_permitted(std::string_view imei);
