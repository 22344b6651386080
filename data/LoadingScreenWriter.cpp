#include <string>

#include "data/DataTool.h"

bool WriteLoadingScreen(const WriterContext&, std::string&) { return true; }
