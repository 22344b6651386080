#pragma once

// The start-up splash. On Linux the window itself comes up quickly enough: nothing is shown.
void ShowSplash();
