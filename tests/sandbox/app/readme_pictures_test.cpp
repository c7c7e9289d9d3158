// The README's pictures are the screenshots of the replays that docs/readme-pictures.txt names, as the
// replays draw them now: every picture the README shows is listed there, every listed picture is shown and in
// docs/, and each is its screenshot to within two steps a channel (the rounding of another CPU's vector
// width). So a picture cannot go stale: when the replay's picture changes, this fails until
// scripts/update-readme-pictures.sh has made the README's anew. The replays are those the native suite runs
// from the command line (the fixture SandboxProgramReplays).

#include "sandbox/app/render/png_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sandbox::app::Image;
using sandbox::app::readPng;

// Both paths come from macros that the build has to define, since nothing here gives them a value.
// The first is the root of the source tree, the second the folder under which each replay has a
// folder of its own.
const fs::path source = SOLMARA_SOURCE_DIR;
const fs::path replays = SOLMARA_PROGRAM_REPLAYS;
constexpr const char* remedy = "bash scripts/update-readme-pictures.sh makes the README's pictures anew";

// A file that cannot be opened gives an empty string and no failure here, so a caller that needs
// the file has to notice the emptiness itself.
std::string contents(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The picture is named with its .png ending, the screenshot without it: the comparison adds ".png"
// to the screenshot only.
struct ListedPicture {
    std::string picture; // in docs/
    std::string script;  // in sandbox/app/scripts/
    std::string screenshot;
};

std::vector<ListedPicture> listed() {
    std::vector<ListedPicture> pictures;
    std::istringstream lines(contents(source / "docs" / "readme-pictures.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        // Only a # in the first column makes a comment. A line of blanks is not empty, so it goes
        // on to the check below and fails it.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        ListedPicture picture;
        std::string more;
        const bool whole =
            static_cast<bool>(words >> picture.picture >> picture.script >> picture.screenshot);
        // The fourth read runs only when the first three words were there. A line with a word too
        // many fails the test but is still listed by its first three; a line with too few is
        // dropped.
        EXPECT_TRUE(whole && !(words >> more)) << "not PICTURE SCRIPT SCREENSHOT: " << line;
        if (whole) {
            pictures.push_back(picture);
        }
    }
    return pictures;
}

// The pictures in docs/ that the README shows, as ![words](docs/NAME.png).
std::set<std::string> shownInTheReadme() {
    const std::string readme = contents(source / "README.md");
    // Group 1 is the path below docs/, so ![Lights](docs/lights.png) gives lights.png. The name
    // has to end right before the closing bracket: an image with a title after its path does not
    // match.
    const std::regex picture(R"(!\[[^\]]*\]\(docs/([^)]+\.png)\))");
    std::set<std::string> names;
    // The iterator points into the text and the pattern, so both are named variables that outlive
    // the loop. A picture shown twice is one entry of the set.
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), picture); it != std::sregex_iterator();
         ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

TEST(ReadmePictures, AreEveryPictureOfTheReadmeAndNoOther) {
    std::set<std::string> inTheList;
    for (const ListedPicture& picture : listed()) {
        EXPECT_TRUE(inTheList.insert(picture.picture).second) << picture.picture << " is listed twice";
    }
    const std::set<std::string> shown = shownInTheReadme();
    // Without this, a README that could not be read, or whose image links no longer match the
    // pattern, would leave the next loop nothing to check.
    EXPECT_FALSE(shown.empty()) << "the README shows no picture of docs/";
    for (const std::string& picture : shown) {
        EXPECT_TRUE(inTheList.contains(picture)) << "the README shows docs/" << picture
                                                 << ", which docs/readme-pictures.txt does not name with its "
                                                 << "replay's screenshot";
    }
    for (const std::string& picture : inTheList) {
        EXPECT_TRUE(shown.contains(picture))
            << "docs/readme-pictures.txt names " << picture << ", which the README does not show";
    }
    // This looks at docs/ itself and not at its subfolders, and the ending is compared with its
    // case, so a .PNG is passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "docs")) {
        if (entry.path().extension() == ".png") {
            EXPECT_TRUE(inTheList.contains(entry.path().filename().string()))
                << "docs/" << entry.path().filename().string() << " is no picture of the README: remove it";
        }
    }
}

TEST(ReadmePictures, AreTheirReplaysScreenshotsAsTheReplaysDrawThemNow) {
    for (const ListedPicture& each : listed()) {
        // The folder is the script's file name without its last extension: lights.script is looked
        // for in lights.
        const fs::path replay = replays / fs::path(each.script).stem();
        if (!fs::is_directory(replay)) {
            ADD_FAILURE() << each.picture << ": the native suite runs no replay of " << each.script
                          << " from the command line (tests/sandbox/app/CMakeLists.txt)";
            continue;
        }
        const auto picture = readPng((source / "docs" / each.picture).string());
        const auto screenshot = readPng((replay / (each.screenshot + ".png")).string());
        // An unreadable picture in docs/ ends the whole test here, while a missing screenshot
        // below costs only its own entry and the loop goes on.
        ASSERT_TRUE(picture) << picture.error();
        if (!screenshot) {
            ADD_FAILURE() << each.picture << ": " << screenshot.error() << "; does " << each.script
                          << " still take the screenshot " << each.screenshot << "?";
            continue;
        }
        const Image& a = *picture;
        const Image& b = *screenshot;
        // The loop below indexes both pictures by the size of the first, so the sizes have to
        // agree before it runs.
        if (a.width != b.width || a.height != b.height) {
            ADD_FAILURE() << "docs/" << each.picture << " is " << a.width << " by " << a.height << ", "
                          << each.screenshot << " " << b.width << " by " << b.height << ": " << remedy;
            continue;
        }
        std::size_t apart = 0;
        std::size_t first = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            // 200 against 202 passes, 200 against 203 counts. The counter rises only for a channel
            // that is too far off, and its old value is 0 just once, so the pixel kept is the
            // first. Four channels make a pixel: channel 4005 is in pixel 1001, which at a width
            // of 800 is (201, 1).
            if (std::abs(int{a.rgba[i]} - int{b.rgba[i]}) > 2 && apart++ == 0) {
                first = i / 4;
            }
        }
        EXPECT_EQ(apart, 0u) << "docs/" << each.picture << " is not " << each.screenshot << " of "
                             << each.script << " as it is drawn now: " << apart
                             << " channels differ, the first at pixel ("
                             << first % static_cast<std::size_t>(a.width) << ", "
                             << first / static_cast<std::size_t>(a.width) << "); " << remedy;
    }
}

} // namespace
