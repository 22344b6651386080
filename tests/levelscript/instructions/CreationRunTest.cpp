// Create Monster and Create Object run: every check in its order, nothing changed by a refused
// creation (the bump variable included), the limits of the live lists, the Bump names, and
// the new monster's Create script.

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/ScriptWorldFixture.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"

namespace {

// Builds a full Create Monster line around the given middle part. With the defaults it ends "North
// BackForth Speed 100% Script "Empty"".
std::string Monster(const std::string& middle, const std::string& tail = "North BackForth") {
    return "Create Monster " + middle + " " + tail + " Speed 100% Script \"Empty\"";
}
// A name that is still free, a known type and a cell on the map, for cases where only the tail
// under test varies.
const std::string kNewMonster = "\"New\" Type \"Monster A\" At 5,5";

// One refused creation: the line to run and the exact message it must give.
struct CreateCase {
    std::string line;
    std::string failure;
};

// Lets gtest name a failing case by its script line.
void PrintTo(const CreateCase& c, std::ostream* os) {
    *os << c.line;
}

class CreationRun : public ScriptWorldTest, public ::testing::WithParamInterface<CreateCase> {};

// Records both list sizes and sets string variable 0, the one Bump(1) would write. The refusal
// must give its message and leave all three untouched.
TEST_P(CreationRun, ARefusedCreationChangesNothing) {
    const CreateCase& c = GetParam();
    ScriptStringVariables[0] = "before";
    const size_t objects = LiveObjects.size(), monsters = LiveMonsters.size();
    EXPECT_EQ(Run(c.line).message, c.failure);
    EXPECT_EQ(LiveObjects.size(), objects);
    EXPECT_EQ(LiveMonsters.size(), monsters);
    EXPECT_EQ(ScriptStringVariables[0], "before");
}

// Coordinates of 0 or past the edge are refused, and type and table names must match case exactly.
// Speed limits are 25% and 200%, with each bound missed by one. A Special string needs four known
// letters. With Bump, a taken name like M1 is no clash, so the only fault left in that case is
// variable 0. Control Robot and Player Start cannot be added, and Scripts must name an existing
// object.
INSTANTIATE_TEST_SUITE_P(
    Lines, CreationRun,
    ::testing::Values(
        CreateCase{Monster("\"A\" Type \"Monster A\" At 0,5"),
                   "Create Monster: Location must be on map (was 0,5)"},
        CreateCase{Monster("\"A\" Type \"Monster A\" At 11,1"),
                   "Create Monster: Location must be on map (was 11,1)"},
        CreateCase{Monster("\"A\" Type \"monster a\" At 1,1"),
                   "Create Monster: Monster type \"monster a\" unknown"},
        CreateCase{"Create Monster \"A\" Type \"Monster A\" At 1,1 North BackForth Speed 100% "
                   "Script \"empty\"",
                   "Create Monster: Monster table entry \"empty\" not found"},
        CreateCase{"Create Monster \"A\" Type \"Monster A\" At 1,1 North BackForth Speed 24% "
                   "Script \"Empty\"",
                   "Create Monster: Monster speed out of range 25%-200% (was 24%)"},
        CreateCase{"Create Monster \"A\" Type \"Monster A\" At 1,1 North BackForth Speed 201% "
                   "Script \"Empty\"",
                   "Create Monster: Monster speed out of range 25%-200% (was 201%)"},
        CreateCase{Monster(kNewMonster, "North Special \"FL\""),
                   "Create Monster: Priority string too short"},
        CreateCase{Monster(kNewMonster, "North Special \"FXBR\""),
                   "Create Monster: Unknown priority 'X'"},
        CreateCase{Monster("\"M1\" Type \"Monster A\" At 1,1"),
                   "Create Monster: Monster name \"M1\" already in use"},
        CreateCase{Monster("\"M1\" Bump(0) Type \"Monster A\" At 1,1"),
                   "Create Monster: Global string variable out of range 1-50 (was 0)"},
        CreateCase{"Create Object \"A\" Type \"Crate\" At 1,7",
                   "Create Object: Location must be on map (was 1,7)"},
        CreateCase{"Create Object \"A\" Type \"crate\" At 1,1",
                   "Create Object: Object type \"crate\" unknown"},
        CreateCase{"Create Object \"C2_1\" Type \"Crate\" At 1,1",
                   "Create Object: Object name \"C2_1\" already in use"},
        CreateCase{"Create Object \"A\" Bump(51) Type \"Crate\" At 1,1",
                   "Create Object: Global string variable out of range 1-50 (was 51)"},
        CreateCase{"Create Object \"A\" Bump(1) Type \"Control Robot\" At 1,1",
                   "Create Object: Cannot create another object of type \"Control Robot\""},
        CreateCase{"Create Object \"A\" Bump(1) Type \"Player Start\" At 1,1",
                   "Create Object: Cannot create another object of type \"Player Start\""},
        CreateCase{"Create Object \"A\" Type \"Crate\" At 1,1 Scripts Nobody",
                   "Object \"Nobody\" not found"}),
    testing_support::CaseName());

// Cell 4,3 becomes Point(3,2) because script coordinates start at 1. Both pixel positions are 48
// times the cell: 3*48=144 and 2*48=96. West gives velocity (-1,0). "flbrx" is accepted in
// lowercase, and its fifth letter is ignored. Invisible stores visible 0.
TEST_F(ScriptWorldTest, CreateMonsterFillsInANewMonster) {
    ASSERT_EQ(Run("Create Monster \"Bob\" Invisible Type \"Monster B\" At 4,3 West Special "
                  "\"flbrx\" Speed 150% Script \"Empty\"")
                  .status,
              0);
    const int32_t bob = MonsterNamed("Bob");
    ASSERT_EQ(bob, 2);  // appended: the others keep their indices
    const ::Monster& m = *LiveMonster(bob);
    EXPECT_EQ(m.cell, Point(3, 2));
    EXPECT_EQ(m.pixelPosition, Point(144, 96));
    EXPECT_EQ(m.decisionPosition, Point(144, 96));
    EXPECT_EQ(m.type, 2);
    EXPECT_EQ(m.velocity, Point(-1, 0));
    EXPECT_EQ(m.resumeVelocity, Point(-1, 0));
    EXPECT_EQ(m.pattern, 4);
    EXPECT_EQ(m.priorities, (std::array<int32_t, 4>{0, 2, 1, 3}));
    EXPECT_EQ(m.speed, 150);
    EXPECT_EQ(m.visible, 0);
    EXPECT_EQ(m.scriptName, "Empty");
    EXPECT_EQ(m.dyingTicks, 0);
}

// Scripts C2_1 gives the new object C2_1's Use script text. At 10,6 becomes cell (9,5).
TEST_F(ScriptWorldTest, CreateObjectFillsInANewObjectWithCopiesOfScripts) {
    LiveObject(ObjectNamed("C2_1"))->useScript.Edit().ParseText("GV(1)=5", ObjectScriptFlag);
    ASSERT_EQ(Run("Create Object \"Box\" Invisible Type \"Crate\" At 10,6 Scripts C2_1").status, 0);
    const int32_t box = ObjectNamed("Box");
    ASSERT_EQ(box, int32_t(LiveObjects.size()) - 1);
    const Object& o = *LiveObject(box);
    EXPECT_EQ(o.cell, Point(9, 5));
    EXPECT_EQ(o.type, kObjectCrate);
    EXPECT_EQ(o.visible, 0);
    EXPECT_EQ(o.useScript.ToText(), "GV(1)=5\n");
    // Found at once by name and, once shown, by cell.
    LiveObject(box)->visible = 1;
    EXPECT_EQ(LiveObjectAt(Point(9, 5), CellQuery::InPlay), box);
}

// Bump(1) writes the name actually used into string variable index 0, adding _2 and then _3 as
// names are taken. C2_1 already exists, so Bump(2) yields C2_1_2 in index 1. A bare Bump still
// creates the object under its plain name.
TEST_F(ScriptWorldTest, BumpNamesEachNewcomerAndTellsTheName) {
    const std::string line =
        "Create Monster \"Bob\" Bump(1) Type \"Monster A\" At 2,2 East "
        "LeftHandRule Speed 100% Script \"Empty\"";
    for (const char* expected : {"Bob", "Bob_2", "Bob_3"}) {
        ASSERT_EQ(Run(line).status, 0);
        EXPECT_EQ(ScriptStringVariables[0], expected);
        EXPECT_GE(MonsterNamed(expected), 0);
    }
    ASSERT_EQ(Run("Create Object \"C2_1\" Bump(2) Type \"Crate\" At 1,1").status, 0);
    EXPECT_EQ(ScriptStringVariables[1], "C2_1_2");
    ASSERT_EQ(Run("Create Object \"Plain\" Bump Type \"Crate\" At 1,1").status, 0);
    EXPECT_GE(ObjectNamed("Plain"), 0);
}

// A creation refused by a limit leaves the bump variable as it was.
TEST_F(ScriptWorldTest, TheLimitsOfTheLiveListsRefuseCreations) {
    ScriptStringVariables[0] = "before";
    // Fills the monster list to 100, the most it may hold, so the next creation must be refused
    // and the count must stay 100.
    FillMonsters(100);
    EXPECT_EQ(Run(Monster("\"X\" Bump(1) Type \"Monster A\" At 1,1")).message,
              "Create Monster: Too many monsters");
    EXPECT_EQ(LiveMonsters.size(), 100u);

    AddObjects(kObjectFirstSulphurDrum, 499, "drum");  // and the one of the level: 500
    const std::string drum = "Create Object \"d\" Bump(1) Type \"Sulphur Drum 3\" At 1,1";
    EXPECT_EQ(Run(drum).message,
              "Create Object: Cannot create another object of type \"Sulphur Drum 3\"");
    EXPECT_EQ(ScriptStringVariables[0], "before");
    // Adds crates until one slot is left below 1500, so "last" fills the list exactly. The next
    // crate is refused with the per-type message.
    AddObjects(kObjectCrate, 1500 - int(LiveObjects.size()) - 1, "crate");
    EXPECT_EQ(Run("Create Object \"last\" Type \"Crate\" At 1,1").status, 0);
    EXPECT_EQ(LiveObjects.size(), 1500u);
    EXPECT_EQ(Run("Create Object \"more\" Bump(1) Type \"Crate\" At 1,1").message,
              "Create Object: Cannot create another object of type \"Crate\"");
    EXPECT_EQ(ScriptStringVariables[0], "before");
}

// Maker's Create script runs only under If Called, and its MV(1) lands in numberVariables[0].
// Broken's Create script fails, which makes the Create Monster line fail with the creation
// script's place appended. The monster it made is kept.
TEST_F(ScriptWorldTest, TheCreateScriptRunsForTheNewMonster) {
    MonsterScriptEntry maker("Maker");
    ASSERT_EQ(
        maker.createScript.Edit()
            .ParseText("If Called\nMV(1)=7\nEnd If", FlagsForScript(ScriptSlot::MonsterCreate))
            .status,
        0);
    MonsterScriptEntry broken("Broken");
    broken.createScript = FailingScript();
    LiveMonsterScriptTable.entries.push_back(maker);
    LiveMonsterScriptTable.entries.push_back(broken);

    ASSERT_EQ(Run("Create Monster \"Kid\" Type \"Monster A\" At 2,2 East Scripted Speed 100% "
                  "Script \"Maker\"")
                  .status,
              0);
    EXPECT_EQ(LiveMonster(MonsterNamed("Kid"))->numberVariables[0], 7);

    const ScriptResult r =
        Run("Create Monster \"Bad\" Type \"Monster A\" At 2,2 East Scripted Speed 100% Script "
            "\"Broken\"");
    EXPECT_EQ(r.status, 1);
    const std::string place = " in monster \"Bad\" Create script, called";
    // Keeps the substr below from starting before the message when the message is shorter than
    // expected.
    ASSERT_GE(r.message.size(), place.size());
    EXPECT_EQ(r.message.substr(r.message.size() - place.size()), place);
    EXPECT_GE(MonsterNamed("Bad"), 0);  // it stays
}

}  // namespace
