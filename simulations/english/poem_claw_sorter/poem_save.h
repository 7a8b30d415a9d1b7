#pragma once
// The poem's save file: the question list of one poem, kept in the persistent data folder under the poem's name and
// guarded by a check value (SHA-256 over the questions-only JSON text), so that an edited file is noticed and reset.
//
// The file holds the record's indented JSON: "questions" (each "Question" then "Answer"), "hashOfSaveData",
// "PoemName". It is written whole and atomically. A file that is cut short, is not JSON or does not hold this record
// (a foreign file) is treated like a missing list: the game stores its own list over it. Nothing here throws.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace Poetry_Saga_Poem_1_5 {

struct PoemQuestion {
  std::string Question;  // shown on a claw; also the category a card must match
  std::string Answer;    // shown on the card
  bool operator==(const PoemQuestion&) const = default;
};
RECORD(PoemQuestion, Question, Answer);

struct SaveData {
  std::optional<std::vector<PoemQuestion>> questions;  // absent until loaded or stored
  std::string hashOfSaveData;
  std::string PoemName;  // also the file's name

  // The one record in use; replaced whole on opening and when an edited file is reset.
  static SaveData Instance;
};
RECORD(SaveData, questions, hashOfSaveData, PoemName);

// The operations on SaveData::Instance.
namespace VBQ_SaveLoad {

std::filesystem::path GetSavePath();
// A record with only the current record's questions.
SaveData SaveObjectCreator();
// The indented JSON of that record: the text the check value covers.
std::string SaveObjectJSON();
// SHA-256 over the text's bytes, 64 lower-case hex digits.
std::string HashGenerator(const std::string& saveContent);
// Sets the check value and writes the whole record, replacing any file there. False (logged) when it could not.
bool SaveProgress();
// Reads the file into the record; a missing file is created, an edited one reset.
void LoadProgress();
void DeleteProgress();

}  // namespace VBQ_SaveLoad

// Opening, when the game's manager is enabled: a new record for this poem, then LoadProgress.
void OpenSave(const std::string& poemName);

}  // namespace Poetry_Saga_Poem_1_5
