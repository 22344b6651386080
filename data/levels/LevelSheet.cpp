// Writes one picture of the shipped adventure: each level's whole map drawn by the game's own
// level view, as the level editor shows it (hidden things outlined, scripted cells marked), at
// half size, two levels a row, each under its number, name and password.
//   kvlevelsheet <game folder> <output.bmp>
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/LevelGraphics.h"
#include "graphics/PlayerCharacter.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {

constexpr int kCell = 48;
constexpr int kLabel = 16;
constexpr int kGap = 8;

// The whole map of the level in `slot`, drawn at full size; nullptr when it can't be started.
BITMAP* DrawWholeLevel(int slot) {
    const Level& level = *CurrentLevels[size_t(slot)];
    if (!StartLevel(slot, Point(kCell, kCell))) return nullptr;
    for (const Object& o : LiveObjects)
        if (o.type == kObjectPlayerStart) ThePlayer.position = o.cell.Scale(kCell);
    LevelGraphics& view = TheLevelGraphics;
    view.LoadTileSet(level.tileSetName, level.colourScheme);
    view.LoadCharacter(kStandardCharacter);
    const Point size = LiveMap.Size().Scale(kCell);
    BITMAP* map = create_bitmap(size.x, size.y);
    view.viewRect = Rect(0, 0, size.x - 1, size.y - 1);
    view.viewCentre = Point(size.x / 2, size.y / 2);
    view.UpdateViewport();
    view.DrawLevelView(map);
    return map;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output.bmp>\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(16);
    const std::string output = std::filesystem::absolute(argv[2]).string();
    std::filesystem::current_path(argv[1]);
    InitTypeTables();
    if (!LoadAdventure(AdventurePath(kDefaultAdventure))) {
        std::fprintf(stderr, "kvlevelsheet: cannot load the default adventure\n");
        return 1;
    }
    // Room for the largest map, halved, in each of the four places.
    Point most(0, 0);
    for (const auto& level : CurrentLevels)
        most = Point(std::max(most.x, level->map.Size().x), std::max(most.y, level->map.Size().y));
    const Point place(most.x * kCell / 2 + kGap, most.y * kCell / 2 + kLabel + kGap);
    BITMAP* sheet = create_bitmap(2 * place.x + kGap, 2 * place.y + kGap);
    clear_to_color(sheet, makecol(32, 32, 48));
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        BITMAP* map = DrawWholeLevel(slot);
        if (!map) {
            std::fprintf(stderr, "kvlevelsheet: level %d cannot be started\n", slot + 1);
            return 1;
        }
        const Level& level = *CurrentLevels[size_t(slot)];
        const int x = kGap + (slot % 2) * place.x, y = kGap + (slot / 2) * place.y;
        const std::string label =
            std::to_string(slot + 1) + ". " + level.name + "  (" + level.password + ")";
        textout_ex(sheet, font, label.c_str(), x, y + 4, makecol(255, 255, 255), -1);
        stretch_blit(map, sheet, 0, 0, map->w, map->h, x, y + kLabel, map->w / 2, map->h / 2);
        destroy_bitmap(map);
    }
    const bool saved = save_bitmap(output.c_str(), sheet, nullptr) == 0;
    destroy_bitmap(sheet);
    TheLevelGraphics.Reset();
    FreeAdventure();
    return saved ? 0 : 1;
}
