// The Utilities console's command list as service staff see it: every entry's list text and the
// description shown when it is selected, byte for byte (typos included), in list order.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "UtilitiesDialog.h"
#include "ui_test_support.h"

namespace {

// One entry of the command list: the text shown in the list and the description shown when it is
// chosen.
struct TypeRow {
    const char* list_text;
    const char* description;
};

// Worked out from the console's documented command table.
constexpr TypeRow expected_types[] = {
    {"PING", "Checks connection to phone."},
    {"GETID", "Gets ID from phone. This identifies FLASH sector size etc."},
    {"WRITEBUFF", "Writes some data to the download RAM buffer in the phone."},
    {"READBUFF", "Reads some data from the download RAM buffer in the phone."},
    {"CLEARBUFF", "Fills the download RAM buffer in the phone with a 1-byte pattern (from MISC field)."},
    {"ERASECHIP",
     "Starts an erase of the entire FLASH chip. The command completes before the erase completes (this can takes "
     "minutes)."},
    {"ERASESECT",
     "Starts the erase of one sector of the FLASH. The command completes before the erase completes, allowing data "
     "transfer commands to happen in parallel."},
    {"WRITESECT", "Writes the contents of the download RAM buffer to a sector of FLASH"},
    {"READSECT", "Reads a sector of FLASH into the download RAM buffer on the phone"},
    {"READEEP", "Reads data from the phone's EEPROM into the download RAM buffer."},
    {"WRITELCD", "Transfers data from the download RAM buffer to the phone's LCD."},
    {"BOOT", "Makes the phone start execution of its main firmware."},
    {"--- Program FLASH sector ---", "Reads a FLASH sector and transfers the data to the PC"},
    {"--- Read FLASH sector ---", "Writes data on PC to a FLASH sector via the download RAM buffer"},
    {"--- INVALID command type ---", "Sends a command byte that the phone won't recognise"},
    {"--- Download buffer read/write test ---",
     "Performs a random access read/write test to the download RAM bufferin the phone"},
    {"--- FLASH read/write test ---",
     "Writes to one or more FLASH sectors and verifies the results. Size field specifies number of secotrs to test."},
    {"--- Send random bytes ---",
     "Sends random bytes to the phone to test the robustness of the protocol. Size field is number of bytes to send."},
    {"--- Read Info Block ---",
     "Reads the info block in the phone. This says whether it was programmed OK, the programming date, the "
     "programmer version number etc."},
};

}  // namespace

// One data row per entry of expected_types, with the row's index taken as the list position, so
// the array order must match the list order.
class CommandTypesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row, so record_boxes is called afresh for each one.
    void init() { record_boxes(); }

    void list_and_description_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("list_text");
        QTest::addColumn<QString>("description");
        int index = 0;
        for (const TypeRow& row : expected_types) {
            // Rows are named after their list text, so a failure names the entry.
            QTest::newRow(row.list_text) << index << QString(row.list_text) << QString(row.description);
            ++index;
        }
    }
    // Choosing an entry in the list shows its own description.
    void list_and_description() {
        QFETCH(int, index);
        QFETCH(QString, list_text);
        QFETCH(QString, description);
        UtilitiesDialog d;
        // The count is checked on every row, so an extra or missing entry fails each of them.
        QCOMPARE(d.type_list()->count(), int(std::size(expected_types)));
        QCOMPARE(d.type_list()->itemText(index), list_text);
        // Another index is chosen first because QComboBox does not report a change when the
        // current index is set to itself. Without this, row 0 on a new dialog would not show a
        // description through the change.
        d.type_list()->setCurrentIndex(index == 0 ? 1 : 0);
        d.type_list()->setCurrentIndex(index);
        QCOMPARE(d.description()->toPlainText(), description);
    }
};

std::unique_ptr<QObject> make_command_types_test() { return std::make_unique<CommandTypesTest>(); }

#include "test_command_types.moc"
