// "tileset/MainTileSet.dat": the 75 tiles of the standard tile set, 48 x 48 each, every tile's
// picture at the datafile entry the tile catalogue gives it and its palette right after.
#include <string>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/Style.h"
#include "data/Tiles.h"
#include "world/TypeTables.h"

bool WriteTileSet(const WriterContext& context, std::string& error) {
    const DatafileInfo& info = Datafile(GameDatafile::TileSet);
    DatafileBuilder dat(context, info.fileName, info.password);
    Lettering lettering(context);
    if (!lettering.Check(error)) return false;
    std::span<const TileCatalogueRow> rows = TileCatalogue();
    for (int tile = 0; tile < int(rows.size()); ++tile) {
        TilePicture picture = PaintTile(tile, lettering);
        IndexedImage image = picture.masked ? ReduceMasked(picture.canvas, Dither::On)
                                            : Reduce(picture.canvas, Dither::On);
        dat.AddPicture(rows[tile].entry, image);
    }
    return dat.Write(kTileSetEntryCount, error);
}
