#include "app/ShutDown.h"

#include "audio/Music.h"
#include "base/records/GameDatafiles.h"
#include "screens/LoadingScreen.h"
#include "system/DialogPatterns.h"
#include "system/DisplayPages.h"
#include "world/Adventure.h"

void ReleaseScreenResources() {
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
