#pragma once
// The enumerations of the shell's build settings. Their numbers are stored in settings files: keep the order.
#include <optional>
#include <string_view>

#include "engine/scene/schema.h"

namespace explore {

// Both the content folder mode (its name is the catalogue path's first folder) and the build mode.
enum class AppMode { Editor, Dev, QA, Staging, Production, TeacherAppQA, TeacherAppProduction, OVY };
// The host kind, which picks the bridge for host messages.
enum class NativeType { WebGL, Android, iOS, ReactNative };
enum class Orientation { Landscape, Portrait };
// The branding.
enum class Domain { ZUF, QUMA, JIX };

// Store builds report to the host; the others are developer and test builds.
bool IsStoreBuild(AppMode mode);

// Names as written in settings and scenes.
template <class E>
std::string_view EnumName(E value) {
  auto& names = EnumNames<E>::Get();
  size_t i = static_cast<size_t>(value);
  return i < names.size() ? std::string_view(names[i]) : std::string_view();
}
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  auto& names = EnumNames<E>::Get();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace explore

ENUM_NAMES(explore::AppMode, "Editor", "Dev", "QA", "Staging", "Production", "TeacherAppQA", "TeacherAppProduction",
           "OVY");
ENUM_NAMES(explore::NativeType, "WebGL", "Android", "iOS", "ReactNative");
ENUM_NAMES(explore::Orientation, "Landscape", "Portrait");
ENUM_NAMES(explore::Domain, "ZUF", "QUMA", "JIX");
