/*
 * Each step notes its name through Goes and, unless it is the failing one, is carried out by a
 * fresh SystemFileSteps.
 */
#include "platform/scripted/RecordingFileSteps.h"

bool RecordingFileSteps::Goes(const char* step) {
    steps.emplace_back(step);
    // An empty `failing` matches no step, so every step is carried out.
    return failing != step;
}

int RecordingFileSteps::Create(std::string& name) {
    return Goes("create") ? SystemFileSteps().Create(name) : -1;
}

bool RecordingFileSteps::Write(int fd, std::string_view bytes) {
    return Goes("write") && SystemFileSteps().Write(fd, bytes);
}

bool RecordingFileSteps::SyncFile(int fd) {
    return Goes("sync file") && SystemFileSteps().SyncFile(fd);
}

bool RecordingFileSteps::Close(int fd) {
    // The close is always done, even when it is the failing step, so the descriptor is released;
    // the result is false when either fails.
    const bool goes = Goes("close");
    return SystemFileSteps().Close(fd) && goes;
}

bool RecordingFileSteps::Rename(const std::string& from, const std::string& to) {
    return Goes("rename") && SystemFileSteps().Rename(from, to);
}

bool RecordingFileSteps::SyncFolderOf(const std::string& path) {
    return Goes("sync folder") && SystemFileSteps().SyncFolderOf(path);
}

void RecordingFileSteps::Remove(const std::string& path) {
    if (Goes("remove")) SystemFileSteps().Remove(path);
}
