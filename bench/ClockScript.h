#pragma once

// The Clock script of the benchmarks' objects, shared by the tick and the parse benchmarks.

#include <cstdio>
#include <string>

// Thirteen lines that every object runs on its Clock: its variables, readings of the world,
// arithmetic, strings and logic.
inline constexpr const char* kClockScript =
    "# The clock of every object\n"
    "OV(1)=Add(OV(1),1)\n"
    "If OV(1)>Mul(60,5)\n"
    "OV(1)=0\n"
    "OV(2)=Mod(Add(OV(2),1),1000)\n"
    "OV$(1)=Append$(\"tick \",Str$(OV(2)))\n"
    "End If\n"
    "If And(ObjectX(This)<PlayerX,Not(\"abc\"=OV$(1)))\n"
    "GV(1)=Add(GV(1),1)\n"
    "Else\n"
    "If Len(OV$(1))>Len(\"tick 99\")\n"
    "End If\n"
    "End If";

inline constexpr int kClockScriptLines = 13;

// The same thirteen lines `copies` times: copy n (from 0) counts in OV(2n+1) and OV(2n+2) (the
// object has eight), writes OV$(n+1) (of two) and GV(n+1), and has constants of its own, so a
// longer script is more work of the same kind and not one branch repeated. Copy 0 is
// kClockScript.
inline std::string ClockScript(int copies) {
    std::string text = kClockScript;
    for (int n = 1; n < copies; ++n) {
        const int count = 1 + 2 * (n % 4), total = count + 1, name = 1 + n % 2;
        char copy[640];
        std::snprintf(copy, sizeof copy,
                      "\n# The clock of every object, part %d\n"
                      "OV(%d)=Add(OV(%d),1)\n"
                      "If OV(%d)>Mul(%d,5)\n"
                      "OV(%d)=0\n"
                      "OV(%d)=Mod(Add(OV(%d),1),%d)\n"
                      "OV$(%d)=Append$(\"tick%d \",Str$(OV(%d)))\n"
                      "End If\n"
                      "If And(ObjectX(This)<Add(PlayerX,%d),Not(\"abc%d\"=OV$(%d)))\n"
                      "GV(%d)=Add(GV(%d),%d)\n"
                      "Else\n"
                      "If Len(OV$(%d))>Len(\"tick%d 99\")\n"
                      "End If\n"
                      "End If",
                      n + 1, count, count, count, 60 + n, count, total, total, 1000 + n, name, n,
                      total, n % 7, n, name, n + 1, n + 1, n, name, n);
        text += copy;
    }
    return text;
}
