// Korvaste: program entry. No command line is read.
#include "app/StartUp.h"

int main() {
    return RunProgram();
}
