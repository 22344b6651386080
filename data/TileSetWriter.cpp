#include <string>

#include "data/DataTool.h"

bool WriteTileSet(const WriterContext&, std::string&) { return true; }
