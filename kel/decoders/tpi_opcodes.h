// Test-port command mnemonics by opcode, known to both directions of the test-port <-> DPL link.
#pragma once

#include <array>
#include <cstdint>

// The commands both sides know.
inline constexpr CodeName tpi_opcode_list[] = {
    {21, "SPOW"}, {22, "SRFP"}, {23, "SNDG"}, {24, "SDRB"}, {25, "SDRF"}, {26, "SDRG"}, {27, "SART"}, {28, "SAHR"},
    {29, "SBBF"}, {30, "SIFG"}, {31, "PCHR"}, {32, "EMMI"}, {33, "EMMI"}, {34, "EMMI"}, {35, "EMMI"}, {36, "EMMI"},
    {37, "SCHN"}, {38, "SFRE"}, {39, "SOFF"}, {40, "SNGS"}, {41, "SIFB"}, {42, "SFIL"}, {43, "TAGC"}, {44, "TADM"},
    {45, "SIDD"}, {46, "SNZF"}, {47, "RQTC"}, {48, "RSTC"}, {49, "RQLW"}, {50, "RSLW"}, {51, "SCWR"}, {52, "PGPA"},
    {53, "SRAM"}, {54, "RSRM"}, {55, "PGAD"}, {56, "RQBE"}, {57, "RDAD"}, {58, "RSAD"}, {59, "SRTC"}, {60, "RRTC"},
    {61, "RSRC"}, {62, "RA2D"}, {63, "A2DR"}, {64, "EMMI"}, {65, "EMMI"}, {66, "DCPH"}, {67, "DCRS"}, {68, "ACPH"},
    {69, "ACRS"}, {70, "SAUT"}, {71, "SNMG"}, {72, "RBIC"}, {73, "RSBI"}, {74, "SBIC"}, {75, "EURT"}, {76, "TURT"},
    {77, "RURT"}, {78, "SURT"}, {79, "MURT"}, {80, "RQSP"}, {81, "RSSP"}, {82, "TDSP"}, {83, "SMDM"}, {84, "RMDM"},
    {85, "SEED"}, {86, "SVOC"}, {87, "RVOC"}, {88, "DSP0"}, {89, "DSP1"}, {98, "I2CA"}, {99, "I2CR"}, {100, "RQIO"},
    {101, "RSIO"}, {102, "RQ1W"}, {103, "RS1W"}, {104, "PDAC"}, {105, "PARS"}, {106, "PAPH"}, {107, "SIDA"},
    {108, "RIDA"}, {109, "IQRS"}, {110, "ACMS"}, {111, "IQBL"}, {112, "RSGC"}, {113, "SNGC"}, {114, "RDGC"},
    {115, "SHSR"}, {116, "EHSR"}, {117, "HSDI"}, {118, "WHSD"}, {119, "RQHS"}, {120, "RSHS"}, {121, "RQCS"},
    {122, "RSCS"}, {131, "SEND"}, {132, "REC1"}, {133, "RECV"}, {134, "REC0"}, {135, "SACQ"}, {136, "DBCH"},
    {137, "UBCH"}, {138, "STCH"}, {139, "SPAY"}, {140, "RCHM"}, {141, "RCSC"}, {142, "RCSE"}, {143, "DACQ"},
    {144, "DSYN"}, {145, "DTCH"}, {146, "ABRT"}, {147, "SSVS"}, {148, "STPM"}, {149, "IDLE"}, {150, "RQHO"},
    {151, "RSHO"}, {152, "RQST"}, {153, "RSST"}, {154, "KEYS"}, {155, "HOK0"}, {156, "HOK1"}, {157, "UIFT"},
    {158, "RSPM"}, {159, "RQDM"}, {160, "SRXP"}, {161, "RTXP"}, {162, "TXPR"}, {163, "STGP"}, {164, "RQSS"},
    {165, "RSSS"}, {166, "CLII"}, {167, "CLIO"}, {196, "EMMI"}, {198, "RQBT"}, {199, "RSBT"}, {200, "ETST"},
    {201, "EXST"}, {202, "EDLM"}, {203, "RSDL"}, {204, "EXDL"}, {205, "RXDL"}, {206, "EFRQ"}, {207, "RSEF"},
    {208, "PFSR"}, {209, "PFBA"}, {210, "PFBD"}, {211, "RSPF"}, {212, "PEBA"}, {213, "RSPE"}, {214, "CLEL"},
    {215, "RQVN"}, {216, "RSVN"}, {217, "RQEE"}, {218, "RSEE"}, {219, "SEEP"}, {220, "REEP"}, {221, "SVOL"},
    {222, "POWR"}, {223, "RQEL"}, {224, "RSEL"}, {225, "UPLE"}, {226, "RSUE"}, {227, "STRC"}, {228, "ETRC"},
    {229, "DTRC"}, {230, "RTRC"}, {231, "SAUP"}, {232, "STSP"}, {233, "RTSP"}, {234, "RQPT"}, {235, "EMMI"},
    {236, "RQPW"}, {237, "RSPW"}, {238, "RSPT"}, {239, "STBD"}, {240, "ER00"}, {241, "ER01"}, {242, "ER02"},
    {243, "ER03"}, {244, "FCIE"}, {255, "RESE"},
};

// The RF test and connect commands, known only to the receive side.
inline constexpr CodeName tpi_rx_only_opcode_list[] = {
    {93, "RFTE"}, {94, "RFTX"}, {95, "RFRX"}, {96, "CNCT"}, {97, "CNCR"},
};

// 256 mnemonics indexed by opcode; every opcode not listed is "UNRECOGNISED".
inline constexpr auto tpi_opcodes = [] {
    // Value-initialised to null pointers first, because a variable in a constant-evaluated lambda
    // must be initialised before the lambda fills it.
    std::array<const char*, 256> table{};
    // Every opcode starts as UNRECOGNISED, so the gaps in the common list read that name: 0 to 20,
    // 90 to 97, 123 to 130, 168 to 195, 197 and 245 to 254.
    table.fill("UNRECOGNISED");
    // Each listed row overwrites its opcode's slot, and a value listed twice keeps its later name.
    // Several opcodes share one mnemonic, for example 32 to 36 all read EMMI. A value above 255
    // would index past the array.
    for (const auto& row : tpi_opcode_list) table[row.value] = row.name;
    return table;
}();

// The receive side's table: the common commands plus its own.
inline constexpr auto tpi_rx_opcodes = [] {
    // Starts from a copy of the common table, so the receive side also knows every common command.
    std::array<const char*, 256> table = tpi_opcodes;
    // Fills opcodes 93 to 97, which the common table leaves as UNRECOGNISED. A row here on an
    // opcode that the common list also names would replace that name for the receive side only.
    for (const auto& row : tpi_rx_only_opcode_list) table[row.value] = row.name;
    // Both tables are built at compile time. For example, opcode 96 reads CNCT here but
    // UNRECOGNISED in tpi_opcodes.
    return table;
}();
