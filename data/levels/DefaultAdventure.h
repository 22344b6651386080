#pragma once

// The default adventure "Duzadazu", built by code: four levels drawn as rows of characters.

// Fills TheLevelSet and CurrentLevels with the four levels.
void BuildDefaultAdventure();
