#include <string>

#include "data/DataTool.h"

bool WriteMusic(const WriterContext&, std::string&) { return true; }
