#pragma once

// What every writer of the data tool gets: where to put the game's files, a private folder for
// its source files, and the library's datafile tool.

#include <string>
#include <vector>

struct ToolSettings {
    std::string gameDir;       // the game folder being written
    std::string workDir;       // scratch space of the tool; each writer has a folder of its own
    std::string datTool;       // path of the library's "dat" program
    std::string fontDir;       // folder of the DejaVu TrueType fonts
    std::string helpPagesDir;  // the help pages' texts, one file a page named by its key
};

class WriterContext {
  public:
    WriterContext(const ToolSettings& settings, std::string writerName);

    const ToolSettings& Settings() const { return settings_; }
    // The writer's own scratch folder (made on demand) and a path inside it.
    const std::string& SourceDir() const { return sourceDir_; }
    std::string SourcePath(const std::string& fileName) const;
    std::string GamePath(const std::string& relative) const;
    std::string FontPath(const std::string& fileName) const;

    // Runs a program (no shell) with its output kept in the scratch folder; on failure, error
    // names the program and the tail of its output.
    bool Run(const std::vector<std::string>& argv, std::string& error) const;

  private:
    ToolSettings settings_;
    std::string sourceDir_;
};

bool MakeDirectories(const std::string& path);
// Replaces target with source when their contents differ (keeps the target's time otherwise).
bool ReplaceIfChanged(const std::string& source, const std::string& target, std::string& error);
