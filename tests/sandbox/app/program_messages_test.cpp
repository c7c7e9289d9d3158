// What solmara-sandbox itself says and returns when its input is wrong or its replay fails: run as a user
// runs it, with its output and exit code read back.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct ProgramRun {
    // Stays -1 when the program did not exit by itself; a real exit code is 0 to 255, so no check
    // can take one for the other.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that is missing or empty reads as an empty string, so a check that some text is in it
// fails instead of throwing.
std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProgramMessages : public testing::Test {
protected:
    void SetUp() override {
        // A folder for each test, named after it, so that tests running side by side keep apart.
        // It is emptied at the start, not the end, so what a failed test left can still be looked
        // at.
        folder_ = std::filesystem::path(testing::TempDir()) / "solmara-program-messages" /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    std::string script(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the program opens it.
        std::ofstream(folder_ / name) << text;
        return (folder_ / name).string();
    }

    // Only names the folder and does not make it, so a test can tell by its existence whether the
    // program did.
    std::string out() const { return (folder_ / "out").string(); }

    ProgramRun run(const std::string& arguments, const std::string& environment = "") const {
        // The shell sees these parts unquoted and splits them at blanks, so run("--script a --out
        // b") gives four arguments. The environment goes before the program and may be a command
        // such as env -u DISPLAY. Both streams go to files that the next run overwrites, which is
        // why they are read into the result.
        const std::string command = environment + " " SOLMARA_SANDBOX_PROGRAM " " + arguments + " >" +
                                    (folder_ / "stdout").string() + " 2>" + (folder_ / "stderr").string();
        const int status = std::system(command.c_str());
        ProgramRun result;
        // std::system returns a wait status, not the exit code; WEXITSTATUS means something only
        // after a normal exit, hence the check first.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = contents(folder_ / "stdout");
        result.err = contents(folder_ / "stderr");
        return result;
    }

    std::filesystem::path folder_;
};

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST_F(ProgramMessages, AnOptionWithoutItsValueIsBadInput) {
    const ProgramRun result = run("--script");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(firstLine(result.err), "solmara-sandbox: the option --script needs a value: --script FILE");
    EXPECT_NE(result.err.find("usage: solmara-sandbox"), std::string::npos);
    EXPECT_EQ(result.out, "");
}

TEST_F(ProgramMessages, AScriptThatCannotBeReplayedIsBadInputAndNothingRuns) {
    const std::string empty = script("empty.script", "# nothing yet\n");
    const std::string bad = script("bad.script", "wait 1\nwait five\n");
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {folder_.string(), "cannot read the script \"" + folder_.string() + "\": Is a directory"},
        {empty, empty + ": the script has no steps"},
        {bad, bad + ":2: wait needs a whole number of frames, got \"five\""},
    };
    for (const auto& each : cases) {
        const ProgramRun result = run("--script " + each.script + " --out " + out());
        EXPECT_EQ(result.exitCode, 2) << each.script;
        EXPECT_EQ(result.err, "solmara-sandbox: " + each.error + "\n");
        EXPECT_EQ(result.out, "");
        // The folder is still missing, so the script is judged before the output folder is made.
        EXPECT_FALSE(std::filesystem::exists(out()));
    }
}

TEST_F(ProgramMessages, AnOutputFolderThatCannotBeMadeIsBadInputWithTheSystemsReason) {
    // Even root cannot make folders under /proc, so this fails whichever user runs the tests.
    const ProgramRun result = run("--script " + script("ok.script", "wait 1\n") + " --out /proc/nope/out");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(
        result.err,
        "solmara-sandbox: cannot make the output folder \"/proc/nope/out\": No such file or directory\n");
    EXPECT_EQ(result.out, "") << "no success line after a failure";
}

// Every fault in what the program is given, in its options or in the files and folders they name, ends it
// with 2 before anything runs: a message naming the fault, nothing on the standard output, no summary.
TEST_F(ProgramMessages, BadOptionsAndFoldersTheyNameAreBadInputAndNothingRuns) {
    const std::string ok = script("ok.script", "wait 1\n");
    const std::string aFile = script("notes.txt", "not a folder\n");
    // this-> is needed, since the new variable already hides the method of the same name in its
    // own initializer.
    const std::string out = this->out();
    const struct {
        std::string arguments;
        std::string error; // the message's start, after "solmara-sandbox: "
    } cases[] = {
        {"--fly", "unknown option \"--fly\"; options are --script FILE, --out DIR,"},
        {"--script", "the option --script needs a value: --script FILE"},
        {"--script " + ok, "--script FILE needs --out DIR"},
        {"--out " + out, "--out DIR needs --script FILE"},
        {"--light-sets " + folder_.string(), "--light-sets DIR needs --script FILE"},
        {"--camera-tools-delay soon",
         "--camera-tools-delay needs seconds from 0 to 3600, or never, got \"soon\""},
        {"--camera-tools-delay -1",
         "--camera-tools-delay needs seconds from 0 to 3600, or never, got \"-1\""},
        {"--leave-out-site AOB_NOPE", "--leave-out-site needs a code site of the game, got \"AOB_NOPE\""},
        {"--script " + ok + " --out " + out + " --data " + out, "--data DIR is the window's folder"},
        {"--script /nonexistent.script --out " + out, "cannot read the script \"/nonexistent.script\""},
        {"--script " + ok + " --out " + out + " --light-sets /nonexistent",
         "cannot read the folder of light sets \"/nonexistent\": No such file or directory"},
        {"--script " + ok + " --out " + out + " --light-sets " + aFile,
         "cannot read the folder of light sets \"" + aFile + "\": Not a directory"},
        {"--script " + ok + " --out " + aFile, "cannot make the output folder \"" + aFile + "\""},
        {"--data /proc/nope/data",
         "cannot make the data folder \"/proc/nope/data\": No such file or directory"},
    };
    for (const auto& each : cases) {
        // With the display variables taken away, a wrongly accepted command line cannot open a
        // window and leave the test waiting for it.
        const ProgramRun result = run(each.arguments, "env -u DISPLAY -u WAYLAND_DISPLAY");
        EXPECT_EQ(result.exitCode, 2) << each.arguments << "\n" << result.err;
        // A prefix is enough: a message may go on, as the one for --fly does with the rest of the
        // options.
        EXPECT_TRUE(result.err.starts_with("solmara-sandbox: " + each.error)) << each.arguments << "\n"
                                                                              << result.err;
        EXPECT_EQ(result.out, "") << each.arguments;
        EXPECT_FALSE(std::filesystem::exists(folder_ / "out" / "summary.txt")) << each.arguments;
    }
}

