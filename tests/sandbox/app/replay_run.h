#pragma once

// One replay of a committed script, run once per test process and kept for every test of it: the steps'
// records, the world pictures (without the overlay) of the screenshots asked for, and the pictures with the
// overlay of those asked for.

#include "sandbox/app/script/replay.h"

#include <map>
#include <set>
#include <string>

namespace replay_testing {

struct ReplayRun {
    sandbox::app::ReplayOutcome outcome;
    std::map<std::string, sandbox::app::Image> worldPictures;     // by screenshot name
    std::map<std::string, sandbox::app::Image> compositePictures; // the same, with the overlay over them
    std::string outputDirectory;

    // The record of the screenshot step with this name; fails the test (and gives an empty record) when
    // there is none.
    const sandbox::app::StepRecord& shot(const std::string& name) const;
    // The record of the step right after that screenshot.
    const sandbox::app::StepRecord& after(const std::string& name) const;
    const sandbox::app::Image& world(const std::string& name) const;
    const sandbox::app::Image& composite(const std::string& name) const;
};

// The first call runs the replay; every later one returns it as that call kept it.
const ReplayRun& replayOnce(const std::string& scriptFile, const std::set<std::string>& worldPicturesWanted,
                            const std::set<std::string>& compositePicturesWanted = {});

} // namespace replay_testing
