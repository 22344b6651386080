#include <string>

#include "data/DataTool.h"

bool WriteCharacter(const WriterContext&, std::string&) { return true; }
