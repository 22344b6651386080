#pragma once

// The program's whole run: start-up, the main-menu loop and the orderly quit. Returns the exit
// code; fatal problems end the process from inside with theirs.
int RunProgram();

// The exit handlers, in the order they run: the profile, then the audio settings.
void SaveProfileAtExit();
void SaveAudioConfigAtExit();
