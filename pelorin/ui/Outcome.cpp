#include "Outcome.h"

#include <array>
#include <cstdio>

namespace {

struct CodeRow {
    int code;
    int type;
};

// Result codes 1 (busy) and 8 (no image) and anything unknown fall through to OUTCOME_FAILED.
constexpr std::array<CodeRow, 7> code_types{{
    {0, OUTCOME_OK},
    {2, OUTCOME_NO_PORT},
    {3, OUTCOME_BAD_RATE},
    {4, OUTCOME_NO_PHONE},
    {5, OUTCOME_NO_ID},
    {6, OUTCOME_BAD_HARDWARE},
    {7, OUTCOME_NOT_PERMITTED},
}};

constexpr const char* device_type_name = "Handset";

}  // namespace

int outcome_for_code(int code) {
    for (const CodeRow& row : code_types)
        if (row.code == code) return row.type;
    return OUTCOME_FAILED;
}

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
