/*
 * Passes the command line to kel_main and returns its status as the process exit code.
 */
#include "parser.h"

int main(int argc, char** argv) { return kel_main(argc, argv); }
