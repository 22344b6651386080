// The page table, in tree order.
#include "help/HelpPages.h"

#include <cstring>

namespace help {
namespace {

// Tree order: each page's children follow it at greater depth. Page 0 alone has depth 0, and every
// page is at most one level deeper than the page before it, so each depth-4 page sits under a
// depth-3 page. The index of a page here is its page number throughout help, so inserting a page
// moves every page after it.
constexpr HelpPage kPages[] = {
    {0, "Korvaste Help", "main"},
    {1, "The Game", "game"},
    {2, "Korvaste Story (1)", "gamestory"},
    {2, "Korvaste Story (2)", "gamestory2"},
    {2, "Instructions", "gameobjective"},
    {2, "Controls", "gamecontrols"},
    {2, "Objects", "gameobjects"},
    {3, "Architecture", "objarchitecture"},
    {3, "Pipes", "objpipes"},
    {3, "Deadly Things", "objdeadly"},
    {3, "Items (1)", "objitems"},
    {3, "Items (2)", "objitems2"},
    {3, "Sulphur and Control Robot", "objtreasure"},
    {1, "Tutorials", "tutorials"},
    {2, "Pipes and RCDs", "tutpipesrcds"},
    {3, "1-6. Setting Up a Level", "tutpr1"},
    {3, "7-9. Start Position", "tutpr2"},
    {3, "10-14. Control Robot", "tutpr3"},
    {3, "15-17. Walls", "tutpr4"},
    {3, "18-22. Pipes and Sulphur", "tutpr5"},
    {3, "23-29. Door and RCD", "tutpr7"},
    {3, "30-31. The RCD Script", "tutpr8"},
    {3, "32-35. Saving and Playing", "tutpr9"},
    {2, "Monsters and Throwing", "tutmonsters"},
    {3, "1-2. Setting Up The Level", "tutmt1"},
    {3, "3-6. Basics", "tutmt2"},
    {3, "7-13. The First Monster", "tutmt3"},
    {3, "14-19. Second Monster", "tutmt4"},
    {3, "20-27. A Scripted Monster", "tutmt5"},
    {3, "28-29. Monster's Script", "tutmt6"},
    {3, "31-33. A Fire Blanket", "tutmt7"},
    {3, "34. Throwing It", "tutmt7b"},
    {3, "35. Hitting Things", "tutmt8"},
    {3, "36-37. Finishing Off", "tutmt9"},
    {2, "Pads and Crates", "tutpads"},
    {3, "1-6. The Basics", "tutpc1"},
    {3, "7-13. A Pressure Pad", "tutpc2"},
    {3, "14-22. Monster and Door", "tutpc3"},
    {3, "23-29. A Watcher Object", "tutpc4"},
    {3, "30-37. Leaking Sulphur", "tutpc5"},
    {3, "38-44. Boiling Sulphur", "tutpc6"},
    {3, "45-53. The Crate", "tutpc7"},
    {3, "54-59. Strength", "tutpc8"},
    {3, "60-63. The Life Script", "tutpc9"},
    {3, "64. Saving", "tutpc10"},
    {1, "The Editors", "editors"},
    {2, "Adventure Editor", "levelseteditor"},
    {3, "Level Column", "lsecolumn"},
    {2, "Tile Set Editor", "tileseteditor"},
    {3, "Previews", "tseditorpreviews"},
    {2, "Level Editor", "leveleditor"},
    {3, "Edit Modes", "leeditmodes"},
    {4, "Paste Notes", "leeditpastenotes"},
    {4, "Rectangle Density", "lerectdensity"},
    {3, "Level View", "lelevelview"},
    {4, "Tile Icons", "lelevelviewtiles"},
    {3, "Object List", "leobjlist"},
    {3, "Monster List", "lemonstlist"},
    {3, "Tile Selectors", "letilesel"},
    {3, "Sulphur Drums", "letitems"},
    {3, "Pipe Tracing", "lepipetrace"},
    {3, "Script Buttons", "lescriptbuttons"},
    {3, "Robot and Time Limits", "letimelimit"},
    {3, "Selection Tools", "leseltools"},
    {2, "Monster Editor", "monstereditor"},
    {3, "Basic Settings", "mebasicsettings"},
    {3, "Pattern Type", "mepatterntypes"},
    {4, "Back & Forth", "mepatbackforth"},
    {4, "Left Hand Rule", "mepatlefthandrule"},
    {4, "Right Hand Rule", "mepatrighthandrule"},
    {4, "Follow Edges", "mepatfollowedges"},
    {4, "Special (Priority-Based)", "mepatspecial"},
    {4, "Scripted", "mepatscripted"},
    {3, "Movement Priorities", "memovementpriorities"},
    {3, "Monster Script Table", "memst"},
    {3, "Starting Direction", "mestartdir"},
    {2, "Script Editor", "scripteditor"},
    {3, "Editor Toolbar", "leseedbuttons"},
    {3, "Script Toolbar", "lesescripttoolbar"},
    {4, "Tile Script Toolbar", "lesetilebuttons"},
    {4, "Object Script Toolbar", "leseobjectbuttons"},
    {4, "Monster Script Toolbar", "lesemonsterbuttons"},
    {4, "Global Script Toolbar", "leseglobalbuttons"},
    {3, "Text Box", "lesetextbox"},
    {4, "Special Keys", "lesetextboxkeys"},
    {3, "Reference Area", "lesereference"},
    {1, "Scripts", "script"},
    {2, "Tile Scripts", "scripttile"},
    {2, "Object Scripts", "scriptobject"},
    {2, "Monster Scripts", "scriptmonster"},
    {3, "The Monster Script Table", "scriptmst"},
    {2, "Global Scripts", "scriptglobal"},
    {2, "Conventions", "scriptconv"},
    {2, "Errors", "scripterrors"},
    {2, "Action Queue", "scriptqueue"},
    {2, "Elements", "scriptelements"},
    {3, "Instructions", "scrinstructs"},
    {4, "# (Comment)", "scrincomment"},
    {4, "Autocontrols On/Off", "scrinautocontrols"},
    {4, "Automapping On/Off", "scrinautomapping"},
    {4, "Call Global", "scrincallglobal"},
    {4, "Call Monster", "scrincallmonster"},
    {4, "Call Object", "scrincallobject"},
    {4, "Call Tile", "scrincalltile"},
    {4, "Change Monster", "scrinchangem"},
    {4, "Change Object", "scrinchangeo"},
    {4, "Controls", "scrincontrols"},
    {4, "Create Monster", "scrincreatemonster"},
    {4, "Create Object", "scrincreateobject"},
    {4, "Destroy Monster", "scrindestroymonster"},
    {4, "Destroy Object", "scrindestroyobject"},
    {4, "Display", "scrindisplay"},
    {4, "Drop", "scrindrop"},
    {4, "Explode", "scrinexplode"},
    {4, "Game Speed", "scringamespeed"},
    {4, "Get Sulphur", "scringetsulphur"},
    {4, "GV(n)=", "scringv"},
    {4, "GV$(n)=", "scringvstr"},
    {4, "If...Else...End If", "scrinif"},
    {4, "Kill Player", "scrinkillplayer"},
    {4, "Map", "scrinmap"},
    {4, "Move Monster", "scrinmove"},
    {4, "Monster Pattern", "scrinmonsterpattern"},
    {4, "Monster Script", "scrinmonsterscript"},
    {4, "Monster Speed", "scrinmonsterspeed"},
    {4, "Monster Visibility", "scrinmonstervisibility"},
    {4, "MV(n)=", "scrinmv"},
    {4, "MV$(n)=", "scrinmvstr"},
    {4, "Obtain", "scrinobtain"},
    {4, "OV(n)=", "scrinov"},
    {4, "OV$(n)=", "scrinovstr"},
    {4, "Score", "scrinscore"},
    {4, "Slide", "scrinslide"},
    {4, "Sound Effect", "scrinsoundeffect"},
    {4, "Stop", "scrinstop"},
    {4, "Strength", "scrinstrength"},
    {4, "Teleport", "scrinteleport"},
    {4, "Throw", "scrinthrow"},
    {4, "Time", "scrintime"},
    {4, "Unblock", "scrinunblock"},
    {4, "Video Effect", "scrinvideo"},
    {4, "Visibility", "scrinvisibility"},
    {3, "Locations", "scrlocation"},
    {3, "Objects", "scrobject"},
    {3, "Monsters", "scrmonster"},
    {3, "Conditionals", "scrconditional"},
    {4, "(Number Comparisons)", "condvalues"},
    {4, "(String Comparisons)", "condstrings"},
    {4, "And", "condand"},
    {4, "AnyObjectAt", "condanyobjectat"},
    {4, "AnyObjectWithin", "condanyobjectwithin"},
    {4, "AnyMonsterAt", "condanymonsterat"},
    {4, "AnyMonsterWithin", "condanymonsterwithin"},
    {4, "Autocontrols", "condautocontrols"},
    {4, "Automapping", "condautomapping"},
    {4, "Blocked", "condblocked"},
    {4, "Called", "condisnested"},
    {4, "Collectable", "condcollectable"},
    {4, "ControlsReversed", "condcontrolsreversed"},
    {4, "False", "condfalse"},
    {4, "HitMonster", "condhitmonster"},
    {4, "HitObject", "condhitobject"},
    {4, "HitTile", "condhittile"},
    {4, "IsMonsterBlocked", "condismonsterblocked"},
    {4, "LocInRange", "condlocinrange"},
    {4, "MapRevealed", "condmaprevealed"},
    {4, "MapEnabled", "condmapenabled"},
    {4, "MonsterDying", "condmonsterdying"},
    {4, "MonsterExists", "condmonsterexists"},
    {4, "MonsterPattern", "condmonsterpattern"},
    {4, "MonsterVisible", "condmonstervisible"},
    {4, "MonsterWithin", "condmonsterinrange"},
    {4, "Not", "condnot"},
    {4, "ObjectExists", "condobjectexists"},
    {4, "ObjectThrown", "condobjectthrown"},
    {4, "ObjectVisible", "condobjectvisible"},
    {4, "ObjectWithin", "condobjectinrange"},
    {4, "Occupied", "condoccupied"},
    {4, "OnLevel", "condonlevel"},
    {4, "Or", "condor"},
    {4, "PlayerHolds", "condplayerholds"},
    {4, "PlayerInPipe", "condplayerinpipe"},
    {4, "PlayerStrong", "condplayerstrong"},
    {4, "PlayerWithin", "condplayerinrange"},
    {4, "True", "condtrue"},
    {4, "Xor", "condxor"},
    {3, "Ranges", "scrrange"},
    {3, "Strings", "scrstring"},
    {4, "Append$", "strappend"},
    {4, "Chr$", "strchr"},
    {4, "FType$", "strftype"},
    {4, "GV$", "strgv"},
    {4, "Left$", "strleft"},
    {4, "LevelName$", "strlevelname"},
    {4, "Mid$", "strmid"},
    {4, "MName$", "strmname"},
    {4, "MPriority$", "strmpriority"},
    {4, "MScript$", "strmscript"},
    {4, "MType$", "strmtype"},
    {4, "MV$", "strmv"},
    {4, "OName$", "stroname"},
    {4, "OType$", "strotype"},
    {4, "OV$", "strov"},
    {4, "PlayerName$", "strplayername"},
    {4, "Right$", "strright"},
    {4, "Str$", "strstr"},
    {4, "SType$", "strstype"},
    {3, "Values", "scrvalues"},
    {4, "Abs", "valabs"},
    {4, "Add", "valadd"},
    {4, "Asc", "valasc"},
    {4, "CratePushes", "valcratepushes"},
    {4, "Div", "valdiv"},
    {4, "GameSpeed", "valgamespeed"},
    {4, "GV", "valgv"},
    {4, "HitTileX", "valhittilex"},
    {4, "HitTileY", "valhittiley"},
    {4, "InStr", "valinstr"},
    {4, "InvPosition", "valinvposition"},
    {4, "Len", "vallen"},
    {4, "LevelNumber", "vallevelnumber"},
    {4, "Mul", "valmul"},
    {4, "Mod", "valmod"},
    {4, "MonsterScheduledVelX", "valmonsterscheduledvelx"},
    {4, "MonsterScheduledVelY", "valmonsterscheduledvely"},
    {4, "MonsterVelX", "valmonstervelx"},
    {4, "MonsterVelY", "valmonstervely"},
    {4, "MonsterX", "valmonsterx"},
    {4, "MonsterY", "valmonstery"},
    {4, "MV", "valmv"},
    {4, "Neg", "valneg"},
    {4, "ObjectX", "valobjectx"},
    {4, "ObjectY", "valobjecty"},
    {4, "OV", "valov"},
    {4, "PlayerFacingX", "valplayerfacingx"},
    {4, "PlayerFacingY", "valplayerfacingy"},
    {4, "PlayerLives", "valplayerlives"},
    {4, "PlayerScore", "valplayerscore"},
    {4, "PlayerSulphur", "valplayertreasure"},
    {4, "PlayerX", "valplayerx"},
    {4, "PlayerY", "valplayery"},
    {4, "Rnd", "valrnd"},
    {4, "Sgn", "valsgn"},
    {4, "Sub", "valsub"},
    {4, "ThisTileX", "valthistilex"},
    {4, "ThisTileY", "valthistiley"},
    {4, "TimeLeft", "valtimeleft"},
    {4, "Val", "valval"},
    {1, "The Dialogs", "dialogs"},
    {2, "Selector (Simple)", "fileseldumb"},
    {2, "Selector (Smart)", "fileselsmart"},
    {2, "Load Game Position", "stateload"},
    {2, "Save Game Position", "statesave"},
    {2, "Level Selector", "levelselect"},
    {2, "Options", "optionsdialog"},
    {2, "Main Menu", "mainmenu"},
    {2, "Map", "map"},
    {2, "Player Editor", "playereditor"},
    {2, "Player Menu", "profilemenuonload"},
    {2, "Profile Menu", "profilemenu"},
    {2, "Full-Screen Tile Selector", "tileseldialog"},
};
// HelpPageCount bounds every search below and is declared in the header apart from the table; this
// fails the build whenever the two disagree after a page is added or removed.
static_assert(std::size(kPages) == HelpPageCount);

// The section pages of the script reference.
struct Section {
    // The key of the section page, matched against a page's parent.
    const char* key;
    // What the depth-4 pages under that section document.
    ReferenceFamily family;
};
// Only these four section pages give their children a family; depth-4 pages under any other page,
// such as the edit-mode notes, have none.
constexpr Section kSections[] = {{"scrinstructs", ReferenceFamily::Instruction},
                                 {"scrconditional", ReferenceFamily::Condition},
                                 {"scrstring", ReferenceFamily::String},
                                 {"scrvalues", ReferenceFamily::Value}};

}  // namespace

// Pages whose source file is named after what the page describes rather than by its key.
struct SourceName {
    // The page key, compared whole.
    const char* key;
    // The file name without its ".txt".
    const char* file;
};
// Each key listed here takes its file's name from this table instead of from the key.
constexpr SourceName kSourceNames[] = {
    {"mepatspecial", "mepatpriority"},  // the priority-based movement pattern
};

// A linear search of the exceptions, then the key itself: "mepatspecial" gives "mepatpriority.txt"
// and "main" gives "main.txt".
std::string PageSourceName(const HelpPage& page) {
    // Comparing as string_view matches the characters rather than the pointers.
    for (const SourceName& s : kSourceNames)
        if (std::string_view(s.key) == page.key) return std::string(s.file) + ".txt";
    // The default for every page not listed above.
    return std::string(page.key) + ".txt";
}

// A view over the static table; it stays valid for the whole run.
std::span<const HelpPage> HelpPages() {
    return kPages;
}

// The match is exact and case-sensitive, so "Main" finds no page, since the keys are lower case.
int FindPage(std::string_view key) {
    // An empty key is turned away before the search.
    if (key.empty()) return -1;
    // The search runs from the last page back, so if two pages shared a key the later one would
    // win.
    for (int i = HelpPageCount - 1; i >= 0; --i)
        if (key == kPages[i].key) return i;
    // -1 for a key no page has, which FamilyOf and EndOfBranch do not accept as a page;
    // FirstPageFor maps it to 0.
    return -1;
}

// "gamecontrols" gives page 5; an unknown or empty key gives page 0, the main page, so the help
// screen always has a page to open.
int FirstPageFor(std::string_view key) {
    // FindPage handles the empty key itself.
    const int page = FindPage(key);
    // 0 is the main page, the root of the tree.
    return page < 0 ? 0 : page;
}

// `page` must be a valid index, since its depth is read. Example: page 6, "gameobjects" at depth
// 2, is followed by pages 7 to 12 at depth 3 and then page 13 at depth 1, so the result is 13. A
// page without children gives page + 1.
int EndOfBranch(int page) {
    // The scan starts after the page itself and stops at the first page no deeper than it, or at
    // the table's end.
    int end = page + 1;
    while (end < HelpPageCount && kPages[end].depth > kPages[page].depth) ++end;
    // One past the branch, so the branch is the half-open range [page, end).
    return end;
}

// With the tree order, checking only the next page is enough: HasChildren(6) is true, while
// HasChildren(5) is false because page 6 has the same depth.
bool HasChildren(int page) {
    // The bound check comes first, so the last page reports no children without reading past the
    // table.
    return page + 1 < HelpPageCount && kPages[page + 1].depth > kPages[page].depth;
}

// Only depth-4 pages can belong to a family. Example: "condand" lies under "scrconditional" and
// gives Condition; "leeditpastenotes" lies under "leeditmodes" and gives None.
ReferenceFamily FamilyOf(int page) {
    // Out-of-range pages, such as FindPage's -1, give None before the table is read.
    if (page < 0 || page >= HelpPageCount || kPages[page].depth != kMaxDepth)
        return ReferenceFamily::None;
    // Walking back past the depth-4 siblings reaches the nearest shallower page, the section. A
    // depth-4 page is never page 0, so the walk starts at index 0 or later, and `parent > 0` stops
    // it at the root.
    int parent = page - 1;
    while (parent > 0 && kPages[parent].depth >= kMaxDepth) --parent;
    // The section is matched by its key's characters, not by page number, so inserting pages does
    // not move the sections.
    for (const Section& s : kSections)
        if (std::strcmp(kPages[parent].key, s.key) == 0) return s.family;
    // The parent is not one of the four sections.
    return ReferenceFamily::None;
}

}  // namespace help
