#pragma once

// What a look-up by cell should find, and how a look-up searches. During play only what takes
// part in play is found (an object on the map, a shown monster by where it stands now); outside
// play, in the views that show a level as it is stored, everything placed on the cell. A look-up
// goes through the table kept beside its list (the cell table, the name buckets) or walks the
// list in order. The caller says which it wants.

enum class CellQuery {
    InPlay,  // what takes part in play: objects on the map, shown monsters by their pixels
    Any,     // everything placed on the cell, by its stored cell
};

enum class Search {
    Indexed,      // through the table kept beside the list
    InListOrder,  // the list itself, first to last
};
