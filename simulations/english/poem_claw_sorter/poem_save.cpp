#include "simulations/english/poem_claw_sorter/poem_save.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"

namespace Poetry_Saga_Poem_1_5 {

namespace Log = explore::Log;

SaveData SaveData::Instance;

namespace {
constexpr int kIndent = 2;  // one writer, one setting: the check value is over exactly these bytes

// The record as written: a missing list is the empty array.
std::string Indented(const SaveData& record) {
  SaveData out = record;
  if (!out.questions) out.questions.emplace();
  return explore::WriteRecord(out).Dump(kIndent);
}

// Members present in the file replace the record's, absent ones keep theirs; the name stays the one it was opened
// with. False when the text is not JSON or a member has the wrong type: the record is then left as it was.
bool Fill(SaveData& record, const std::string& text, std::string& error) {
  auto json = explore::Json::Parse(text, &error);
  if (!json) return false;
  if (!json->IsObject()) {
    error = "expected an object";
    return false;
  }
  auto read = explore::ReadRecord<SaveData>(*json, &error);
  if (!read) return false;
  if (json->Has("questions")) record.questions = read->questions;
  if (json->Has("hashOfSaveData")) record.hashOfSaveData = read->hashOfSaveData;
  return true;
}
}  // namespace

namespace VBQ_SaveLoad {

std::filesystem::path GetSavePath() { return explore::PersistentDataFolder() / SaveData::Instance.PoemName; }

SaveData SaveObjectCreator() {
  SaveData only;
  only.questions = SaveData::Instance.questions;
  return only;
}

std::string SaveObjectJSON() { return Indented(SaveObjectCreator()); }

std::string HashGenerator(const std::string& saveContent) { return explore::Sha256Hex(saveContent); }

bool SaveProgress() {
  SaveData::Instance.hashOfSaveData = HashGenerator(SaveObjectJSON());
  std::string error;
  if (explore::PersistentDataFolder().empty()) {
    Log::Warning("The poem's progress is not saved: no data folder");
    return false;
  }
  if (!explore::WriteFileAtomically(GetSavePath(), Indented(SaveData::Instance), &error)) {
    Log::Error("The poem's progress could not be saved: " + error);
    return false;
  }
  return true;
}

void DeleteProgress() {
  std::error_code ec;
  std::filesystem::remove(GetSavePath(), ec);
  if (ec) Log::Error("The poem's save file could not be deleted: " + ec.message());
}

void LoadProgress() {
  std::filesystem::path path = GetSavePath();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (std::filesystem::exists(path, ec)) {
      Log::Warning("The poem's save path is not a file: " + path.string());
      return;
    }
    Log::Info("New Game Creation Successful --> " + path.string());
    SaveProgress();
    return;
  }
  auto text = explore::ReadWholeFile(path);
  std::string error;
  if (!text || !Fill(SaveData::Instance, *text, error)) {
    // Cut short, not JSON, or not this record: the list stays absent, so the game stores its own over it.
    Log::Warning("The poem's save file could not be read (" + (text ? error : std::string("unreadable")) +
                 "); the game's questions will replace it");
    return;
  }
  if (HashGenerator(SaveObjectJSON()) != SaveData::Instance.hashOfSaveData) {
    SaveData fresh;
    fresh.PoemName = SaveData::Instance.PoemName;
    SaveData::Instance = fresh;
    DeleteProgress();
    SaveProgress();
    Log::Warning("Save file modification detected, Resetting your progress !");
  }
  Log::Info("Game Load Successful --> " + path.string());
}

}  // namespace VBQ_SaveLoad

void OpenSave(const std::string& poemName) {
  SaveData fresh;
  fresh.PoemName = poemName;
  SaveData::Instance = fresh;
  VBQ_SaveLoad::LoadProgress();
}

}  // namespace Poetry_Saga_Poem_1_5
