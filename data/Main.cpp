// The data tool: writes every file of the game folder from the project's own sources.
//   kvdata --game <game folder> --work <scratch folder> [--dat <dat tool>] [--fonts <font folder>]
//          [--help-pages <folder of the help pages>]
// The dat tool, the font folder and the help pages default to what the build found.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/records/DatafileManifest.h"
#include "content/DataFiles.h"
#include "data/DataTool.h"

// Writers.inc names every writer once; this expansion declares Write<name> for each, and the
// second expansion builds kWriters from the same list, so the table and the declarations cannot
// drift apart.
#define KORVASTE_DATA_WRITER(name) bool Write##name(const WriterContext&, std::string&);
#include "data/Writers.inc"
#undef KORVASTE_DATA_WRITER

namespace {
struct Writer {
    const char* name;
    bool (*write)(const WriterContext&, std::string&);
};

// Table order is the order in which failures and timings are printed.
const Writer kWriters[] = {
#define KORVASTE_DATA_WRITER(name) {#name, &Write##name},
#include "data/Writers.inc"
#undef KORVASTE_DATA_WRITER
};

// The manifest of every datafile, written once all writers are done.
bool WriteManifest(const ToolSettings& settings, std::string& error) {
    WriterContext context(settings, "Manifest");
    std::string manifest;
    for (int i = 0; i < kGameDatafileCount; ++i) {
        const std::string name = Datafile(GameDatafile(i)).fileName;
        std::ifstream in(context.GamePath(name), std::ios::binary);
        // Reads the whole file as raw bytes; if the file failed to open, the check below reports
        // it.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (!in.is_open() || in.bad()) {
            error = "cannot read " + name;
            return false;
        }
        manifest += ManifestLine(name, bytes);
    }
    // The manifest goes to a file on the source side first, and is handed to ReplaceIfChanged with
    // the game-folder path only once it was written in full.
    const std::string temp = context.SourcePath(kManifestFile);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << manifest;
    out.close();
    // close() flushes the stream, so this test also catches a failure of the final write.
    if (!out) {
        error = "cannot write " + temp;
        return false;
    }
    return ReplaceIfChanged(temp, context.GamePath(kManifestFile), error);
}

bool ParseArguments(int argc, char** argv, ToolSettings& s) {
    s.datTool = KORVASTE_DEFAULT_DAT_TOOL;
    s.fontDir = KORVASTE_DEFAULT_FONT_DIR;
    s.helpPagesDir = KORVASTE_DEFAULT_HELP_PAGES_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--game")
            s.gameDir = value;
        else if (key == "--work")
            s.workDir = value;
        else if (key == "--dat")
            s.datTool = value;
        else if (key == "--fonts")
            s.fontDir = value;
        else if (key == "--help-pages")
            s.helpPagesDir = value;
        else
            return false;
    }
    // The loop stops when a key has no value after it, so an even argc means one was left over:
    // 'kvdata --game G --work' has argc 4 and fails. Both --game and --work must be given.
    return argc % 2 == 1 && !s.gameDir.empty() && !s.workDir.empty();
}
}  // namespace

int main(int argc, char** argv) {
    ToolSettings settings;
    if (!ParseArguments(argc, argv, settings)) {
        std::fprintf(stderr,
                     "usage: kvdata --game DIR --work DIR [--dat PROGRAM] [--fonts DIR] "
                     "[--help-pages DIR]\n");
        return 2;
    }
    if (!MakeDirectories(settings.gameDir) || !MakeDirectories(settings.workDir)) {
        std::fprintf(stderr, "kvdata: cannot make %s or %s\n", settings.gameDir.c_str(),
                     settings.workDir.c_str());
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    // One slot per writer for its error, result and time; each thread writes only its own slot,
    // and the main thread reads them only after every join. ok holds char rather than bool because
    // std::vector<bool> packs flags into shared bytes, which concurrent writes would race on.
    std::vector<std::string> errors(std::size(kWriters));
    std::vector<char> ok(std::size(kWriters), 0);
    std::vector<double> seconds(std::size(kWriters), 0.0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(kWriters); ++i) {
        // i is captured by value since the loop changes it; everything else is shared by reference
        // and outlives the threads because they are all joined below.
        threads.emplace_back([&, i] {
            auto begin = std::chrono::steady_clock::now();
            WriterContext context(settings, kWriters[i].name);
            ok[i] = kWriters[i].write(context, errors[i]);
            seconds[i] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        });
    }
    for (std::thread& t : threads) t.join();
    int failures = 0;
    for (size_t i = 0; i < std::size(kWriters); ++i) {
        if (ok[i]) continue;
        std::fprintf(stderr, "kvdata: %s: %s\n", kWriters[i].name, errors[i].c_str());
        ++failures;
    }
    // The manifest reads back every datafile, so it is only written when all writers succeeded.
    if (failures == 0) {
        std::string error;
        if (!WriteManifest(settings, error)) {
            std::fprintf(stderr, "kvdata: manifest: %s\n", error.c_str());
            ++failures;
        }
    }
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("kvdata: game folder written in %.2f s (", total);
    for (size_t i = 0; i < std::size(kWriters); ++i)
        std::printf("%s%s %.2f", i ? ", " : "", kWriters[i].name, seconds[i]);
    std::printf(")\n");
    return failures ? 1 : 0;
}
