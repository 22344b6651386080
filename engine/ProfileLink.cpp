/*
 * Every query reports no profile, loading always fails and saving does nothing.
 */
#include "engine/ProfileLink.h"

bool HaveCurrentProfile() {
    return false;
}
std::string CurrentProfileName() {
    return {};
}
bool CurrentProfileMusicOn() {
    return false;
}
int32_t CurrentProfileMusicVolume() {
    return 0;
}
bool LoadCurrentProfile(const std::string&) {
    return false;
}
void SaveCurrentProfile() {}
