#pragma once

// The play screen as the game shows it: the panel and overlay pictures of the screen-graphics
// datafile, the level view's tile set and character, the tinted lightning frames, a frame of
// the game screen drawn on the display pages after the ticks, and the message dialogs of play.
// F1, F2 and M open the help, the options and the map over play; each gives play back its
// graphics, its view and its flags as they were, whatever the screen loaded or freed meanwhile.

#include <array>
#include <functional>
#include <memory>

#include "graphics/DatafileSource.h"
#include "graphics/GameScreen.h"
#include "graphics/KeptGameFrame.h"
#include "graphics/TileBitmap.h"
#include "play/PlayScreens.h"
#include "world/Player.h"

class GamePlayScreens : public PlayScreens {
  public:
    GamePlayScreens();
    void Open() override;
    void Close() override;
    void ReleaseGraphics() override;
    void RestoreGraphics() override;
    void LoadLevelGraphics(const Level& level, const Point& cellSize) override;
    void StartView() override;
    void Draw() override;
    void AdvanceAnimation() override;
    void MakeEffectSprites(int32_t red, int32_t green, int32_t blue) override;
    void FreeEffectSprites() override;
    void Message(const std::string& title, const std::string& text) override;
    void Help() override;
    void Options() override;
    void Map() override;

    // The screens F2 and M run: the options dialog and the map, unless a test says otherwise.
    std::function<void()> runOptions;
    std::function<void()> runMap;

    // What a frame is drawn with now (the fonts and pictures that are there).
    GameScreenArt Art() const;
    // One frame on `page`, without the display pages, drawn whole.
    void DrawOn(BITMAP* page);
    // One frame on `page` over the frame drawn there last by this call, as the game draws on
    // its display pages; true when it was drawn whole.
    bool DrawKept(BITMAP* page);

  private:
    void CreatePanelBitmaps();
    void DestroyPanelBitmaps();
    // Back to play after a screen: the flags of play, the level's tile set at the play cell
    // size, the character, the panel pictures.
    void ReturnToPlay();

    Point playCellSize_{kCellPixels, kCellPixels};

    std::unique_ptr<TileBitmap> panel_;
    std::unique_ptr<TileBitmap> overlay_;
    std::array<std::unique_ptr<TileBitmap>, 4> effectSprites_;
    // Forgotten whenever a screen over play, a dialog or a change of graphics drew on the pages
    // or changed what a frame is drawn with.
    KeptGameFrame kept_;
};

// The play screens the game runs with, put in use at start-up.
GamePlayScreens& TheGamePlayScreens();

// A tile set or character replaced by the standard one is told in the game's message dialog.
class DialogLoaderNotices : public LoaderNotices {
  public:
    void Missing(const std::string& title, const std::string& text) override;
};
