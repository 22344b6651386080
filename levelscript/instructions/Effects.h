#pragma once

// The instructions that queue an effect for after the script: "Sound Effect" (one of the
// game's sounds, with volume and playback speed in percent and a stereo pan from -100 left to
// 100 right) and "Video Effect" (vertical or horizontal stripes or a lightning strike, in a
// colour given as red, green and blue). Running one checks its values and appends one action
// to the queue; nothing plays until the script has ended.

#include <cstdint>
#include <string>
#include <string_view>

#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"

// "Sound Effect <name> Vol <volume>% Pan <pan> Freq <frequency>%"; the three parts are
// optional but only in this order (volume 100, pan 0 and frequency 100 when left out). The
// record stores pan before volume.
class SoundEffect final : public ScriptKind<SoundEffect, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("SFXD");
    static constexpr const char* kName = "SoundEffect";
    static constexpr const char* kHelpKey = "scrinsoundeffect";

    int32_t sound = 0;  // the sound's number in the sound table
    Function pan;
    Function volume;
    Function frequency;

    template <class F>
    void Fields(F& f) {
        f.I32(sound).Member(pan).Member(volume).Member(frequency);
    }
    static LeadBytes Leads();
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

// "Video Effect VStripes|HStripes|Lightning <red>,<green>,<blue>", each colour 0-255.
class VideoEffect final : public ScriptKind<VideoEffect, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("VFXD");
    static constexpr const char* kName = "VideoEffect";
    static constexpr const char* kHelpKey = "scrinvideo";

    int32_t effect = 0;  // 0 vertical stripes, 1 horizontal stripes, 2 lightning
    Function red;
    Function green;
    Function blue;

    template <class F>
    void Fields(F& f) {
        f.I32(effect).Member(red).Member(green).Member(blue);
    }
    static LeadBytes Leads();
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
