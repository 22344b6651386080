#pragma once

// The ids of the menu screens' hot areas: the screen layout table places its areas under these
// names, and each screen's listeners switch on the same ones. The message, question and help
// screens keep theirs beside their dialogs, in gui/ and help/.

enum FileSelectorId {
    kSelectorClose = 0,
    kSelectorHelp = 1,
    kSelectorList = 2,
    kSelectorOk = 3,
    kSelectorCancel = 4,
    kSelectorName = 5,
};

// Entry ids of the level select screen; the four level buttons come first, in level order.
enum LevelSelectId {
    kLevelButton1 = 0,
    kLevelButton4 = 3,
    kLevelAdventure = 4,
    kLevelSavedGame = 5,
    kLevelClose = 6,
    kLevelHelp = 7,
    kLevelPassword = 8,
    kLevelTry = 9,
    kLevelSelectCount = 10,
};

// Entry ids of the main menu; they are not the choices (player and exit are crossed over).
enum MainMenuId {
    kMainPlay = 0,
    kMainAdventureEditor = 1,
    kMainTileSetEditor = 2,
    kMainPlayer = 3,
    kMainExit = 4,
    kMainCredits = 5,
    kMainHelp = 7,
};

enum MapId { kMapScroller = 0, kMapBack = 1, kMapClose = 2, kMapHelp = 3 };

enum OptionsId {
    kOptionsClose = 0,
    kOptionsHelp = 1,
    kOptionsMusic = 2,
    kOptionsMusicVolume = 3,
    kOptionsEffects = 4,
    kOptionsEffectsVolume = 5,
    kOptionsFootsteps = 6,
    kOptionsFootstepsVolume = 7,
    kOptionsObjectNames = 8,
    kOptionsDrivers = 9,
};

enum PlayerEditorId {
    kEditorName = 0,
    kEditorAccept = 2,
    kEditorCancel = 3,
    kEditorClose = 4,
    kEditorHelp = 5,
};

enum NewPlayerInfoId { kInfoClose = 0, kInfoStart = 1 };

enum ProfileMenuId {
    kProfileCreate = 0,
    kProfileLoad = 1,
    kProfileLeave = 2,
    kProfileHelp = 3,
    kProfileEdit = 4,
    kProfileOptions = 5,
    kProfileBack = 6,
    kProfileSummary = 7,
};
