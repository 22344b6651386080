#pragma once

// What a look-up by cell should find. During play only what takes part in play is found (an
// object on the map, a shown monster by where it stands now); outside play, in the views that
// show a level as it is stored, everything placed on the cell. The caller says which it wants.

enum class CellQuery {
    InPlay,  // what takes part in play: objects on the map, shown monsters by their pixels
    Any,     // everything placed on the cell, by its stored cell
};
