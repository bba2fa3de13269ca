// The one place where Pelorin.exe meets Pelorin's core: the command line, the outcome texts, the
// image's version line, log.txt, the upgrade job and the Utilities commands. The window code
// includes no header of the core, only this one, so a change of the core's interface is a change
// of Core.cpp alone. Nothing here knows of windows or threads: the window runs a Job's
// operations on its worker thread and posts the events to itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FirmwareImage;

namespace core {

// Outcome types: the message box of each, and the exit code of an unattended run.
constexpr int OUTCOME_OK = 0;
constexpr int OUTCOME_NO_PORT = 1;
constexpr int OUTCOME_BAD_FIRMWARE = 4;
constexpr int OUTCOME_PROGRAMMING_FAILED = 7;
constexpr int EXIT_DEFAULT = 8;  // the window closed, or a mistake on the command line
constexpr int PORT_FIRST = 1;
constexpr int PORT_LAST = 16;
constexpr int PROGRESS_MAX = 1000;

struct Options {
    int port = 1;
    int rate = 115200;  // the programming rate
    bool unattended = false;
    bool utilities = false;
    bool help = false;
    std::string device;  // -d: the device behind the chosen port; empty: COM<port>
};

// The command line after the program name; false with the message on a mistake.
bool parse_options(std::string_view command_line, Options& options, std::string& error);
// The options and exit codes, for the -h message box.
std::string options_help();

// The message box text of an outcome type; empty for 0.
std::string outcome_text(int type);

const FirmwareImage* carried_image();
// "Phone will be upgraded to version <CP code version>"; empty when the version cannot be read.
std::string version_line(const FirmwareImage* image);
int programmer_version_major();
int programmer_version_minor();

// log.txt in the working directory: emptied, then every message of a check or an upgrade is
// appended to it, until log_stop.
bool log_start();
void log_stop();

// The device of a COM port number of the list: the one of -d for the chosen port, else COM<n>.
std::string device_of_port(const Options& options, int port);

// What a check or an upgrade reports; each is called on the thread that runs the operation.
struct JobEvents {
    // The check, the image choice or the start ended the operation with this outcome.
    std::function<void(int outcome)> failed;
    std::function<void()> connection_ok;      // check: the handset answers and is supported
    // The image for the hardware found, with its version line (empty: unreadable).
    std::function<void(const FirmwareImage* image, const std::string& version_line)> image_chosen;
    std::function<void()> started;               // the programming has begun
    std::function<void(int position)> progress;  // 0..1000
    std::function<void(bool ok)> programmed;     // the programming has ended
};

// One handset on one COM port.
class Job {
public:
    explicit Job(std::string device);
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // The connection check, then the image for the hardware found.
    void check(int rate, const FirmwareImage* current, const JobEvents& events);
    // Check, image, start and every step. unattended: an image whose version cannot be read
    // ends the run before the phone is written (else image_chosen reports it and the run goes on).
    void upgrade(int rate, const FirmwareImage* current, bool unattended, const JobEvents& events);
    // Any thread: the running upgrade stops at its next step.
    void request_stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The Utilities commands.
struct CommandType {
    std::string list_text;
    std::string description;
    bool size, buff, flash, misc, data;  // the fields it uses
};
std::vector<CommandType> command_types();
std::vector<std::string> data_pattern_texts();

enum class Field { Size, Buff, Flash, Misc };
// Whether a field takes a typed character, and the number a field's text gives (0 when empty).
bool field_accepts(Field field, char c);
uint32_t field_number(Field field, std::string_view text);

struct ServiceInput {
    int type = 0;
    uint32_t size = 0, buff_addr = 0, flash_addr = 0, misc = 0;
    int pattern = -1;  // none: zeros
};
struct ServiceOutput {
    std::string response;            // lines ending in CR LF, for the response box
    std::vector<std::string> boxes;  // message boxes to show
};

// The boot-loader commands on one port: open brings the phone into its boot loader (as a check
// does) and keeps the port open until close.
class Service {
public:
    explicit Service(std::string device);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    int open(int rate);  // the outcome type; 0: ready
    void send(const ServiceInput& input, ServiceOutput& output);
    // Any thread: the command under way ends at its next exchange, and so does every later one.
    void request_stop();
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace core
