// Key names and key events of the handset keypad, shared by the HSC and HSC -> audio decoders.
#pragma once

// Indexed by key code.
inline constexpr const char* key_name[] = {
    "HSCK_KEY_CCITT_0",       "HSCK_KEY_CCITT_1",         "HSCK_KEY_CCITT_2",        "HSCK_KEY_CCITT_3",
    "HSCK_KEY_CCITT_4",       "HSCK_KEY_CCITT_5",         "HSCK_KEY_CCITT_6",        "HSCK_KEY_CCITT_7",
    "HSCK_KEY_CCITT_8",       "HSCK_KEY_CCITT_9",         "HSCK_KEY_CCITT_STAR",     "HSCK_KEY_CCITT_POUND",
    "HSCK_KEY_OTHER_NON_VOL", "HSCK_KEY_OTHER_VOLUME",    "HSCK_KEY_INVALID",        "HSCK_KEY_MENU_FORWARD",
    "HSCK_KEY_MENU_BACK",     "HSCK_KEY_PB_HOTKEY",       "HSCK_KEY_SMS_HOTKEY",     "HSCK_KEY_VOICEMAIL",
    "HSCK_KEY_SEND",          "HSCK_KEY_END",             "HSCK_KEY_MUTE",           "HSCK_KEY_VOL_UP",
    "HSCK_KEY_VOL_DOWN",      "HSCK_KEY_DIRECT_DIAL1",    "HSCK_KEY_DIRECT_DIAL2",   "HSCK_KEY_VOL_ONE_BUTTON",
    "HSCK_KEY_KNIFESWITCH",   "HSCK_KEY_HOOKSWITCH_OFF",  "HSCK_KEY_HOOKSWITCH_ON",  "HSCK_KEY_VA_RECORD",
    "HSCK_KEY_SHOW_SERVICES", "HSCK_KEY_MENU_HOTKEY",     "HSCK_KEY_OPTION",         "HSCK_KEY_FAST_ACCESS",
    "HSCK_KEY_CLEAR",         "HSCK_KEY_SOFTKEY_0",       "HSCK_KEY_UNUSED_SK_1",    "HSCK_KEY_UNUSED_SK_2",
    "HSCK_KEY_STORE",         "HSCK_KEY_RECALL",          "HSCK_KEY_SMART_BUTTON",   "HSCK_KEY_INFO_STATUS",
    "HSCK_KEY_SCROLL_BACK",   "HSCK_KEY_SCROLL_FORWARD",  "HSCK_KEY_NOSCROLL_STAR",  "HSCK_KEY_NOSCROLL_POUND",
    "HSCK_KEY_SMS",           "HSCK_KEY_PHONEBOOK",       "HSCK_KEY_INFORMATION",    "HSCK_KEY_KEYPAD_LOCK",
    "HSCK_KEY_FORWARD",       "HSCK_KEY_BACKWARD",
};
// Fails the build unless the table holds exactly 54 names for key codes 0 to 53. An entry added or
// dropped by mistake would shift every later key name by one, and this catches it at compile time.
// A key code of 54 or more has no entry here, and code 14 is the table's own invalid key. The rows
// are laid out four to a line, so row n starts at code 4n, and the last row holds codes 52 and 53.
static_assert(sizeof key_name / sizeof key_name[0] == 54);

// A key (or DTMF key) event: released or pressed.
inline constexpr const char* key_event_names[] = {"HSCK_KEY_RELEASE", "HSCK_KEY_PRESS"};
