/*
 * Plays a replay script once, keeps its outcome and the wanted pictures in one object for the
 * whole process, and looks them up by screenshot name. The first replayOnce call loads the script
 * and runs it, and a callback stores pictures as the steps go by. The lookups then search the step
 * records or the picture maps. A name that is not found fails the running test but still yields a
 * reference, to a shared empty record or image, so the test can go on.
 */
#include "replay_run.h"

#include <gtest/gtest.h>

#include <memory>

namespace replay_testing {

using namespace sandbox;
using namespace sandbox::app;

namespace {

// Set by the first replayOnce call and not replaced later, so references handed to tests stay
// valid.
std::unique_ptr<ReplayRun> run;
// The lookups return references, so their empty result must outlive the call.
const StepRecord noRecord;
const Image noImage;

// Gives the number of steps when nothing matches, and the first match when a name occurs twice.
// The kind is compared too, as other steps also carry a text, such as a click's label.
std::size_t indexOfShot(const ReplayOutcome& outcome, const std::string& name) {
    for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
        if (outcome.steps[i].step.kind == StepKind::screenshot && outcome.steps[i].step.text == name) {
            return i;
        }
    }
    return outcome.steps.size();
}

} // namespace

const StepRecord& ReplayRun::shot(const std::string& name) const {
    const std::size_t at = indexOfShot(outcome, name);
    if (at == outcome.steps.size()) {
        ADD_FAILURE() << "the replay took no screenshot " << name;
        return noRecord;
    }
    return outcome.steps[at];
}

const StepRecord& ReplayRun::after(const std::string& name) const {
    // A missing screenshot gives size + 1 here and one that was the last step gives size, so the
    // check with >= covers both.
    const std::size_t at = indexOfShot(outcome, name) + 1;
    if (at >= outcome.steps.size()) {
        ADD_FAILURE() << "no step after the screenshot " << name;
        return noRecord;
    }
    return outcome.steps[at];
}

// A screenshot that was taken is still missing here unless its name was in the set given to the
// first replayOnce call.
const Image& ReplayRun::world(const std::string& name) const {
    const auto found = worldPictures.find(name);
    if (found == worldPictures.end()) {
        ADD_FAILURE() << "no world picture " << name;
        return noImage;
    }
    return found->second;
}

const Image& ReplayRun::composite(const std::string& name) const {
    const auto found = compositePictures.find(name);
    if (found == compositePictures.end()) {
        ADD_FAILURE() << "no picture with the overlay " << name;
        return noImage;
    }
    return found->second;
}

const ReplayRun& replayOnce(const std::string& scriptFile, const std::set<std::string>& worldPicturesWanted,
                            const std::set<std::string>& compositePicturesWanted) {
    // Later calls get the kept run whatever their arguments, so tests in one process must agree on
    // the script and the pictures.
    if (run) {
        return *run;
    }
    // Stored before loading, so after a script that cannot be loaded later calls get this empty
    // run and do not try again.
    run = std::make_unique<ReplayRun>();
    const auto script = loadScript(std::string(SOLMARA_SANDBOX_SCRIPTS) + "/" + scriptFile);
    if (!script) {
        ADD_FAILURE() << script.error();
        return *run;
    }
    ReplayOptions options;
    run->outputDirectory = std::string(SOLMARA_REPLAY_OUTPUT) + "/" + scriptFile;
    options.outputDirectory = run->outputDirectory;
    options.scriptName = scriptFile;
    // The pointer may be null, so it is tested before the name. The caller's sets are captured by
    // reference and must last until runReplay returns.
    options.afterStep = [&](const StepRecord& record, const StepPictures* pictures) {
        if (pictures != nullptr && worldPicturesWanted.contains(record.step.text)) {
            run->worldPictures[record.step.text] = pictures->world;
        }
        if (pictures != nullptr && compositePicturesWanted.contains(record.step.text)) {
            run->compositePictures[record.step.text] = pictures->composite;
        }
    };
    run->outcome = runReplay(*script, options);
    return *run;
}

} // namespace replay_testing
