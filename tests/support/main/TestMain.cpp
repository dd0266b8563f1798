// The main of every test program whose folder has no main.cpp of its own.
#include "TestProgram.h"

int main(int argc, char** argv) { return RunTestProgram(argc, argv); }
