#include <string>

#include "data/DataTool.h"

bool WriteSounds(const WriterContext&, std::string&) { return true; }
