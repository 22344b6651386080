/*
 * Loads a game datafile at colour depth 8 under its password, then clears the password and sets
 * depth 16 again before returning the data.
 */
#include "tests/help/ReferenceExamples.h"

#include <allegro.h>

namespace help_examples {

DATAFILE* LoadGameDatafileAt8(GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    set_color_depth(8);
    packfile_password(info.password);
    DATAFILE* data = load_datafile((GameDir() + "/" + info.fileName).c_str());
    packfile_password(nullptr);
    set_color_depth(16);
    return data;
}

}  // namespace help_examples
