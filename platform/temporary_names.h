#pragma once

// The names of the files that createTemporaryTextFile (text_file.h) makes beside a file it saves,
// "<file>.<process>-<n>.tmp", made and read back in one place. A save whose process was killed before it
// put its file in place leaves one behind; no save of another process is under way in the same folder (the
// game runs once), and this process's own saves under way are never taken for leftovers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// This process's number, as the system gives it.
[[nodiscard]] std::uint64_t currentProcessNumber() noexcept;

// "<file>.<process>-<n>.tmp".
[[nodiscard]] std::string temporaryName(std::string_view file, std::uint64_t process, std::uint64_t n);

// The file whose save left `name` (a name without its folder), when `name` is one that another process's
// save gives: "<file>.<process>-<n>.tmp" with two decimal numbers, the process not this one; else nothing.
[[nodiscard]] std::optional<std::string_view> leftoverTemporaryFileOf(std::string_view name) noexcept;

} // namespace platform
