// Outcome types of the main window: what a result code of the connection check or of the
// upgrade start turns into, and the message box text of each type.
#pragma once

#include <string>

constexpr int OUTCOME_OK = 0;
constexpr int OUTCOME_NO_PORT = 1;
constexpr int OUTCOME_BAD_RATE = 2;
constexpr int OUTCOME_NO_PHONE = 3;
constexpr int OUTCOME_BAD_FIRMWARE = 4;
constexpr int OUTCOME_BAD_HARDWARE = 5;
constexpr int OUTCOME_NO_ID = 6;
constexpr int OUTCOME_PROGRAMMING_FAILED = 7;
constexpr int OUTCOME_FAILED = 8;
constexpr int OUTCOME_NOT_PERMITTED = 9;

// The outcome type of a result code of check_connection or start_upgrade (0 stays 0).
int outcome_for_code(int code);
// The message box text of an outcome type; empty for type 0 (no message).
std::string outcome_message(int type);
