#pragma once

// The play screen as the game shows it: the panel and overlay pictures of the screen-graphics
// datafile, the level view's tile set and character, the tinted lightning frames, a frame of
// the game screen drawn on the display pages after the ticks, and the message dialogs of play.
// The in-game map, help and options screens are not here yet: their keys open nothing.

#include <array>
#include <memory>

#include "graphics/DatafileSource.h"
#include "graphics/GameScreen.h"
#include "graphics/TileBitmap.h"
#include "play/PlayScreens.h"

class GamePlayScreens : public PlayScreens {
  public:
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

    // What a frame is drawn with now (the fonts and pictures that are there).
    GameScreenArt Art() const;
    // One frame on `page`, without the display pages.
    void DrawOn(BITMAP* page) const;

  private:
    void CreatePanelBitmaps();
    void DestroyPanelBitmaps();

    std::unique_ptr<TileBitmap> panel_;
    std::unique_ptr<TileBitmap> overlay_;
    std::array<std::unique_ptr<TileBitmap>, 4> effectSprites_;
};

// The play screens the game runs with, put in use at start-up.
GamePlayScreens& TheGamePlayScreens();

// A tile set or character replaced by the standard one is told in the game's message dialog.
class DialogLoaderNotices : public LoaderNotices {
  public:
    void Missing(const std::string& title, const std::string& text) override;
};
