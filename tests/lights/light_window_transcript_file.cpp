/*
 * Flattens a named section of an embedded transcript into the list of calls a test expects, and
 * brings recorded calls into the same form. expectedCalls() starts an Expander, whose expand()
 * scans the file line by line and calls itself for inclusions; every level appends to one shared
 * output, so included lines land where the inclusion stood. Problems are added to that output as
 * lines too, and no exception is raised for them. On the recorded side withNames() swaps addresses
 * for stable names, and asText() joins either list for the comparison.
 */
#include "light_window_transcript_file.h"

#include "sandbox/standins/imgui/imgui_transcript_text.h"

#include <algorithm>

namespace lights_testing {
namespace {

constexpr std::string_view sectionMark = "== ";
constexpr std::string_view includeMark = "<< ";

// The returned views point into the given text, which must outlive them. A final newline adds no
// empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Strips trailing spaces only; leading spaces and tabs stay and count in a name comparison.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

struct Expander {
    std::vector<std::string> out;
    // Used as a stack: a key is pushed before its section is scanned and popped afterwards.
    // Including a section twice in a row is therefore allowed, and only a section nested inside
    // itself is a loop.
    std::vector<std::string> open; // "file:section" being expanded, for loops

    void expand(std::string_view fileName, std::string_view section) {
        const std::string key = std::string(fileName) + ':' + std::string(section);
        if (std::find(open.begin(), open.end(), key) != open.end()) {
            out.push_back("!! inclusion loop at " + key);
            return;
        }
        const std::string_view text = transcriptFileText(fileName);
        if (text.empty()) {
            out.push_back("!! no transcript file " + std::string(fileName));
            return;
        }
        open.push_back(key);
        bool inSection = false;
        bool found = false;
        for (const std::string_view line : linesOf(text)) {
            if (line.starts_with(sectionMark)) {
                // Each header decides afresh whether the following lines count, so a section name
                // that occurs twice in a file contributes both parts.
                inSection = trimmed(line.substr(sectionMark.size())) == section;
                found = found || inSection;
                continue;
            }
            if (!inSection || trimmed(line).empty() || line.starts_with('#')) {
                continue;
            }
            if (line.starts_with(includeMark)) {
                const std::string_view target = trimmed(line.substr(includeMark.size()));
                // Section names may hold colons; a file is named only by a first part ending in ".txt".
                const std::size_t colon = target.find(".txt:");
                if (colon == std::string_view::npos) {
                    expand(fileName, target);
                } else {
                    // For "light.txt:a:b" the match is at 5, so the file is the first 9
                    // characters, "light.txt", and the section starts at 10, "a:b".
                    expand(target.substr(0, colon + 4), target.substr(colon + 5));
                }
                continue;
            }
            out.emplace_back(line);
        }
        // Tracked apart from the output, because a section that exists but is empty is valid and
        // adds no lines.
        if (!found) {
            out.push_back("!! no section " + key);
        }
        open.pop_back();
    }
};

} // namespace

std::vector<std::string> expectedCalls(std::string_view fileName, std::string_view section) {
    Expander expander;
    expander.expand(fileName, section);
    // A member of a local object is not moved implicitly on return, so without the move the list
    // would be copied.
    return std::move(expander.out);
}

std::vector<std::string> withNames(std::vector<std::string> calls, const std::vector<NamedAddress>& names) {
    for (std::string& call : calls) {
        for (const auto& [object, name] : names) {
            const std::string address = sandbox::transcript::address(object);
            // Whole tokens only: 0x12 must not match inside 0x123.
            for (std::size_t at = call.find(address); at != std::string::npos;
                 at = call.find(address, at + 1)) {
                // A token ends at the end of the call, a space or a comma; an address followed by
                // anything else stays as it is.
                const std::size_t end = at + address.size();
                if (end == call.size() || call[end] == ' ' || call[end] == ',') {
                    call.replace(at, address.size(), name);
                }
            }
        }
    }
    return calls;
}

std::string asText(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) {
        text += call;
        text += '\n';
    }
    return text;
}

} // namespace lights_testing
