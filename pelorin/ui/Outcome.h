// Outcome types of the main window (the codes of JobCode in Upgrade.h) and the message box text
// of each type.
#pragma once

#include <string>

#include "Upgrade.h"

constexpr int OUTCOME_OK = static_cast<int>(JobCode::Ok);
constexpr int OUTCOME_NO_PORT = static_cast<int>(JobCode::NoPort);
constexpr int OUTCOME_BAD_RATE = static_cast<int>(JobCode::BadRate);
constexpr int OUTCOME_NO_PHONE = static_cast<int>(JobCode::NoPhone);
constexpr int OUTCOME_BAD_FIRMWARE = static_cast<int>(JobCode::BadFirmware);
constexpr int OUTCOME_BAD_HARDWARE = static_cast<int>(JobCode::BadHardware);
constexpr int OUTCOME_NO_ID = static_cast<int>(JobCode::NoId);
constexpr int OUTCOME_PROGRAMMING_FAILED = static_cast<int>(JobCode::ProgrammingFailed);
constexpr int OUTCOME_FAILED = static_cast<int>(JobCode::Failed);
constexpr int OUTCOME_NOT_PERMITTED = static_cast<int>(JobCode::NotPermitted);

// The message box text of an outcome type; empty for type 0 (no message).
std::string outcome_message(int type);
