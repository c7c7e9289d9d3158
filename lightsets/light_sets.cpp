/*
 * Turns the light list into set files and back. A save has two stages: takeLightsSnapshot() copies
 * the lights, and writeLightSet() writes that copy without touching the list, which lets the
 * automatic save do the second stage in the background. A load reads the file first and then adds
 * its lights to the list within one history step. The helpers hand a problem on as the tail of a
 * sentence, empty for none, and the functions that answer the player put the words before it and
 * the full stop after it.
 */
#include "lightsets/light_sets.h"

#include "camera/game_camera.h"
#include "diagnostics/log.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "lights/history/light_history.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lightsets/set_file.h"
#include "lightsets/set_name.h"
#include "lightsets/set_reading_report.h"
#include "lightsets/set_rigs.h"
#include "lightsets/set_state_keys.h"
#include "platform/directory.h"
#include "platform/file_kind.h"
#include "platform/temporary_names.h"
#include "settings/data_file.h"

#include <algorithm>
#include <optional>

namespace SolmaraAddon {
namespace {

const std::string prefix = "Solmara Addon: ";

// Looks only at the form of the name. The automatic sets' names pass, so they can be loaded and
// deleted; saveLightSet() refuses them separately.
std::string nameProblem(std::string_view name) {
    const std::string_view problem = setNameProblem(name);
    return problem.empty() ? std::string() : prefix + std::string(problem);
}

double currentCoordinateFactor() {
    return setCoordinateFactor(gameCamera.load(std::memory_order_acquire));
}

// Folds only A to Z, whatever the locale; other bytes compare as they are. So "beach" comes before
// "Club", which plain byte order would turn round.
bool lessIgnoringCase(const std::string& left, const std::string& right) {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
            const auto lower = [](char ch) {
                return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
            };
            return lower(a) < lower(b);
        });
}

void loadLight(const DataFileSection& section, std::int32_t type, double coordinateFactor,
               LoadCounts& counts) {
    REDEngine::entLightComponent* component = createLightComponent();
    if (component == nullptr) {
        ++counts.notMade;
        return;
    }
    // The defaults go in before the section is read, so that what the file says has the last word.
    applyNewLightDefaults(component);
    LightRecord loaded;
    loaded.component = component;
    readLightSection(section, type, loaded, coordinateFactor, counts.reading);
    component->world = findWorld();
    update(component);
    // Must come before the state is taken over: back() below is meant to be this very light.
    static_cast<void>(appendLight(component)); // not null: made above
    // Not stuck, so without a place beside the camera until it is.
    takeSetState(lightList.back().state(), loaded.state());
    ++counts.loaded;
}

// Why what the path names is no set file, as the end of a sentence, or empty for a regular file or none.
std::string kindProblem(const std::string& path, platform::FileKind kind) {
    switch (kind) {
    case platform::FileKind::link:
        return ": " + path + " is a link, which Solmara leaves alone";
    case platform::FileKind::folder:
        return ": " + path + " is a folder, not a file";
    case platform::FileKind::other:
        return ": " + path + " is a device or a pipe, not a file";
    // A missing file is no problem here: a save is about to make it, and a deletion leaves it to
    // deleteFile() to fail.
    case platform::FileKind::missing:
    case platform::FileKind::regularFile:
        break;
    }
    return {};
}

// A link in the folder's place would take the sets somewhere else. The platform's calls refuse it as well;
// this names it in the message.
std::string folderProblem() {
    return platform::fileKindAt(lightSetFolder) == platform::FileKind::link
               ? std::string(": the folder ") + lightSetFolder + " is a link, which Solmara leaves alone"
               : std::string();
}

