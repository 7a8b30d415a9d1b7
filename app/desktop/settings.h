#pragma once
// The build settings a desktop run takes from --settings: modes, host kind, version, branding, addresses and the
// cache limit. Without a file the program runs as a developer build against its own local store.
#include <string>

#include "shell/addressable_manager.h"

namespace explore {

struct AppSettings {
  std::string contentFolderMode = "Dev";  // an AppMode name
  std::string buildMode = "Dev";
  std::string hostKind = "Android";  // a NativeType name
  std::string androidVersion = "1.0.0";
  std::string domain = "ZUF";
  std::string contentEndpoint;  // empty: serve the built store on loopback
  std::string configAddress;    // the signed configuration address; never logged with its query
  double cacheLimitMegabytes = 512;
};

// False with one clear line in `error` for a file that is missing, does not parse, holds an unknown key, a value of
// the wrong type or an unknown mode name.
bool LoadAppSettings(const std::string& file, AppSettings& out, std::string* error);
// The shell's build settings from checked settings.
ShellSettings ToShellSettings(const AppSettings& settings);
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace explore
