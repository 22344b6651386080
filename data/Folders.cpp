#include <string>

#include "data/DataTool.h"

// The folders the game expects beside its data: player profiles start empty.
bool WriteFolders(const WriterContext& context, std::string& error) {
    for (const char* folder : {"profiles", "tileset", "levelset"}) {
        if (!MakeDirectories(context.GamePath(folder))) {
            error = "cannot make " + context.GamePath(folder);
            return false;
        }
    }
    return true;
}
