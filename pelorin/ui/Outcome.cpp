// Message box texts of the outcome types.
#include "Outcome.h"

#include <cstdio>

namespace {

// Only the OUTCOME_NOT_PERMITTED message uses this name; it is filled into the message's %s.
constexpr const char* device_type_name = "Handset";

}  // namespace

// OUTCOME_OK gives an empty string, which means no message box. Any code not listed falls to the
// default text, including OUTCOME_PROGRAMMING_FAILED and OUTCOME_FAILED.
std::string outcome_message(int type) {
    switch (type) {
    case OUTCOME_OK:
        return {};
    case OUTCOME_NO_PORT:
        return "Could not open COM port. Check that no other application is using the port.";
    case OUTCOME_BAD_RATE:
        return "The COM port does not support the requested baud rate";
    case OUTCOME_NO_PHONE:
        return "Phone is not connected or in upgrade mode";
    case OUTCOME_BAD_FIRMWARE:
        return "Invalid firmware (or firmware version not found)";
    case OUTCOME_BAD_HARDWARE:
        return "Programmer does not support this phone hardware version";
    case OUTCOME_NO_ID:
        return "Could not get phone ID";
    case OUTCOME_NOT_PERMITTED: {
        // snprintf writes at most 159 characters plus the terminator, so a longer name would be
        // cut short rather than overrun the buffer.
        char text[160];
        std::snprintf(text, sizeof text,
                      "This programmer only programs %s devices. Your IMEI indicates that the device is not one of "
                      "these.",
                      device_type_name);
        return text;
    }
    default:
        return "Programming failed";
    }
}
