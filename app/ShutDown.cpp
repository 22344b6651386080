#include "app/ShutDown.h"

#include "audio/Music.h"
#include "content/GameDatafiles.h"
#include "graphics/LevelGraphics.h"
#include "screens/LoadingScreen.h"
#include "system/DialogPatterns.h"
#include "system/DisplayPages.h"
#include "world/Adventure.h"

void ReleaseScreenResources() {
    ResetLevelGraphics();  // the tile set and character before the display they were made for
    FreeMusic();
    TheDisplay.reset();
    UnloadGameDatafile(GraphicsDatafile);
    DestroyPatternBitmap();
}

void ReleaseLibraryResources() {
    ReleaseScreenResources();
    FreeAdventure();  // the adventure's title picture is a bitmap of the library
    FreeLoadingScreen();
    UnloadGameDatafile(SoundDatafile);
}
