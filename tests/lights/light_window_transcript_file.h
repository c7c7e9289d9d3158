#pragma once

// The expected transcripts of the light list window and the light editor, kept as small data files under
// tests/lights/transcripts/ and embedded in the test program when it is built (so that it reads no file at
// run time, under Wine neither).
//
// A file is a list of named sections. In a file:
//   # a comment               ignored, as are blank lines
//   == name                   starts the section "name"
//   << name                   the lines of section "name" of the same file, in place
//   << file.txt:name          the lines of section "name" of another file, in place (section names may
//                             hold colons: only a first part ending in ".txt" names a file)
//   anything else             one expected call, as the scripted ImGui table records it
// A component's address in a PushID line is written as the name the test gives the component (@1, @2 ...).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lights_testing {

// The embedded text of a file of tests/lights/transcripts/, by its name there; empty for an unknown name.
std::string_view transcriptFileText(std::string_view fileName);

// The calls of a section with its inclusions expanded. A missing section or file, or an inclusion loop,
// is reported as a line "!! ..." in the result, so that the comparison fails and shows it.
std::vector<std::string> expectedCalls(std::string_view fileName, std::string_view section);

// A recorded transcript with every address of a named object replaced by the object's name.
using NamedAddress = std::pair<const void*, std::string>;
std::vector<std::string> withNames(std::vector<std::string> calls, const std::vector<NamedAddress>& names);

// One call per line, for comparisons that print a line diff on failure.
std::string asText(const std::vector<std::string>& calls);

} // namespace lights_testing
