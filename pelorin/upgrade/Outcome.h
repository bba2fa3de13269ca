// Outcome types of a check or an upgrade: the numbers every front end shows and an unattended run
// exits with, and the message text of each. The one table of them; front ends only render it.
#pragma once

#include <string>

enum class JobCode : int {
    Ok = 0,
    NoPort = 1,             // the port cannot be opened
    BadRate = 2,            // the port cannot be opened at the rate
    NoPhone = 3,            // no phone answers
    BadFirmware = 4,        // no image, or its version cannot be read
    BadHardware = 5,        // hardware ID not supported
    NoId = 6,               // the phone gave no hardware ID
    ProgrammingFailed = 7,  // a step of the programming failed
    Failed = 8,             // refused: a job already running, no image; also a job stopped from outside
    NotPermitted = 9,       // the IMEI shows a device type that may not be upgraded
};

// The message box text of an outcome type; empty for Ok (no message). Types 7, 8 and any number
// outside the table read "Programming failed".
std::string outcome_message(JobCode code);
std::string outcome_message(int type);
