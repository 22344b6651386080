#pragma once

// Where the picture datafiles of tile sets and characters come from, and what their loaders
// tell the player when one is missing. The game reads the game folder (names found whatever
// their case, never outside the folder) and shows its message box; tests put in datafiles made
// in memory and note the messages instead.

#include <string>

struct DATAFILE;

class DatafileSource {
  public:
    virtual ~DatafileSource() = default;
    // The datafile at `path` (relative to the game folder, '/' between folders) under
    // `password` (nullptr: none), loaded at the current colour depth; nullptr when it can't be.
    virtual DATAFILE* Load(const std::string& path, const char* password);
};

class LoaderNotices {
  public:
    virtual ~LoaderNotices() = default;
    // A file was replaced by the standard one; returns once the player has read it.
    virtual void Missing(const std::string& title, const std::string& text);
    // The standard file is missing too: the game ends with exit code 20. A twin that returns
    // leaves the picture set empty.
    virtual void Fatal(const std::string& text);
};

DatafileSource& CurrentDatafileSource();
LoaderNotices& CurrentLoaderNotices();

// Puts a source or notices in use for the life of the object (nullptr: the game's own).
class UseLoaderServices {
  public:
    UseLoaderServices(DatafileSource* source, LoaderNotices* notices);
    ~UseLoaderServices();
    UseLoaderServices(const UseLoaderServices&) = delete;
    UseLoaderServices& operator=(const UseLoaderServices&) = delete;

  private:
    DatafileSource* previousSource_;
    LoaderNotices* previousNotices_;
};

// Whether every folder and the file of `path` is a plain name: the path cannot leave the game
// folder.
bool StaysInGameFolder(const std::string& path);
