/*
 * Builds a Level from the statement text the header describes. LevelTextReader splits the text
 * into lines, and Read walks them with the cursor next_, passing each statement's words to a
 * member chosen by its first word. The map and on blocks take their own lines up to "end" through
 * the same cursor. Object, cell, monster script and global statements set owner_ and the slot
 * words a following "on" may fill. The first failure is kept and stops every loop, and a level
 * that reads through is saved and loaded back as a last check.
 */
#include "data/levels/LevelText.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

#include "levelscript/instructions/PatternWords.h"
#include "script/core/ScriptKindFlags.h"
#include "world/Level.h"
#include "world/TypeTables.h"

using namespace record_limits;

namespace {

// What one character of a map puts on its cell: a floor, a surface, and maybe an object or a
// monster (with its movement pattern) on it.
struct Glyph {
    char c;
    // Floor and surface are indices into the game's type tables, stored into a cell as uint8_t.
    int32_t floor;
    int32_t surface;
    int32_t object;   // object type, or -1
    int32_t monster;  // movement pattern, or -1
};

// Marks a glyph that puts no object, or no monster, on its cell.
constexpr int32_t kNone = -1;
// Built-in map characters, copied into each reader's glyphs_, where a glyph statement can replace
// or add one for that level only. Monster glyphs carry only a movement pattern, and Place derives
// the monster type from it.
const Glyph kGlyphs[] = {
    {'.', 2, 0, kNone, kNone},   // Grid
    {',', 3, 0, kNone, kNone},   // Grid (Rusty)
    {':', 6, 0, kNone, kNone},   // Grid 2
    {';', 9, 0, kNone, kNone},   // Grid 3
    {'x', 4, 0, kNone, kNone},   // Save Point
    {'~', 1, 0, kNone, kNone},   // Boiling Sulphur
    {'o', 5, 0, kNone, kNone},   // Grid (Hole)
    {'#', 2, 1, kNone, kNone},   // Wall 1
    {'=', 2, 2, kNone, kNone},   // Wall 2
    {'%', 2, 3, kNone, kNone},   // Wall 3
    {'&', 2, 4, kNone, kNone},   // Wall 4
    {'L', 2, 9, kNone, kNone},   // Leaking Sulphur
    {'-', 2, 10, kNone, kNone},  // Pipe (Horiz)
    {'|', 2, 11, kNone, kNone},  // Pipe (Vert)
    {'+', 2, 12, kNone, kNone},  // Pipe Junction
    {'D', 2, 13, kNone, kNone},  // Door
    {'P', 2, 14, kNone, kNone},  // Carnivorous Plant
    {'S', 2, 0, 1, kNone},       // Player Start
    {'R', 2, 0, 2, kNone},       // Control Robot
    {'1', 2, 0, 3, kNone},       // Remote Control 1
    {'b', 2, 0, 6, kNone},       // Blueprints
    {'m', 2, 0, 7, kNone},       // Mallet
    {'s', 2, 0, 8, kNone},       // Spanner
    {'g', 2, 0, 11, kNone},      // Space Burger
    {'w', 2, 0, 12, kNone},      // Jovian Wine
    {'l', 2, 0, 14, kNone},      // Laser Gun
    {'d', 2, 0, 18, kNone},      // Sulphur Drum 1
    {'e', 2, 0, 19, kNone},      // Sulphur Drum 2
    {'f', 2, 0, 20, kNone},      // Sulphur Drum 3
    {'c', 2, 0, 25, kNone},      // Crate
    {'h', 2, 0, 22, kNone},      // Pipe (Horiz) object
    {'v', 2, 0, 23, kNone},      // Pipe (Vert) object
    {'W', 2, 0, 26, kNone},      // Wall object
    {'p', 2, 0, 28, kNone},      // Carnivorous Plant object
    {'a', 2, 0, 30, kNone},      // Monster A (Static)
    {'0', 2, 0, kNone, 0},       // BackForth
    {'2', 2, 0, kNone, 1},       // LeftHandRule
    {'3', 2, 0, kNone, 2},       // RightHandRule
    {'4', 2, 0, kNone, 3},       // FollowEdges
    {'5', 2, 0, kNone, 4},       // Special
    {'6', 2, 0, kNone, 5},       // Scripted
};

// The scripts each kind of owner has, by the word after "on".
struct SlotWord {
    const char* word;
    ScriptSlot slot;
};
// Only these words are accepted by "on" after an object; the matching ScriptSlot also picks the
// parser flags through FlagsForScript.
const SlotWord kObjectSlots[] = {
    {"use", ScriptSlot::ObjectUse},        {"collect", ScriptSlot::ObjectCollect},
    {"drop", ScriptSlot::ObjectDrop},      {"clock", ScriptSlot::ObjectClock},
    {"throw", ScriptSlot::ObjectThrowKey}, {"throwhit", ScriptSlot::ObjectThrowHit},
};
const SlotWord kCellSlots[] = {{"enter", ScriptSlot::CellEnter}, {"exit", ScriptSlot::CellExit}};
const SlotWord kMonsterSlots[] = {
    {"move", ScriptSlot::MonsterMove},
    {"hit", ScriptSlot::MonsterHit},
    {"create", ScriptSlot::MonsterCreate},
    {"destroy", ScriptSlot::MonsterDestroy},
};
// After "global", the level-wide scripts; GlobalStatement sends any slot other than the first
// three to the life script.
const SlotWord kGlobalSlots[] = {
    {"move", ScriptSlot::GlobalMove},
    {"treasure", ScriptSlot::GlobalTreasure},
    {"robot", ScriptSlot::GlobalRobot},
    {"life", ScriptSlot::GlobalLife},
};

// Strips spaces, tabs and carriage returns from both ends, so CRLF files read the same as LF ones;
// an all-blank input gives an empty string.
std::string Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// A statement's words: plain words, and "quoted words" as one.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    // Splits on spaces and tabs only. Read calls this only on a trimmed, non-empty line, so the
    // result always has a first word and Statement can index words[0].
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            // A quote with no closing quote takes the rest of the line: `name "Gate A` gives
            // "name" and "Gate A".
            out.push_back(line.substr(i + 1, end == std::string::npos ? end : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            const size_t end = line.find_first_of(" \t", i);
            out.push_back(line.substr(i, end == std::string::npos ? end : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return out;
}

// The whole word must be a base-10 number within int32_t: "12a" and "" fail, and value is written
// only on success.
bool ToNumber(const std::string& word, int32_t& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    value = int32_t(v);
    return true;
}

// "3,4" as a point.
bool ToPoint(const std::string& word, Point& point) {
    // Splits at the first comma, so "3,4,5" fails on its y part "4,5"; x may already be written
    // when y fails.
    const size_t comma = word.find(',');
    return comma != std::string::npos && ToNumber(word.substr(0, comma), point.x) &&
           ToNumber(word.substr(comma + 1), point.y);
}

// "3,4", 1-based, as the 0-based cell.
bool ToCell(const std::string& word, Point& cell) {
    if (!ToPoint(word, cell)) return false;
    // "1,1" becomes cell (0,0).
    cell = cell - Point(1, 1);
    return true;
}

// Holds the reading state of one level text; it is used once, through Read.
class LevelTextReader {
  public:
    LevelTextReader(std::string_view text, std::string fileName, Level& level)
        : fileName_(std::move(fileName)), level_(level) {
        // getline drops each "\n" but keeps any "\r", which Trim later removes; entry i of lines_
        // is reported as line i + 1.
        std::string line;
        std::istringstream in{std::string(text)};
        while (std::getline(in, line)) lines_.push_back(line);
        // A glyph statement later overwrites or adds entries here, for this reader only.
        for (const Glyph& g : kGlyphs) glyphs_[g.c] = g;
    }

    bool Read(std::string& error) {
        // next_ is advanced before the statement runs. A block handler reading from next_
        // therefore starts on the line after its keyword and leaves next_ past its "end", and the
        // loop resumes there. Comment lines are recognised only here, not inside blocks.
        for (next_ = 0; next_ < lines_.size() && error_.empty();) {
            const size_t at = next_++;
            const std::string line = Trim(lines_[at]);
            if (line.empty() || line[0] == '#') continue;
            Statement(at, Words(line));
        }
        const size_t last = lines_.empty() ? 0 : lines_.size() - 1;
        if (error_.empty() && !mapRead_) Fail(last, "the level has no map");
        // Run only once everything else has passed, as a final check against the game's own
        // loader.
        if (error_.empty()) LoadsInTheGame(last);
        error = error_;
        return error_.empty();
    }

  private:
    using Handler = void (LevelTextReader::*)(size_t, const std::vector<std::string>&);

    void Statement(size_t at, const std::vector<std::string>& words) {
        // Member-function pointers keyed by the statement word; the word must match exactly, so
        // "Name" is an unknown statement.
        static const std::map<std::string, Handler> kStatements = {
            {"name", &LevelTextReader::Name},
            {"password", &LevelTextReader::Password},
            {"tileset", &LevelTextReader::TileSet},
            {"sulphur", &LevelTextReader::Sulphur},
            {"escape", &LevelTextReader::Escape},
            {"time", &LevelTextReader::Time},
            {"colours", &LevelTextReader::Colours},
            {"map", &LevelTextReader::Map},
            {"glyph", &LevelTextReader::GlyphStatement},
            {"object", &LevelTextReader::ObjectStatement},
            {"monster", &LevelTextReader::MonsterStatement},
            {"monsterscript", &LevelTextReader::MonsterScriptStatement},
            {"cell", &LevelTextReader::CellStatement},
            {"global", &LevelTextReader::GlobalStatement},
            {"on", &LevelTextReader::On},
        };
        const auto found = kStatements.find(words[0]);
        if (found == kStatements.end()) return Fail(at, "unknown statement \"" + words[0] + "\"");
        (this->*found->second)(at, words);
    }

    // Only the first failure is kept and later calls are ignored, so handlers may carry on after a
    // failure without changing the message.
    void Fail(size_t at, const std::string& what) {
        if (error_.empty()) error_ = fileName_ + ":" + std::to_string(at + 1) + ": " + what;
    }

    // The trimmed text after the keyword: "name   Refinery Gate " gives "Refinery Gate". It
    // assumes the trimmed line begins with the keyword.
    std::string Rest(size_t at, const std::string& keyword) const {
        const std::string line = Trim(lines_[at]);
        return Trim(std::string_view(line).substr(keyword.size()));
    }

    void Name(size_t at, const std::vector<std::string>& words) {
        Point cell;
        // Three words with a valid cell mean a rename; otherwise the whole rest is the level's
        // name. So "name Gate 2" names the level "Gate 2", while "name 3,4 Gate" renames the thing
        // at 3,4.
        if (words.size() == 3 && ToCell(words[1], cell)) return RenameAt(at, cell, words[2]);
        level_.name = Text(at, Rest(at, "name"), kMaxNameLength);
    }
    void Password(size_t at, const std::vector<std::string>&) {
        level_.password = Text(at, Rest(at, "password"), kMaxStringLength);
    }
    void TileSet(size_t at, const std::vector<std::string>&) {
        level_.tileSetName = Text(at, Rest(at, "tileset"), kMaxNameLength);
    }
    // `text`, or nothing and a failure when it is longer than the game loads.
    std::string Text(size_t at, const std::string& text, size_t most) {
        if (text.size() <= most) return text;
        Fail(at, "longer than " + std::to_string(most) + " characters");
        return "";
    }
    void Number(size_t at, const std::vector<std::string>& words, int32_t& value, int32_t low,
                int32_t high) {
        // Exactly one word must follow the keyword: "time 300 s" fails.
        if (words.size() != 2 || !ToNumber(words[1], value))
            return Fail(at, "\"" + words[0] + "\" wants one number");
        // The field already holds the value when the range check fails; the failure ends the read.
        if (!InRange(value, low, high))
            Fail(at, "\"" + words[0] + "\" lies from " + std::to_string(low) + " to " +
                         std::to_string(high));
    }
    void Sulphur(size_t at, const std::vector<std::string>& w) {
        Number(at, w, level_.sulphurNeeded, 0, std::numeric_limits<int32_t>::max());
    }
    void Escape(size_t at, const std::vector<std::string>& w) {
        Number(at, w, level_.escapeDistance, 0, kMaxCoordinate);
    }
    void Time(size_t at, const std::vector<std::string>& w) {
        Number(at, w, level_.timeLimit, 0, Level::kMaxTimeLimit);
    }
    void Colours(size_t at, const std::vector<std::string>& w) {
        // Any int32_t is taken, so only the form of the number is checked.
        Number(at, w, level_.colourScheme, std::numeric_limits<int32_t>::min(),
               std::numeric_limits<int32_t>::max());
    }

    // The most objects and monsters a level holds, checked before one more is placed.
    bool RoomForObject(size_t at) {
        // Returns false either when the list is full or after any earlier failure, so callers can
        // simply return.
        if (level_.objects.size() >= kObjectCapacity)
            Fail(at, "more than " + std::to_string(kObjectCapacity) + " objects in the level");
        return error_.empty();
    }
    bool RoomForMonster(size_t at) {
        if (level_.monsters.size() >= kMonsterCapacity)
            Fail(at, "more than " + std::to_string(kMonsterCapacity) + " monsters in the level");
        return error_.empty();
    }

    // Whatever else the game's loader would refuse: the level is stored and loaded back.
    void LoadsInTheGame(size_t at) {
        // A round trip through memory: Save writes the level, then a fresh Level loads the same
        // bytes.
        std::stringstream stored(std::ios::in | std::ios::out | std::ios::binary);
        if (!level_.Save(stored)) return Fail(at, "the level cannot be stored");
        // report is made on the stream before Load and supplies the detail in the failure message.
        LoadReport report(stored);
        Level back;
        if (!back.Load(stored))
            Fail(at, "the game would not load this level (" + report.Problem() + ")");
    }

    // The rows up to "end": untrimmed but for leading blanks common to all of them.
    std::vector<std::string> BlockLines(size_t at, bool trimEach) {
        std::vector<std::string> rows;
        // Reads from the shared cursor. Every line up to "end" is a row, including blank and "#"
        // lines.
        for (; next_ < lines_.size(); ++next_) {
            // A line that trims to "end" always closes the block, so neither a map row nor a
            // script line can be that word alone.
            if (Trim(lines_[next_]) == "end") {
                ++next_;
                return rows;
            }
            rows.push_back(trimEach ? Trim(lines_[next_]) : lines_[next_]);
        }
        // Running out of lines names the block's opening line; next_ is then past the text.
        Fail(at, "no \"end\" closes this block");
        return {};
    }

    void Map(size_t at, const std::vector<std::string>&) {
        if (mapRead_) return Fail(at, "the level has a second map");
        std::vector<std::string> rows = BlockLines(at, true);
        if (!error_.empty()) return;
        if (rows.empty()) return Fail(at, "the map has no rows");
        // Every row must match the first. Rows are trimmed, so blanks around a row do not count,
        // and a blank row fails as a shorter one. Row y lies on line at + 1 + y, the line the
        // failure names.
        const size_t width = rows[0].size();
        for (size_t y = 0; y < rows.size(); ++y)
            if (rows[y].size() != width) return Fail(at + 1 + y, "map rows differ in length");
        // Multiplied in 64 bits so that a huge width times height cannot wrap before the
        // comparison.
        if (uint64_t(width) * rows.size() > LevelMap::kMaxCells)
            return Fail(at, "the map has " + std::to_string(width) + " x " +
                                std::to_string(rows.size()) + " cells, more than the " +
                                std::to_string(LevelMap::kMaxCells) + " of a level");
        level_.map.Resize(int32_t(width), int32_t(rows.size()));
        // Objects and monsters can only come from this map and the statements after it, so
        // whatever the passed-in level held is dropped.
        level_.objects.clear();
        level_.monsters.clear();
        // Stops at the first unknown character or full list; mapRead_ is set even then, but the
        // read ends.
        for (size_t y = 0; y < rows.size() && error_.empty(); ++y)
            for (size_t x = 0; x < width && error_.empty(); ++x)
                Place(at + 1 + y, rows[y][x], Point(int32_t(x), int32_t(y)));
        mapRead_ = true;
    }

    void Place(size_t at, char c, const Point& cell) {
        const auto found = glyphs_.find(c);
        if (found == glyphs_.end())
            return Fail(at, std::string("unknown map character '") + c + "'");
        const Glyph& g = found->second;
        // Every glyph sets both floor and surface; the object and monster parts are optional.
        MapCell& mapCell = level_.map.At(cell);
        mapCell.floor = uint8_t(g.floor);
        mapCell.surface = uint8_t(g.surface);
        if (g.object != kNone) {
            if (!RoomForObject(at)) return;
            Object o;
            o.type = g.object;
            o.cell = cell;
            // placed_ counts objects and monsters together, so automatic names never repeat. If
            // the third thing placed is a crate, it gets the crate's display name followed by
            // "_3".
            o.name = ObjectTypes[size_t(g.object)].displayName + "_" + std::to_string(++placed_);
            // The player start is placed but never visible.
            if (g.object == kObjectPlayerStart) o.visible = 0;
            level_.objects.push_back(o);
        }
        if (g.monster != kNone) {
            if (!RoomForMonster(at)) return;
            Monster m;
            // The monster type follows the pattern: patterns 0 to 3 give types 1 to 4, and
            // patterns 4 and 5 wrap to types 1 and 2.
            m.type = 1 + g.monster % 4;
            m.cell = cell;
            m.pattern = g.monster;
            // The pixel position is the cell scaled by 48, as MonsterStatement also does.
            m.pixelPosition = cell.Scale(48);
            m.name = "Monster_" + std::to_string(++placed_);
            level_.monsters.push_back(m);
        }
    }

    void GlyphStatement(size_t at, const std::vector<std::string>& w) {
        // Place looks glyphs up while reading the map, so a glyph defined later could not reach
        // any cell.
        if (mapRead_) return Fail(at, "glyphs must come before the map");
        int floor = -1, surface = -1;
        // Exactly six words with a one-character glyph are needed. Any other shape leaves floor
        // and surface at -1 and fails with the usage text. A glyph defined here carries no object
        // or monster and may replace a built-in character.
        if (w.size() == 6 && w[1].size() == 1 && w[2] == "floor" && w[4] == "surface") {
            floor = FindFloorType(w[3]);
            surface = FindSurfaceType(w[5]);
        }
        if (floor < 0 || surface < 0)
            return Fail(at, "a glyph is: glyph X floor \"Floor\" surface \"Surface\"");
        glyphs_[w[1][0]] = Glyph{w[1][0], floor, surface, kNone, kNone};
    }

    // Every placing statement needs the map first, both for the bounds check and for the target
    // cell.
    bool Placed(size_t at, const Point& cell) {
        if (!mapRead_) {
            Fail(at, "objects, monsters and cells come after the map");
        } else if (!level_.map.Contains(cell)) {
            Fail(at, "the cell is not on the map");
        }
        return error_.empty();
    }

    void RenameAt(size_t at, const Point& cell, const std::string& name) {
        // The name is checked against every object and monster first, so renaming a thing to its
        // own current name fails as taken.
        if (!Placed(at, cell) || !UniqueName(at, name)) return;
        // An object on the cell wins over a monster there. A renamed object owns the scripts that
        // follow; a renamed monster leaves no owner.
        for (Object& o : level_.objects)
            if (o.cell == cell) {
                o.name = name;
                return SetOwner(&o);
            }
        for (Monster& m : level_.monsters)
            if (m.cell == cell) {
                m.name = name;
                return SetOwner(nullptr);
            }
        Fail(at, "nothing on the map at that cell to name");
    }

    bool UniqueName(size_t at, const std::string& name) {
        // Each check may fail, and since Fail keeps the first, the message names the first problem
        // found, length before duplicates.
        if (name.size() > kMaxNameLength)
            Fail(at, "a name longer than " + std::to_string(kMaxNameLength) + " characters");
        for (const Object& o : level_.objects)
            if (o.name == name) Fail(at, "an object is already named \"" + name + "\"");
        for (const Monster& m : level_.monsters)
            if (m.name == name) Fail(at, "a monster is already named \"" + name + "\"");
        return error_.empty();
    }

    void ObjectStatement(size_t at, const std::vector<std::string>& w) {
        // The two-word form only selects an existing object as the owner of the following scripts.
        if (w.size() == 2) return NamedObject(at, w[1]);
        Point cell;
        if (w.size() < 5 || w[3] != "at" || !ToCell(w[4], cell))
            return Fail(at, "an object is: object Name \"Type\" at X,Y [hidden]");
        // The type word is tried as a type name first, then against each display name in order;
        // the first match wins.
        int type = FindObjectType(w[2]);
        if (type < 0)
            for (size_t i = 0; i < ObjectTypes.size() && type < 0; ++i)
                if (ObjectTypes[i].displayName == w[2]) type = int(i);
        if (type < 0) return Fail(at, "no object type \"" + w[2] + "\"");
        if (!Placed(at, cell) || !UniqueName(at, w[1]) || !RoomForObject(at)) return;
        Object o;
        o.type = type;
        o.cell = cell;
        o.name = w[1];
        // Visible unless the sixth word is "hidden"; any other sixth word, and anything after it,
        // is ignored. A player start is hidden either way.
        o.visible = !(w.size() > 5 && w[5] == "hidden") && type != kObjectPlayerStart;
        level_.objects.push_back(o);
        // back() is the object just pushed; SetOwner keeps only its name, not this pointer.
        SetOwner(&level_.objects.back());
    }

    // "object Name" alone: the scripts that follow are that object's.
    void NamedObject(size_t at, const std::string& name) {
        for (Object& o : level_.objects)
            if (o.name == name) return SetOwner(&o);
        Fail(at, "no object is named \"" + name + "\"");
    }

    void MonsterStatement(size_t at, const std::vector<std::string>& w) {
        Point cell;
        if (w.size() < 7 || w[3] != "at" || !ToCell(w[4], cell) || w[5] != "pattern")
            return Fail(at, "a monster is: monster Name \"Type\" at X,Y pattern Word [...]");
        Monster m;
        m.type = FindMonsterType(w[2]);
        // A result of zero or below is taken as not found.
        if (m.type <= 0) return Fail(at, "no monster type \"" + w[2] + "\"");
        m.pattern = -1;
        // Each pattern's name is compared in turn; if names repeated, the last match would win.
        for (int32_t p = 0; p < kPatternCount; ++p)
            if (w[6] == PatternName(p)) m.pattern = p;
        if (m.pattern < 0) return Fail(at, "no movement pattern \"" + w[6] + "\"");
        // Checked only after type and pattern, so a bad type is reported before a bad cell.
        if (!Placed(at, cell) || !UniqueName(at, w[1]) || !RoomForMonster(at)) return;
        m.name = w[1];
        m.cell = cell;
        m.pixelPosition = cell.Scale(48);
        // Options are read into m before it is stored, so a bad option leaves no monster behind.
        if (!MonsterOptions(at, w, 7, m)) return;
        level_.monsters.push_back(m);
        // A monster owns no scripts, so an "on" straight after one fails until a new owner is
        // named.
        SetOwner(nullptr);
    }

    bool MonsterOptions(size_t at, const std::vector<std::string>& w, size_t i, Monster& m) {
        // Settings come as keyword-and-value groups from word i on, in any order, and a repeat
        // overwrites. A keyword with missing or non-numeric values fails as unknown, as "speed
        // fast" does; "priorities" takes four numbers.
        while (i < w.size() && error_.empty()) {
            if (w[i] == "speed" && i + 1 < w.size() && ToNumber(w[i + 1], m.speed)) {
                i += 2;
            } else if (w[i] == "script" && i + 1 < w.size()) {
                m.scriptName = w[i + 1];
                i += 2;
            } else if (w[i] == "heading" && i + 1 < w.size() && ToPoint(w[i + 1], m.velocity)) {
                // heading sets both the velocity and the one to resume with.
                m.resumeVelocity = m.velocity;
                i += 2;
            } else if (w[i] == "priorities" && i + 4 < w.size() &&
                       ToNumber(w[i + 1], m.priorities[0]) && ToNumber(w[i + 2], m.priorities[1]) &&
                       ToNumber(w[i + 3], m.priorities[2]) && ToNumber(w[i + 4], m.priorities[3])) {
                i += 5;
            } else {
                Fail(at, "unknown monster setting \"" + w[i] + "\"");
            }
        }
        return error_.empty();
    }

    void MonsterScriptStatement(size_t at, const std::vector<std::string>& w) {
        if (w.size() != 2) return Fail(at, "a monster script entry is: monsterscript Name");
        // Names are unique in the table; a negative index from Find means the name is free.
        if (level_.monsterScripts.Find(w[1]) >= 0)
            return Fail(at, "a monster script entry is already named \"" + w[1] + "\"");
        level_.monsterScripts.entries.emplace_back(w[1]);
        // The lambda keeps the index, not a reference, because later entries may move the vector's
        // storage.
        const size_t entry = level_.monsterScripts.entries.size() - 1;
        owner_ = [this, entry](ScriptSlot slot) -> Script* {
            MonsterScriptEntry& e = level_.monsterScripts.entries[entry];
            switch (slot) {
                case ScriptSlot::MonsterMove:
                    return &e.moveScript.Edit();
                case ScriptSlot::MonsterHit:
                    return &e.hitScript.Edit();
                case ScriptSlot::MonsterCreate:
                    return &e.createScript.Edit();
                case ScriptSlot::MonsterDestroy:
                    return &e.destroyScript.Edit();
                default:
                    return nullptr;
            }
        };
        slots_ = kMonsterSlots;
        slotCount_ = std::size(kMonsterSlots);
    }

    void CellStatement(size_t at, const std::vector<std::string>& w) {
        Point cell;
        if (w.size() != 2 || !ToCell(w[1], cell)) return Fail(at, "a cell is: cell X,Y");
        if (!Placed(at, cell)) return;
        owner_ = [this, cell](ScriptSlot slot) -> Script* {
            // Only "enter" and "exit" are offered after a cell, so any slot other than CellEnter
            // takes the exit script.
            MapCell& c = level_.map.At(cell);
            return slot == ScriptSlot::CellEnter ? &c.enterScript : &c.exitScript;
        };
        slots_ = kCellSlots;
        slotCount_ = std::size(kCellSlots);
    }

    void GlobalStatement(size_t at, const std::vector<std::string>& w) {
        if (w.size() != 1) return Fail(at, "\"global\" stands alone");
        owner_ = [this](ScriptSlot slot) -> Script* {
            switch (slot) {
                case ScriptSlot::GlobalMove:
                    return &level_.moveScript;
                case ScriptSlot::GlobalTreasure:
                    return &level_.treasureScript;
                case ScriptSlot::GlobalRobot:
                    return &level_.robotScript;
                default:
                    // Reached for GlobalLife, the only other word offered.
                    return &level_.lifeScript;
            }
        };
        slots_ = kGlobalSlots;
        slotCount_ = std::size(kGlobalSlots);
    }

    // Scripts after an object belong to it; objects are found again by name, since the list
    // may grow and move.
    void SetOwner(Object* object) {
        // Cleared first, so a nullptr owner leaves no script target, and "on" fails until one is
        // named.
        owner_ = nullptr;
        slots_ = nullptr;
        slotCount_ = 0;
        if (object == nullptr) return;
        const std::string name = object->name;
        // Looked up by name on every call, taking the first object with that name; UniqueName and
        // the map counter keep names distinct.
        owner_ = [this, name](ScriptSlot slot) -> Script* {
            for (Object& o : level_.objects)
                if (o.name == name) return ObjectScript(o, slot);
            return nullptr;
        };
        slots_ = kObjectSlots;
        slotCount_ = std::size(kObjectSlots);
    }

    static Script* ObjectScript(Object& o, ScriptSlot slot) {
        switch (slot) {
            case ScriptSlot::ObjectUse:
                return &o.useScript.Edit();
            case ScriptSlot::ObjectCollect:
                return &o.collectScript.Edit();
            case ScriptSlot::ObjectDrop:
                return &o.dropScript.Edit();
            case ScriptSlot::ObjectClock:
                return &o.clockScript.Edit();
            case ScriptSlot::ObjectThrowKey:
                return &o.throwKeyScript.Edit();
            default:
                // ThrowHit, the last of the six object slot words, lands here.
                return &o.throwHitScript.Edit();
        }
    }

    void On(size_t at, const std::vector<std::string>& w) {
        if (owner_ == nullptr)
            return Fail(at,
                        "a script needs an object, cell, monster script entry or global before it");
        const SlotWord* slot = nullptr;
        // Only the two-word form "on Word" can match, and only with a word from the current
        // owner's list.
        for (size_t i = 0; w.size() == 2 && i < slotCount_; ++i)
            if (w[1] == slots_[i].word) slot = &slots_[i];
        if (slot == nullptr) return Fail(at, "no such script here: \"" + Rest(at, "on") + "\"");
        const std::vector<std::string> lines = BlockLines(at, true);
        if (!error_.empty()) return;
        // The owner's lambda resolves the script only after the block has been read.
        Script* script = owner_(slot->slot);
        if (script == nullptr) return Fail(at, "the script's owner is gone");
        // A script that already has lines was filled by an earlier "on" block, so each slot takes
        // only one block.
        if (script->LineCount() != 0) return Fail(at, "this script was already written");
        ParseScript(at, lines, FlagsForScript(slot->slot), *script);
    }

    // The whole text at once; when it fails, line by line to name the line and its message.
    void ParseScript(size_t at, const std::vector<std::string>& lines, ScriptKindFlags flags,
                     Script& script) {
        std::string text;
        // Joined with "\n" so the parser sees the block's line breaks.
        for (const std::string& line : lines) text += line + "\n";
        if (script.ParseText(text, flags).status == 0) return;
        // Each line is parsed alone only to find the first one the parser refuses; its level line
        // comes from the loop index.
        for (size_t i = 0; i < lines.size(); ++i) {
            Script one;
            const ScriptResult result = one.ParseText(lines[i], flags);
            if (result.status != 0) {
                std::string message = result.message;
                const size_t cut = message.rfind("\nat line ");
                if (cut != std::string::npos) message.resize(cut);
                return Fail(at + 1 + i, message + " (column " + std::to_string(result.number) +
                                            "): " + lines[i]);
            }
        }
        // Reached when every line parses alone but the whole block does not; the "on" line is
        // named.
        Fail(at, "the script does not parse");
    }

    std::string fileName_;
    Level& level_;
    std::vector<std::string> lines_;
    // The cursor shared by Read and BlockLines: the index of the next unread line.
    size_t next_ = 0;
    // Empty while reading succeeds; every loop checks it so reading stops at the first failure.
    std::string error_;
    std::map<char, Glyph> glyphs_;
    bool mapRead_ = false;
    // Counter for the automatic names of things placed by the map.
    int placed_ = 0;
    // Gives the script for a slot of whatever was named last; empty when nothing is.
    std::function<Script*(ScriptSlot)> owner_;
    // The slot words "on" accepts now, matching owner_; slotCount_ is their number.
    const SlotWord* slots_ = nullptr;
    size_t slotCount_ = 0;
};

}  // namespace

bool ReadLevelText(std::string_view text, const std::string& fileName, Level& level,
                   std::string& error) {
    // A fresh reader for each call, so glyph changes and owners never carry from one level to the
    // next.
    return LevelTextReader(text, fileName, level).Read(error);
}

bool ReadLevelFile(const std::string& path, Level& level, std::string& error) {
    // Binary mode keeps the bytes as they are; Trim removes the "\r" of CRLF lines.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path stands in as the file name in every failure message.
    return ReadLevelText(text.str(), path, level, error);
}