// Tells why the file could not be opened. Missing and failed files give an empty text, so the
// player then reads only that the set could not be read.
std::string readProblem(const std::string& path, platform::ReadOpening opening) {
    switch (opening) {
    case platform::ReadOpening::link:
        return kindProblem(path, platform::FileKind::link);
    case platform::ReadOpening::notARegularFile:
        // The opening says only that it is no regular file, so the path is looked at once more to
        // tell a folder from the rest.
        return platform::fileKindAt(path.c_str()) == platform::FileKind::folder
                   ? kindProblem(path, platform::FileKind::folder)
                   : kindProblem(path, platform::FileKind::other);
    case platform::ReadOpening::tooLarge:
        return ": " + path + " is larger than 4 MiB";
    case platform::ReadOpening::opened:
    case platform::ReadOpening::missing:
    case platform::ReadOpening::failed:
        break;
    }
    return {};
}

// The automatic sets' place at the head of a listing, or none.
std::optional<std::size_t> automaticRank(std::string_view name) {
    if (CDataFile::NamesEqual(name, automaticSetName)) {
        return 0;
    }
    if (CDataFile::NamesEqual(name, earlierSessionSetName)) {
        return 1;
    }
    return std::nullopt;
}

bool beforeInListing(const std::string& left, const std::string& right) {
    const std::optional<std::size_t> a = automaticRank(left);
    const std::optional<std::size_t> b = automaticRank(right);
    if (a || b) {
        // The automatic sets rank 0 and 1 and every other name counts as 2, so an automatic set
        // comes before "Beach" (0 < 2) and "Beach" never before it. Equal ranks give false both
        // ways, as std::sort requires.
        return a.value_or(2) < b.value_or(2);
    }
    return lessIgnoringCase(left, right);
}

} // namespace

bool isAutomaticSetName(std::string_view name) noexcept {
    return automaticRank(name).has_value();
}

// Gives the sentence without the add-on's prefix, which saveLightSet() puts before it.
std::string saveNameProblem(std::string_view name) {
    if (const std::string_view problem = setNameProblem(name); !problem.empty()) {
        return std::string(problem);
    }
    if (const std::optional<std::size_t> rank = automaticRank(name)) {
        return std::string(*rank == 0 ? automaticSetName : earlierSessionSetName) +
               " is kept for the automatic save; choose another name.";
    }
    return {};
}

// The name goes in unchecked; saveLightSet(), loadLightSet() and deleteLightSet() run
// nameProblem() before they come here.
std::string lightSetPath(std::string_view name) {
    return std::string(lightSetFolder) + '/' + std::string(name) + lightSetExtension;
}

void removeLeftoversOfSaves() {
    std::vector<std::string> files;
    if (!folderProblem().empty()) {
        return; // nothing is removed through a link
    }
    static_cast<void>(platform::listFiles(lightSetFolder, ".tmp", files)); // what it found, if it broke off
    const std::string_view extension = lightSetExtension;
    for (const std::string& file : files) {
        const std::optional<std::string_view> saved = platform::leftoverTemporaryFileOf(file);
        // A file is deleted only if its name is that of a temporary file, made for a file with the
        // sets' extension, whose remaining name a set could have. The extension is tested before
        // it is cut off, so the subtraction cannot go below zero.
        if (!saved || !saved->ends_with(extension) ||
            !setNameProblem(saved->substr(0, saved->size() - extension.size())).empty()) {
            continue; // not a save's of a set
        }
        const std::string path = std::string(lightSetFolder) + '/' + file;
        if (platform::deleteFile(path.c_str())) {
            Tavo::logInfo("Removed %s, which a save of a light set cut short left behind.", path.c_str());
        }
    }
}

// False means that the folder is a link or the listing failed; in the second case the names may
// still hold what was found until then.
bool listLightSets(std::vector<std::string>& names) {
    std::vector<std::string> files;
    names.clear();
    if (!folderProblem().empty()) {
        return false;
    }
    removeLeftoversOfSaves();
    const bool listed = platform::listFiles(lightSetFolder, lightSetExtension, files);
    const std::size_t extension = std::string_view(lightSetExtension).size();
    for (std::string& file : files) {
        // Each file was listed for ending in the extension, so it is at least that long.
        file.resize(file.size() - extension);
        // A name that loading and deleting would refuse is not offered.
        if (setNameProblem(file).empty()) {
            names.push_back(std::move(file));
        }
    }
    std::sort(names.begin(), names.end(), beforeInListing);
    return listed;
}