TEST_F(ProgramMessages, AFailedStepNamesItsLineAndWhereTheSummaryIs) {
    const std::string nope = script("nope.script", "wait 1\nclick \"Nope\"\n");
    const ProgramRun result = run("--script " + nope + " --out " + out());
    // 1 and not 2: the script was read without fault and the failure came while it ran.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "solmara-sandbox: " + nope + ":2: click \"Nope\": no widget \"Nope\" to click\n" +
                              "solmara-sandbox: the replay stopped; what it did until then: " + out() +
                              "/summary.txt\n");
    EXPECT_EQ(result.out.find(" screenshots in "), std::string::npos) << result.out;
    EXPECT_NE(contents(folder_ / "out" / "summary.txt")
                  .find("The replay stopped at line 2: click \"Nope\": no widget \"Nope\" to click\n"),
              std::string::npos);
}

// A set written by hand in a folder given with --light-sets is in the output folder's SolmaraLights when the
// replay starts, and its "Load" makes its lights; without the option the replay starts with no sets at all.
TEST_F(ProgramMessages, AReplayStartsWithTheLightSetsItIsGivenAndOtherwiseWithNone) {
    std::filesystem::create_directories(folder_ / "sets");
    // Two sections, two lights: this is the count that the script's last step expects and that the
    // summary repeats. The notes beside it must not be taken along, as only sets are.
    std::ofstream(folder_ / "sets" / "Hand.ini") << "[Key]\nType=Spot\nName=Key\n[Rim]\nType=Point\n";
    std::ofstream(folder_ / "sets" / "notes.txt") << "not a set\n";
    // A set from before, already in the output folder, shows that the replay clears out what it
    // finds there.
    std::filesystem::create_directories(folder_ / "out" / "SolmaraLights");
    std::ofstream(folder_ / "out" / "SolmaraLights" / "Old.ini") << "[Light 1]\nType=Point\n";
    const std::string load =
        script("load.script", "wait 40\npress Home\nclick \"Light sets\"\nclick \"Load\"\n"
                              "expect lights 2\n");

    const ProgramRun given =
        run("--script " + load + " --out " + out() + " --light-sets " + (folder_ / "sets").string());
    EXPECT_EQ(given.exitCode, 0) << given.err;
    const std::string summary = contents(folder_ / "out" / "summary.txt");
    EXPECT_NE(summary.find("The light sets at the end, in SolmaraLights:\n    Hand.ini: 2 lights, "),
              std::string::npos)
        << summary;
    EXPECT_EQ(summary.find("Old.ini"), std::string::npos) << "the folder started with the given sets only";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out" / "SolmaraLights" / "notes.txt"));

    // The first run left Hand.ini in this same output folder, so finding no "Load" to click shows
    // that old sets go even when no new ones are given.
    const ProgramRun none = run("--script " + load + " --out " + out());
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("click \"Load\": no widget \"Load\" to click"), std::string::npos) << none.err;

    const ProgramRun missing =
        run("--script " + load + " --out " + out() + " --light-sets " + (folder_ / "nope").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "solmara-sandbox: cannot read the folder of light sets \"" +
                               (folder_ / "nope").string() + "\": No such file or directory\n");
}

TEST_F(ProgramMessages, AComboWithoutTheItemGivenListsItsItems) {
    const std::string laser =
        script("laser.script", "wait 40\npress F3\nclick \"Create light\"\nset \"Type\" Laser\n");
    const ProgramRun result = run("--script " + laser + " --out " + out());
    EXPECT_EQ(result.exitCode, 1);
    // Only the first line is compared, as a stopped replay adds another about its summary. The 4
    // is the line of the set step in the script above.
    EXPECT_EQ(firstLine(result.err), "solmara-sandbox: " + laser +
                                         ":4: set \"Type\" Laser: \"Type\" has no item \"Laser\"; items are "
                                         "\"Point\", \"Spot\", \"Area\"");
}

// The window names its data folder as it starts, making it, before it looks for a display.
TEST_F(ProgramMessages, TheWindowWithoutADisplaySaysWhyAndHowToReplayInstead) {
    // Neither window nor data exists yet, so the program has to make both levels.
    const std::filesystem::path data = folder_ / "window" / "data";
    const ProgramRun result = run("--data " + data.string(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.out, "The add-on's files (SolmaraAddon.ini, SolmaraAddon.log, SolmaraLights): " +
                              data.string() + "\n");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    // 1, since the options were good and only the display was missing; bad input would give 2.
    EXPECT_EQ(result.exitCode, 1);
    // The reason in the middle depends on the system, so .+ stands for it; as the dot matches no
    // line break and regex_match needs the whole text, the message must be a single line.
    EXPECT_TRUE(
        std::regex_match(result.err, std::regex("solmara-sandbox: no display for the window: .+ \\(a "
                                                "headless replay needs none: --script FILE --out DIR\\)\n")))
        << result.err;
}

} // namespace
