/*
 * Frees library bitmaps only while a system driver exists, and gives the row pointers of 8-bit
 * bitmaps.
 */
#include "platform/OwnedBitmap.h"

#include <allegro.h>

void BitmapDeleter::operator()(BITMAP* b) const {
    if (system_driver != nullptr) destroy_bitmap(b);
}

uint8_t* BitmapRow(BITMAP* bitmap, int y) {
    return bitmap->line[y];
}
