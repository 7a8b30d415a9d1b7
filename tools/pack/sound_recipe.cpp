/*
 * Turns a JSON recipe into Ogg Vorbis bytes in three stages: ParseSoundRecipe checks the fields,
 * SoxCommands turns them into two argument lists, and RenderSoundRecipe runs those in order and
 * reads the result. The checking happens only in the parser; SoxCommands copies the synth words
 * into the command as they are, so it relies on a recipe that has passed ParseSoundRecipe.
 * Building the commands runs nothing, which lets them be examined without SoX.
 */
#include "tools/pack/sound_recipe.h"

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/process.h"

namespace explore::pack {
namespace {

constexpr int kSampleRate = 44100;
// A sound low-passed at or below this keeps nothing near the top of half the rate, so it is stored at half the rate:
// a third smaller, and the same to the ear.
constexpr double kHalfRateLowpassHz = 5000;
constexpr double kMaxEffectSeconds = 3;
constexpr double kMaxMusicSeconds = 120;
constexpr int kMaxRepeat = 64;
// Every note starts and ends with a short ramp, so joins between notes do not click.
constexpr double kNoteRampSeconds = 0.004;
// Recipes make soft sounds: nothing may be louder than full scale, and effects stay below it.
constexpr double kMaxGainDb = 0;

const std::set<std::string> kWaveforms = {"sine",  "square",     "triangle",  "sawtooth",   "trapezium", "exp",
                                          "noise", "whitenoise", "pinknoise", "brownnoise", "tpdfnoise"};
// Digits with at most one decimal point: "440", "523.25".
bool IsUnsignedNumber(std::string_view text) {
  // Refusing a point at either end also refuses a lone ".", which would otherwise pass with one
  // point and no digits.
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  int points = 0;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1;
}

bool IsNumber(std::string_view text) { return IsUnsignedNumber(text.starts_with('-') ? text.substr(1) : text); }

// A frequency, or a sweep written "from-to", "from:to", "from+to" or "from/to".
bool IsFrequency(std::string_view text) {
  // Splits at the first separator only, and both halves must be unsigned. "880-440" passes; "-440"
  // leaves an empty first half and "1-2-3" leaves "2-3" as the second, so both are refused.
  size_t sweep = text.find_first_of("-:+/");
  if (sweep == std::string_view::npos) return IsUnsignedNumber(text);
  return IsUnsignedNumber(text.substr(0, sweep)) && IsUnsignedNumber(text.substr(sweep + 1));
}

// Fixed notation with four decimals, so SoX never gets an exponent: 0.05 becomes "0.0500". Gains
// and frequencies are written through it too.
std::string Seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// The fallback is returned without a range check, so a caller can pass a value outside low and
// high to detect a missing key. `fileName` may already hold the place within the file, as
// ParseNote's calls do.
double NumberField(const nlohmann::json& json, const char* key, double fallback, double low, double high,
                   const std::string& fileName) {
  if (!json.contains(key)) return fallback;
  const nlohmann::json& value = json[key];
  if (!value.is_number()) throw PackError(fileName + ": " + key + ": expected a number");
  double number = value.get<double>();
  // Written as a negated "inside" test so that a NaN, for which both comparisons are false, would
  // be refused as well.
  if (!(number >= low && number <= high)) {
    throw PackError(fileName + ": " + key + ": " + value.dump() + " is outside " + Seconds(low) + " … " +
                    Seconds(high));
  }
  return number;
}

SoundRecipe::Note ParseNote(const nlohmann::json& json, const std::string& fileName, const std::string& where,
                            double maxLength) {
  SoundRecipe::Note note;
  // -1 lies outside the permitted range, so a negative result can only mean that the key is
  // absent. A note that is not an object contains no keys and ends at the same message.
  note.length = NumberField(json, "length", -1, 0.001, maxLength, fileName + ": " + where);
  if (note.length < 0) throw PackError(fileName + ": " + where + ": length: required");
  note.gain = NumberField(json, "gain", 0, -60, kMaxGainDb, fileName + ": " + where);
  // The note's own length is the upper limit, so `length` has to be read before `release`.
  note.release = NumberField(json, "release", 0, 0, note.length, fileName + ": " + where);
  if (!json.contains("synth") || !json["synth"].is_array() || json["synth"].empty()) {
    throw PackError(fileName + ": " + where + ": synth: expected a list such as [\"sine\", \"440\"]");
  }
  const nlohmann::json& words = json["synth"];
  for (size_t i = 0; i < words.size(); ++i) {
    if (!words[i].is_string()) throw PackError(fileName + ": " + where + ": synth: words must be strings");
    std::string word = words[i].get<std::string>();
    // The position decides the check: word 0 is a waveform, word 1 a frequency, words 2 to 5 plain
    // numbers that may be negative, and a seventh word is refused whatever it says. This is what
    // keeps SoX options and further effects out of the command.
    bool valid = i == 0 ? kWaveforms.count(word) > 0 : i == 1 ? IsFrequency(word) : i <= 5 ? IsNumber(word) : false;
    if (!valid) throw PackError(fileName + ": " + where + ": synth: \"" + word + "\" is not allowed here");
    note.synth.push_back(word);
  }
  return note;
}

}  // namespace

SoundRecipe ParseSoundRecipe(const std::string& text, const std::string& fileName) {
  // With exceptions switched off, malformed text yields a discarded value, which is not an object,
  // so bad syntax and a wrong top-level type share one error.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) throw PackError(fileName + ": not a JSON object");
  SoundRecipe recipe;
  std::string kind = json.value("kind", std::string("effect"));
  if (kind != "effect" && kind != "music") throw PackError(fileName + ": kind: expected \"effect\" or \"music\"");
  recipe.music = kind == "music";
  double maxLength = recipe.music ? kMaxMusicSeconds : kMaxEffectSeconds;

  if (json.contains("notes")) {
    if (!json["notes"].is_array() || json["notes"].empty()) throw PackError(fileName + ": notes: expected a list");
    for (size_t i = 0; i < json["notes"].size(); ++i) {
      recipe.notes.push_back(ParseNote(json["notes"][i], fileName, "notes[" + std::to_string(i) + "]", maxLength));
    }
  } else {
    // The short form reads the note from the recipe object itself, so a top-level `gain` then
    // counts twice: once as the note's gain and once as the gain of the whole sound.
    recipe.notes.push_back(ParseNote(json, fileName, "note", maxLength));
  }
  // The cast drops a fraction, so 2.7 plays twice.
  recipe.repeat = static_cast<int>(NumberField(json, "repeat", 1, 1, kMaxRepeat, fileName));
  recipe.fadeIn = NumberField(json, "fadeIn", 0, 0, maxLength, fileName);
  recipe.fadeOut = NumberField(json, "fadeOut", 0, 0, maxLength, fileName);
  recipe.lowpass = NumberField(json, "lowpass", 0, 0, kSampleRate / 2.0, fileName);
  recipe.highpass = NumberField(json, "highpass", 0, 0, kSampleRate / 2.0, fileName);
  recipe.gain = NumberField(json, "gain", -12, -60, kMaxGainDb, fileName);
  if (json.contains("seamless")) {
    if (!json["seamless"].is_boolean()) throw PackError(fileName + ": seamless: expected true or false");
    recipe.seamless = json["seamless"].get<bool>();
  }

  // Each note has already been held to maxLength, but the sum has not: two 1 s notes repeated
  // twice last 4 s, too long for an effect though each note is allowed.
  double total = 0;
  for (const auto& note : recipe.notes) total += note.length;
  total *= recipe.repeat;
  if (total > maxLength)
    throw PackError(fileName + ": the sound lasts " + Seconds(total) + " s, more than " + Seconds(maxLength) + " s");
  if (recipe.fadeIn + recipe.fadeOut > total) throw PackError(fileName + ": the fades are longer than the sound");
  if (recipe.seamless && (recipe.fadeIn > 0 || recipe.fadeOut > 0))
    throw PackError(fileName + ": a seamless loop has no fades");
  return recipe;
}

std::vector<std::vector<std::string>> SoxCommands(const SoundRecipe& recipe, const std::string& sox,
                                                  const std::string& rawWav, const std::string& outOgg) {
  // Notes: one effects chain each (SoX's ":"), written one after another into a single file.
  std::vector<std::string> notes = {sox, "-R", "-n", "-r", std::to_string(kSampleRate), "-c", "1", "-b", "16", rawWav};
  for (int pass = 0; pass < recipe.repeat; ++pass) {
    for (size_t i = 0; i < recipe.notes.size(); ++i) {
      const SoundRecipe::Note& note = recipe.notes[i];
      // The separator goes before every chain but the very first, as it must stand between chains.
      if (pass > 0 || i > 0) notes.push_back(":");
      notes.push_back("synth");
      notes.push_back(Seconds(note.length));
      notes.insert(notes.end(), note.synth.begin(), note.synth.end());
      if (!recipe.seamless) {
        // A quarter of the length caps the ramp for tiny notes: at 0.008 s it is 0.002 s instead
        // of 0.004, so the start and end ramps leave a middle at full level.
        double ramp = std::min(kNoteRampSeconds, note.length / 4);
        // Keeps the release at least as long as the ramp and stops it from reaching back into the
        // opening ramp. For a 0.08 s note, a release of 0 becomes 0.004, 0.05 stays, and 0.08 is
        // cut to 0.076.
        double release = std::max(ramp, std::min(note.release, note.length - ramp));
        notes.insert(notes.end(), {"fade", "h", Seconds(ramp), Seconds(note.length), Seconds(release)});
      }
      if (note.gain != 0) notes.insert(notes.end(), {"gain", Seconds(note.gain)});
    }
  }

  // SoX applies format options to the file named next, so "-C" has to stand directly before the
  // output, and the effects follow both files.
  std::vector<std::string> finish = {sox, "-R", rawWav, "-C", "3", outOgg};
  if (recipe.highpass > 0) finish.insert(finish.end(), {"highpass", Seconds(recipe.highpass)});
  if (recipe.lowpass > 0) finish.insert(finish.end(), {"lowpass", Seconds(recipe.lowpass)});
  if (recipe.lowpass > 0 && recipe.lowpass <= kHalfRateLowpassHz)
    finish.insert(finish.end(), {"rate", std::to_string(kSampleRate / 2)});
  if (recipe.fadeIn > 0 || recipe.fadeOut > 0) {
    // "-0" is the end of the audio, so the fade-out needs no length of its own.
    finish.insert(finish.end(), {"fade", "q", Seconds(recipe.fadeIn), "-0", Seconds(recipe.fadeOut)});
  }
  // Comes last so that it sets the level of the filtered and faded sound.
  finish.insert(finish.end(), {"gain", Seconds(recipe.gain)});
  return {notes, finish};
}

std::string RenderSoundRecipe(const SoundRecipe& recipe, const std::string& recipeName, const std::string& sox,
                              const std::filesystem::path& workDir) {
  std::filesystem::create_directories(workDir);
  std::string stem = (workDir / ("sound-" + std::to_string(getpid()))).string();
  std::string rawWav = stem + ".wav", outOgg = stem + ".ogg";
  // The order matters: the second command reads the WAV file that the first one writes, and a
  // failure of the first stops the loop before that.
  for (const auto& command : SoxCommands(recipe, sox, rawWav, outOgg)) RunOrThrow(command, recipeName);
  std::string ogg = ReadFileBytes(outOgg);
  std::filesystem::remove(rawWav);
  std::filesystem::remove(outOgg);
  return ogg;
}

}  // namespace explore::pack
