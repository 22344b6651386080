// The world help sees until the graphics side installs its own.
#include "help/HelpWorld.h"

namespace help {
namespace {

// HasSound below accepts sounds 0 to 30.
inline constexpr int kSoundCount = 31;

// A world with no graphics: no cell type exists, sizes are 0 and drawing does nothing, but sounds
// 0 to 30 count as present under plain numbered names.
class BareWorld : public HelpWorld {
  public:
    void LoadGraphics() override {}
    void FreeGraphics() override {}
    void ReleaseBitmaps() override {}
    void RestoreBitmaps() override {}
    void AdvanceAnimation() override {}
    const DATAFILE* TileSetData() const override { return nullptr; }
    const DATAFILE* CharacterData() const override { return nullptr; }
    bool HasType(CellPicture, int) const override { return false; }
    int CellSize(CellPicture) const override { return 0; }
    void DrawCell(CellPicture, int, BITMAP*, int, int, bool) const override {}
    bool HasSound(int n) const override { return n >= 0 && n < kSoundCount; }
    std::string SoundName(int n) const override { return "sound " + std::to_string(n); }
};

BareWorld bareWorld;
// The slot starts on the bare world, so World() has a world before any other one is installed
// through UseWorld.
ServiceSlot<HelpWorld> worldSlot(bareWorld);

}  // namespace

// Whatever world the slot holds now.
HelpWorld& World() {
    return worldSlot.Current();
}

HelpWorld* UseWorld(HelpWorld* world) {
    return worldSlot.Use(world);
}

}  // namespace help
