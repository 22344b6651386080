// Korvaste: program entry. No command line is read.
#include "engine/StartUp.h"

int main() {
    return RunProgram();
}
