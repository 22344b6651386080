#include "platform/Splash.h"

void ShowSplash() {}
