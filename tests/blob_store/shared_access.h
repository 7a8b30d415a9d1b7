#pragma once
// Tests only: shared-access queries for the blob-store emulator, signed with its well-known development account.
// That account and its key are published with the emulator and work nowhere else; a real account's key never
// enters the project.
#include <chrono>
#include <string>

namespace explore::testing {

inline constexpr const char* kDevAccount = "devstoreaccount1";
inline constexpr const char* kDevAccountKey =
    "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";
inline constexpr const char* kSasVersion = "2022-11-02";

using Clock = std::chrono::system_clock;

// An account query that may create containers and write, list and read blobs, until `expiry`.
std::string AccountWriteQuery(Clock::time_point expiry, const std::string& key = kDevAccountKey);

// A service query for one container with the given permissions ("r": read only), until `expiry`.
std::string ContainerQuery(const std::string& container, const std::string& permissions, Clock::time_point expiry,
                           const std::string& key = kDevAccountKey);

// "2031-05-04T03:02:01Z"
std::string IsoTime(Clock::time_point time);

}  // namespace explore::testing
