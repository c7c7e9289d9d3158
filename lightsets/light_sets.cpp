#include "lightsets/light_sets.h"

#include "camera/game_camera.h"
#include "lights/game_objects.h"
#include "lights/light_class.h"
#include "lights/light_list.h"
#include "lights/light_operations.h"
#include "lightsets/set_file.h"
#include "lightsets/set_name.h"
#include "platform/directory.h"
#include "settings/data_file.h"

#include <algorithm>

namespace SolmaraAddon {
namespace {

const std::string prefix = "Solmara Addon: ";

std::string counted(std::size_t number, const char* one, const char* many) {
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

std::string nameProblem(std::string_view name) {
    const std::string_view problem = setNameProblem(name);
    return problem.empty() ? std::string() : prefix + std::string(problem);
}

double currentCoordinateFactor() {
    return setCoordinateFactor(gameCamera.load(std::memory_order_acquire));
}

bool lessIgnoringCase(const std::string& left, const std::string& right) {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
            const auto lower = [](char ch) {
                return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
            };
            return lower(a) < lower(b);
        });
}

struct LoadCounts {
    std::size_t loaded = 0;
    std::size_t skipped = 0; // sections without a known light type
    std::size_t leftOut = 0; // lights beyond the most one load takes
    std::size_t notMade = 0; // lights the game made no component for
    SectionReading reading;
};

void loadLight(const DataFileSection& section, std::int32_t type, double coordinateFactor,
               LoadCounts& counts) {
    REDEngine::entLightComponent* component = createLightComponent();
    if (component == nullptr) {
        ++counts.notMade;
        return;
    }
    applyNewLightDefaults(component);
    LightRecord loaded;
    loaded.component = component;
    readLightSection(section, type, loaded, coordinateFactor, counts.reading);
    component->world = findWorld();
    update(component);
    appendLight(component);
    lightList.back().switchedOff = loaded.switchedOff;
    lightList.back().savedIntensity = loaded.savedIntensity;
    ++counts.loaded;
}

std::vector<std::string> loadMessages(std::string_view name, const LoadCounts& counts) {
    const std::string set(name);
    std::vector<std::string> messages = {prefix + "Loaded " + counted(counts.loaded, "light", "lights") +
                                         " from " + set + "."};
    if (counts.skipped > 0) {
        messages.push_back(prefix + "Skipped " + counted(counts.skipped, "section", "sections") + " of " +
                           set + " without a known light type.");
    }
    if (counts.leftOut > 0) {
        messages.push_back(prefix + "Left out " + counted(counts.leftOut, "light", "lights") + " of " + set +
                           " beyond the first " + std::to_string(maxLightsPerLoad) + ".");
    }
    if (counts.notMade > 0) {
        messages.push_back(prefix + "The game made no light for " +
                           counted(counts.notMade, "section", "sections") + " of " + set + ".");
    }
    if (counts.reading.unreadable > 0) {
        messages.push_back(prefix + "Kept the game's value for " +
                           counted(static_cast<std::size_t>(counts.reading.unreadable), "value", "values") +
                           " in " + set + " that could not be read.");
    }
    if (counts.reading.clamped > 0) {
        messages.push_back(prefix + "Clamped " +
                           counted(static_cast<std::size_t>(counts.reading.clamped), "value", "values") +
                           " in " + set + " to the editor's range.");
    }
    return messages;
}

} // namespace

std::string lightSetPath(std::string_view name) {
    return std::string(lightSetFolder) + '/' + std::string(name) + lightSetExtension;
}

bool listLightSets(std::vector<std::string>& names) {
    std::vector<std::string> files;
    names.clear();
    if (!platform::listFiles(lightSetFolder, lightSetExtension, files)) {
        return false;
    }
    const std::size_t extension = std::string_view(lightSetExtension).size();
    for (std::string& file : files) {
        file.resize(file.size() - extension);
        if (setNameProblem(file).empty()) {
            names.push_back(std::move(file));
        }
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return true;
}

std::vector<std::string> saveLightSet(std::string_view name) {
    if (std::string problem = nameProblem(name); !problem.empty()) {
        return {problem};
    }
    const std::string set(name);
    if (lightList.empty()) {
        return {prefix + "There are no lights to save."};
    }
    if (!platform::createDirectory(lightSetFolder)) {
        return {prefix + "Could not save " + set + ": the folder " + lightSetFolder + " cannot be made."};
    }
    const double coordinateFactor = currentCoordinateFactor();
    CDataFile file; // a set is written whole: what the file held before is not read
    std::size_t written = 0;
    for (const LightRecord& record : lightList) {
        if (record.component != nullptr) {
            writeLightSection(file, "Light " + std::to_string(++written), record, coordinateFactor);
        }
    }
    file.SetFileName(lightSetPath(name));
    if (!file.Save()) {
        return {prefix + "Could not save " + set + "; a set saved before under that name is unchanged."};
    }
    return {prefix + "Saved " + counted(written, "light", "lights") + " as " + set + "."};
}

std::vector<std::string> loadLightSet(std::string_view name) {
    if (std::string problem = nameProblem(name); !problem.empty()) {
        return {problem};
    }
    const std::string set(name);
    if (lightClass.load(std::memory_order_acquire) == nullptr) {
        return {prefix + "Cannot load " + set + " yet: the game's light class is not known."};
    }
    CDataFile file;
    if (!file.Load(lightSetPath(name))) {
        return {prefix + "Could not read the light set " + set + "."};
    }
    const double coordinateFactor = currentCoordinateFactor();
    LoadCounts counts;
    const std::vector<DataFileSection>& sections = file.GetSections();
    for (std::size_t i = 1; i < sections.size(); ++i) { // the first, unnamed one holds no light
        const std::optional<std::int32_t> type = lightTypeOf(sections[i]);
        if (!type) {
            ++counts.skipped;
        } else if (counts.loaded + counts.notMade >= maxLightsPerLoad) {
            ++counts.leftOut;
        } else {
            loadLight(sections[i], *type, coordinateFactor, counts);
        }
    }
    return loadMessages(name, counts);
}

std::vector<std::string> deleteLightSet(std::string_view name) {
    if (std::string problem = nameProblem(name); !problem.empty()) {
        return {problem};
    }
    const std::string set(name);
    if (!platform::deleteFile(lightSetPath(name).c_str())) {
        return {prefix + "Could not delete the light set " + set + "."};
    }
    return {prefix + "Deleted the light set " + set + "."};
}

} // namespace SolmaraAddon
