// Message texts of the outcome types.
#include "Outcome.h"

#include <array>
#include <string_view>

namespace {

struct OutcomeRow {
    JobCode code;
    std::string_view text;
};

// ProgrammingFailed and Failed have no row, so both fall through to PROGRAMMING_FAILED in the
// lookups below. Ok maps to an empty text.
constexpr std::array<OutcomeRow, 8> outcome_texts{{
    {JobCode::Ok, ""},
    {JobCode::NoPort, "Could not open COM port. Check that no other application is using the port."},
    {JobCode::BadRate, "The COM port does not support the requested baud rate"},
    {JobCode::NoPhone, "Phone is not connected or in upgrade mode"},
    {JobCode::BadFirmware, "Invalid firmware (or firmware version not found)"},
    {JobCode::BadHardware, "Programmer does not support this phone hardware version"},
    {JobCode::NoId, "Could not get phone ID"},
    // "Handset": the only device type the tool programs (digits 5 and 6 of the IMEI, "14").
    {JobCode::NotPermitted,
     "This programmer only programs Handset devices. Your IMEI indicates that the device is not one of these."},
}};

constexpr std::string_view PROGRAMMING_FAILED = "Programming failed";

}  // namespace

// Linear search of the eight rows; the first row with a matching code wins.
std::string outcome_message(JobCode code) {
    for (const OutcomeRow& row : outcome_texts)
        if (row.code == code) return std::string(row.text);
    return std::string(PROGRAMMING_FAILED);
}

// For a bare number such as an exit status: 9 finds NotPermitted's row, while 7, 8, a negative
// number or anything from 10 up gives PROGRAMMING_FAILED.
std::string outcome_message(int type) {
    for (const OutcomeRow& row : outcome_texts)
        if (static_cast<int>(row.code) == type) return std::string(row.text);
    return std::string(PROGRAMMING_FAILED);
}
