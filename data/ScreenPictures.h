#pragma once

// The pictures behind the screens: every hot area of a screen's layout drawn at its place,
// with the screen's own headings and words around them.

#include "data/Canvas.h"
#include "data/Style.h"
#include "screens/ScreenLayout.h"

Canvas PaintScreen(ScreenId screen, const Lettering& lettering);
