// The catalogue against the records already stored: a row takes its record tag from its class,
// so these lists, written out by hand, are what keeps a code and its tag together for good.
// Every row is listed; a default node of each writes the tag of its code and loads back, and
// a record one version newer than the node writes is refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// "code tag" pairs, the tag as MakeTag is given it (the file holds it reversed).
constexpr const char* kInstructionTags =
    "0 Nop_ 1 Stop 2 Slid 3 Tele 4 ObVi 5 GaSp 6 Cont 7 Time 8 KiPl 9 VFXD 10 SFXD 11 IfD2 "
    "12 Else 13 EnIf 14 Stre 15 Trea 16 Obta 17 Drop 18 SObV 19 SGlV 20 RemC 21 Disp 22 ChTz "
    "23 Expl 27 MapD 28 AuCo 30 CaTi 31 CaOb 32 CaMo 33 CaGl 34 SOb$ 35 SGl$ 36 Scor 37 SMoV "
    "38 SMo$ 39 CrMD 40 CrOD 41 DesM 42 DesO 43 MovM 44 SMPD 45 SMcD 46 SMVD 47 SMSD 48 ChMo "
    "49 AuMa 50 Thro 51 Unbl";
constexpr const char* kNumberTags =
    "1 IntV 2 GlVa 3 ObVa 4 MoVa 5 BiOp 6 UnOp 7 TTiX 8 TTiY 9 PlaX 10 PlaY 11 PlTr 12 TiLe "
    "13 ObjX 14 ObjY 15 LvNm 16 InvP 17 PlFX 18 PlFY 19 GaSV 20 ValV 21 LenV 22 InSV 23 MonX "
    "24 MonY 25 AscV 26 PlSc 27 MoVX 28 MoVY 29 MSVX 30 MSVY 31 PlLi 32 HTiX 33 HTiY 34 CrPu";
constexpr const char* kStringTags =
    "1 StrV 2 Cat$ 3 ISt$ 4 GlV$ 5 ObV$ 6 MoV$ 7 Lft$ 8 Rgt$ 9 Mid$ 10 ObN$ 11 MoN$ 12 ObT$ "
    "13 MoT$ 14 MoS$ 15 FlT$ 16 SuT$ 17 Chr$ 18 MPr$ 19 PNa$ 20 LNa$";
constexpr const char* kConditionTags =
    "1 Tru% 2 Fls% 3 And% 4 Or_% 5 Xor% 6 Not% 7 PiR% 8 PlH% 9 ObR% 10 Equ% 11 Gtr% 12 Lss% "
    "13 PHS% 14 Blk% 15 ObV% 16 AOA% 17 AOW% 18 CoR% 19 Auc% 20 MpE% 21 MpR% 22 Occ% 23 OnL% "
    "24 LiR% 25 IsN% 26 OEx% 27 MEx% 28 PIP% 29 MoV% 30 MoR% 31 AMA% 32 AMW% 33 $Eq% 34 $Gt% "
    "35 $Ls% 36 MPa% 37 MDB% 38 MDy% 39 Aum% 40 HOb% 41 HMo% 42 HTi% 43 ObT% 44 Col%";

template <class Holder>
void ExpectStoredTags(const char* stored) {
    const auto& kinds = Holder::Kinds();
    for (const std::string& problem : kinds.Problems()) ADD_FAILURE() << problem;
    std::istringstream pairs(stored);
    std::set<int32_t> listed;
    int32_t code = 0;
    std::string tag;
    while (pairs >> code >> tag) {
        SCOPED_TRACE(std::to_string(code) + " " + tag);
        listed.insert(code);
        const auto* row = kinds.Find(code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(row->recordTag), tag);
        ASSERT_NE(row->make, nullptr);

        std::string record = SaveToBytes(*row->make());
        ASSERT_GE(record.size(), 6u);
        EXPECT_EQ(record.substr(0, 4), std::string(tag.rbegin(), tag.rend()));
        const std::string kind = Bytes().I32(int32_t(Holder::kTag)).I16(0).I32(code);
        Holder h;
        EXPECT_TRUE(LoadFromBytes(h, kind + record));
        const int16_t newest = int16_t(uint8_t(record[4]) | (uint8_t(record[5]) << 8));
        record.replace(4, 2, Bytes().I16(int16_t(newest + 1)).str());
        EXPECT_FALSE(LoadFromBytes(h, kind + record));
    }
    EXPECT_EQ(listed.size(), kinds.Rows().size());
}

TEST(KindCatalogue, EveryRowKeepsItsStoredTagAndVersionRule) {
    ExpectStoredTags<Command>(kInstructionTags);
    ExpectStoredTags<Function>(kNumberTags);
    ExpectStoredTags<StringFunction>(kStringTags);
    ExpectStoredTags<BoolFunction>(kConditionTags);
}

}  // namespace
