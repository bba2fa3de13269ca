// The carried firmware: the blob made by mkfirmware at build time, placed in read-only data by
// the assembler, so the build never compiles a multi-megabyte array.
#ifndef CARRIED_FIRMWARE_PATH
#error "CARRIED_FIRMWARE_PATH names the image file"
#endif

#ifdef _WIN32
// The same in a Windows object file: read-only data section, no ELF symbol types or sizes.
__asm__(
    "  .section .rdata$carried_firmware,\"dr\"\n"
    "  .balign 16\n"
    "  .globl carried_firmware_start\n"
    "carried_firmware_start:\n"
    "  .incbin \"" CARRIED_FIRMWARE_PATH "\"\n"
    "  .globl carried_firmware_end\n"
    "carried_firmware_end:\n"
    "  .byte 0\n"
    "  .text\n");
#else
__asm__(
    "  .section .rodata.carried_firmware,\"a\",@progbits\n"
    "  .balign 16\n"
    "  .globl carried_firmware_start\n"
    "  .type carried_firmware_start, @object\n"
    "carried_firmware_start:\n"
    "  .incbin \"" CARRIED_FIRMWARE_PATH "\"\n"
    "  .globl carried_firmware_end\n"
    "  .type carried_firmware_end, @object\n"
    "carried_firmware_end:\n"
    "  .byte 0\n"
    "  .size carried_firmware_start, carried_firmware_end - carried_firmware_start\n"
    "  .previous\n");
#endif
