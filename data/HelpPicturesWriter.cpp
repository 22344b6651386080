#include <string>

#include "data/DataTool.h"

bool WriteHelpPictures(const WriterContext&, std::string&) { return true; }