LightsSnapshot takeLightsSnapshot() {
    LightsSnapshot snapshot;
    // Kept with the lights, so that a write that runs later converts them with the factor of the
    // moment they were copied.
    snapshot.coordinateFactor = currentCoordinateFactor();
    snapshot.lights.reserve(lightList.size());
    // The index is the light's place in the list, not in the snapshot: with an entry without a
    // component at place 1, the lights of places 0 and 2 are kept with 0 and 2.
    for (std::size_t place = 0; place < lightList.size(); ++place) {
        if (lightList[place].component != nullptr) {
            snapshot.lights.push_back(keepLightAsBeforeALook(lightList[place], place)); // never a look's dark
        }
    }
    // Only after the loop, because it works on the collected lights as a whole.
    keepRigsForASet(snapshot.lights);
    return snapshot;
}

// Works from its arguments alone and reads no light from the list. An empty problem with written
// false means that storing or saving itself failed; a problem that is not empty means that the
// file was not touched.
WrittenSet writeLightSet(std::string_view name, const LightsSnapshot& snapshot) {
    WrittenSet outcome;
    // Tested before the folder is made or anything is written in it.
    if (outcome.problem = folderProblem(); !outcome.problem.empty()) {
        return outcome;
    }
    if (!platform::createDirectory(lightSetFolder)) {
        outcome.problem = std::string(": the folder ") + lightSetFolder + " cannot be made";
        return outcome;
    }
    const std::string path = lightSetPath(name);
    const platform::FileKind before = platform::fileKindAt(path.c_str());
    if (outcome.problem = kindProblem(path, before); !outcome.problem.empty()) {
        return outcome;
    }
    // After the check above only a regular file or none is left, so this tells whether a set of
    // that name was there.
    outcome.earlierSet = before == platform::FileKind::regularFile;
    CDataFile file; // a set is written whole: what the file held before is not read
    bool stored = true;
    for (const KeptLight& light : snapshot.lights) {
        // Sections are numbered from 1, and the same counter ends as the number of lights
        // reported: three lights give "Light 1" to "Light 3" and a count of 3. The call stands
        // left of the &&, so one failure does not keep the later lights from being stored, yet
        // stored stays false.
        stored = writeLightSection(file, "Light " + std::to_string(++outcome.lights), light,
                                   snapshot.coordinateFactor) &&
                 stored;
    }
    file.SetFileName(path);
    // Save() is not reached when a light could not be stored, so an incomplete set never replaces
    // the earlier one.
    outcome.written = stored && file.Save();
    if (!outcome.written) {
        file.DiscardChanges(); // a failed save is final: the object's end must not try again
    }
    return outcome;
}

std::vector<std::string> saveLightSet(std::string_view name) {
    if (std::string problem = nameProblem(name); !problem.empty()) {
        return {problem};
    }
    if (isAutomaticSetName(name)) {
        return {prefix + saveNameProblem(name)};
    }
    const std::string set(name);
    if (lightList.empty()) {
        return {prefix + "There are no lights to save."};
    }
    const WrittenSet written = writeLightSet(name, takeLightsSnapshot());
    if (!written.problem.empty()) {
        return {prefix + "Could not save " + set + written.problem + "."};
    }
    if (!written.written) {
        // The player is told that the earlier set is unchanged only when there was one.
        if (written.earlierSet) {
            return {prefix + "Could not save " + set +
                    "; the set saved before under that name is unchanged."};
        }
        return {prefix + "Could not save " + set + "."};
    }
    return {prefix + "Saved " + counted(written.lights, "light", "lights") + " as " + set + "."};
}

