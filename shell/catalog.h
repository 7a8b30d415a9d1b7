#pragma once
// The item record that the host sends and the catalogue browser lists, and the catalogue API's answer around it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace explore {

// An item's settings. The readiness flags are read by the catalogue browser only; the shell opens whatever it gets.
struct Meta {
  bool isReady = false;
  bool isDev = false;
  bool isQA = false;
  bool isStaging = false;
  bool isProduction = false;
  std::string url;  // a simulation's scene key, or a 3D model's web address
  bool isPortrait = false;
  bool isRotation = false;
  bool isSpeedControl = false;
  bool isZoom = false;
  std::string skyboxUrl;
  int totalAnimations = 0;
};
RECORD(Meta, isReady, isDev, isQA, isStaging, isProduction, url, isPortrait, isRotation, isSpeedControl, isZoom,
       skyboxUrl, totalAnimations);

// One item. `meta` is absent when the text had none.
struct Simulation {
  std::optional<Meta> meta;
  std::string name;
  std::string type;  // "Simulation" or "3dmodel", compared without regard to case
};
RECORD(Simulation, meta, name, type);

enum class ItemKind { Other, Simulation, Model3d };
// Any other type, an empty one included, is ignored by the shell.
ItemKind ItemKindOf(std::string_view type);

struct Subject {
  std::string subjectName;
  std::vector<Simulation> simulations;
  std::vector<Simulation> models;  // may be absent: empty
};
RECORD(Subject, subjectName, simulations, models);

struct Grade {
  std::string className;
  bool isReady = false;  // classes that are not ready are left out of the list
  std::vector<Subject> subjects;
};
RECORD(Grade, className, isReady, subjects);

struct ResponseData {
  std::vector<Grade> grade;
};
RECORD(ResponseData, grade);

// The catalogue API's answer.
struct Root {
  std::optional<ResponseData> responseData;
};
RECORD(Root, responseData);

}  // namespace explore
