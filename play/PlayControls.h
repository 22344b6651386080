#pragma once

// The player's controls in a tick of play: steering by the arrow keys or the joystick, and
// the key commands (pockets, give up, help, options, map, throw, use, pick up, drop).

// Sets the velocity from the direction keys; a key on the other axis than the current movement
// wins, so the player turns corners while holding both.
void Steer();

// The key commands, in their order; only called when no key repeat delay is running.
void HandleKeyCommands();
