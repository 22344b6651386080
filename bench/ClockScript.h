#pragma once

// The Clock script of the benchmarks' objects, shared by the tick and the parse benchmarks.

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
