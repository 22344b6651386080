// A monster that asks IsMonsterBlocked with Hit runs its Hit script as itself, wherever it
// stands in the live list: in the Create scripts of level start, in the Create script of a
// monster that a script made, and after monsters before it have left the list.

#include <gtest/gtest.h>

#include <string>

#include "play/GameTick.h"
#include "play/PlayScripts.h"
#include "script/core/Script.h"
#include "script/core/ScriptKindFlags.h"
#include "support/PlayFixture.h"
#include "system/MessageLine.h"
#include "world/LiveWorld.h"

namespace {

// Whoever runs this Hit script signs it in its own string variable 1 and opens the way.
const char* kHit = "MV$(1)=MName$(This)\nUnblock";
// The asker notes in its string variable 2 what it was told about the crate to its north.
const char* kAsk =
    "If IsMonsterBlocked(North,Hit)\nMV$(2)=\"blocked\"\nElse\nMV$(2)=\"free\"\nEnd If";
// M1's Create script makes Kid, under the crate at 9,1, with the asker's scripts.
const char* kMake =
    "Create Monster \"Kid\" Type \"Monster A\" At 9,2 North BackForth Speed 100% Script "
    "\"Asker\"";

// M1 (index 0) makes Kid; M2 and M3 ask. Every monster has a crate to its north and faces it.
class HitScriptOwner : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        Level& level = Build({
            "S.C..C..C.",
            "..M..M..M.",
            "...R.....o",
        });
        MonsterScriptEntry asker("Asker");
        ASSERT_EQ(asker.hitScript.Edit().ParseText(kHit, FlagsForScript(ScriptSlot::MonsterHit)).status,
                  0);
        ASSERT_EQ(ask_.ParseText(kAsk, FlagsForScript(ScriptSlot::MonsterCreate)).status, 0);
        asker.createScript = ask_;
        MonsterScriptEntry maker("Maker");
        ASSERT_EQ(
            maker.createScript.Edit().ParseText(kMake, FlagsForScript(ScriptSlot::MonsterCreate)).status,
            0);
        level.monsterScripts.entries.push_back(asker);
        level.monsterScripts.entries.push_back(maker);
        const char* entries[] = {"Maker", "Asker", "Asker"};
        for (size_t i = 0; i < level.monsters.size(); ++i) {
            level.monsters[i].scriptName = entries[i];
            level.monsters[i].velocity = level.monsters[i].resumeVelocity = Point(0, -1);
        }
        ASSERT_TRUE(Start());
        ASSERT_EQ(ScriptErrorMessage, "");
    }

    static const Monster& Named(const std::string& name) {
        return *LiveMonster(MonsterByName(name, LiveMonsters, Search::InListOrder));
    }

    // Who ran the Hit script for `name`, and what `name` was told.
    static void ExpectAskedAsItself(const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Named(name).stringVariables[0], name);
        EXPECT_EQ(Named(name).stringVariables[1], "free");
    }

    Script ask_;
};

TEST_F(HitScriptOwner, TheCreateScriptsOfLevelStartAskAsThemselves) {
    ExpectAskedAsItself("M2");
    ExpectAskedAsItself("M3");
    EXPECT_EQ(Named("M1").stringVariables[0], "");
    EXPECT_EQ(Named("M1").unblock, 0);
}

TEST_F(HitScriptOwner, AMonsterMadeByAScriptAsksAsItself) {
    ASSERT_EQ(MonsterByName("Kid", LiveMonsters, Search::InListOrder), 3);
    ExpectAskedAsItself("Kid");
    EXPECT_EQ(Named("M1").hitObject, -1);
}

TEST_F(HitScriptOwner, AfterARemovalTheMonstersAskAsThemselves) {
    QueueMonsterDestruction(0);
    DestroyQueuedMonsters();
    ASSERT_EQ(MonsterByName("M3", LiveMonsters, Search::InListOrder), 1);
    for (Monster& m : LiveMonsters) m.stringVariables = {};
    for (const int32_t index : {1, 2}) {
        const Monster& m = *LiveMonster(index);
        ASSERT_TRUE(RunPlayScript(ask_, MonsterContext(index), ScriptPlace::Named(m.name, "Move")));
        ExpectAskedAsItself(m.name);
    }
    EXPECT_EQ(Named("M2").stringVariables[0], "");
}

}  // namespace