// Adds the set's lights to those already in the list, which stay. Each return before the history
// step leaves the list as it was.
std::vector<std::string> loadLightSet(std::string_view name) {
    if (std::string problem = nameProblem(name); !problem.empty()) {
        return {problem};
    }
    const std::string set(name);
    // Refused before the file is opened and before a step begins.
    if (lightClass.load(std::memory_order_acquire) == nullptr) {
        return {prefix + "Cannot load " + set + " yet: the game's light class is not known."};
    }
    if (const std::string problem = folderProblem(); !problem.empty()) {
        return {prefix + "Could not read the light set " + set + problem + "."};
    }
    const std::string path = lightSetPath(name);
    CDataFile file;
    DataFileReading reading;
    const bool read = file.Load(path, lightSetReadRules, reading);
    file.DiscardChanges(); // a set is only read: the object's end has nothing to save
    if (!read) {
        return {prefix + "Could not read the light set " + set + readProblem(path, reading.opening) + "."};
    }
    const double coordinateFactor = currentCoordinateFactor();
    LoadCounts counts;
    // The whole load is one step: "load <set>".
    lightHistory.step(LightsBefore(), [&] {
        // New lights are appended, so those of this load are the ones from this place on;
        // formLoadedRigs() gets it to find them.
        const std::size_t firstLoaded = lightList.size();
        const std::vector<DataFileSection>& sections = file.GetSections();
        for (std::size_t i = 1; i < sections.size(); ++i) { // the first, unnamed one holds no light
            const std::optional<std::int32_t> type = lightTypeOf(sections[i]);
            if (!type) {
                // Sections without a known light type are counted apart and use up none of the
                // limit below.
                ++counts.skipped;
            } else if (counts.loaded + counts.notMade >= maxLightsPerLoad) {
                // Lights that could not be made count towards the limit too, which bounds the
                // attempts and not just the successes: were it 100, then 90 loaded and 10 not made
                // would leave out the next.
                ++counts.leftOut;
            } else {
                loadLight(sections[i], *type, coordinateFactor, counts);
            }
        }
        formLoadedRigs(firstLoaded);
        // The returned text becomes the step's name.
        return "load " + set;
    });
    logSetReading(set, reading, counts.reading);
    return loadMessages(set, reading, counts);
}

// Counts the sections with a known light type, without the limit of a load, so it can exceed what
// loading makes. Zero stands equally for a missing file, an unreadable one and one without lights.
std::size_t lightsInSet(std::string_view name) {
    const std::string path = lightSetPath(name);
    if (!folderProblem().empty() || platform::fileKindAt(path.c_str()) != platform::FileKind::regularFile) {
        return 0; // looked at first: the file class would report a missing file
    }
    CDataFile file;
    DataFileReading reading;
    const bool read = file.Load(path, lightSetReadRules, reading);
    file.DiscardChanges();
    const std::vector<DataFileSection>& sections = file.GetSections();
    // The test for two sections also keeps begin() + 1 below within the vector.
    if (!read || sections.size() < 2) {
        return 0;
    }
    // The first, unnamed section holds no light.
    return static_cast<std::size_t>(
        std::count_if(sections.begin() + 1, sections.end(),
                      [](const DataFileSection& section) { return lightTypeOf(section).has_value(); }));
}

std::vector<std::string> deleteLightSet(std::string_view name) {
    if (std::string problem = nameProblem(name); !problem.empty()) {
        return {problem};
    }
    const std::string set(name);
    if (const std::string problem = folderProblem(); !problem.empty()) {
        return {prefix + "Could not delete the light set " + set + problem + "."};
    }
    const std::string path = lightSetPath(name);
    // A link, folder or device is refused by name here, so deleteFile() is asked only about a
    // regular file or a missing one.
    if (const std::string problem = kindProblem(path, platform::fileKindAt(path.c_str())); !problem.empty()) {
        return {prefix + "Could not delete the light set " + set + problem + "."};
    }
    if (!platform::deleteFile(path.c_str())) {
        return {prefix + "Could not delete the light set " + set + "."};
    }
    return {prefix + "Deleted the light set " + set + "."};
}

} // namespace SolmaraAddon
