#pragma once
// Sound recipes: short synthesised effects and quiet music loops, rendered to Ogg Vorbis through SoX.
//
// A recipe is JSON:
//   { "kind": "effect" | "music",
//     "notes": [ { "length": 0.08, "synth": ["sine", "880-440"], "gain": -3, "release": 0.05 } ],  // in turn
//     "repeat": 1, "fadeIn": 0.005, "fadeOut": 0.05, "lowpass": 4000, "highpass": 80, "gain": -12,
//     "seamless": false }
// A single note may be written at the top level instead: { "length": 0.05, "synth": ["sine", "1200"] }.
// `synth` holds SoX synth words: a waveform, then its frequency (a sweep as "from-to" or "from:to") and up to
// four numbers; anything else is refused, so a recipe can only ever describe a sound.
#include <filesystem>
#include <string>
#include <vector>

namespace explore::pack {

struct SoundRecipe {
  struct Note {
    double length = 0;
    std::vector<std::string> synth;
    double gain = 0;
    double release = 0;  // seconds of fade at the note's end, so a note can ring out like a struck one
  };
  bool music = false;
  std::vector<Note> notes;
  int repeat = 1;
  double fadeIn = 0, fadeOut = 0;
  double lowpass = 0, highpass = 0;  // Hz; 0 leaves the sound unfiltered
  double gain = 0;                   // dB
  // A loop whose ends meet: its notes start and end without the ramp that keeps joins between notes from clicking,
  // so a tone of whole cycles plays on without a dip where it starts again.
  bool seamless = false;
};

// Throws PackError("<fileName>: <what is wrong>").
SoundRecipe ParseSoundRecipe(const std::string& json, const std::string& fileName);

// The two SoX commands: notes to `rawWav`, then effects to `outOgg`. Repeatable mode makes the bytes reproducible.
std::vector<std::vector<std::string>> SoxCommands(const SoundRecipe& recipe, const std::string& sox,
                                                  const std::string& rawWav, const std::string& outOgg);

// Renders the recipe and returns the Ogg Vorbis bytes.
std::string RenderSoundRecipe(const SoundRecipe& recipe, const std::string& recipeName, const std::string& sox,
                              const std::filesystem::path& workDir);

}  // namespace explore::pack
