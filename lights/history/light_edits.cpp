#include "lights/history/light_edits.h"

#include "host/gui.h"
#include "lights/history/light_history.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace SolmaraAddon {

LightEdits lightEdits;

LightEdits::OpenEdit* LightEdits::openEditOf(LightId light) noexcept {
    const auto found = std::find_if(open_.begin(), open_.end(),
                                    [light](const OpenEdit& edit) { return edit.light == light; });
    return found != open_.end() ? &*found : nullptr;
}

void LightEdits::finish(const OpenEdit& edit, const LightRecord& record) {
    // The edit went on over frames: the step's action only names it. A rename names the light as it was.
    lightHistory.step(edit.before, [&] {
        if (!edit.widget.rename) {
            std::string name = "edit ";
            if (edit.widget.what != nullptr && edit.widget.what[0] != '\0') {
                name.append(edit.widget.what).append(" of ");
            }
            name += lightLabel(record);
            return name;
        }
        return "rename " +
               lightLabel(edit.before.lights().empty() ? record.state() : edit.before.lights()[0].state);
    });
}

bool LightEdits::editsLight(LightId light) const noexcept {
    return std::any_of(open_.begin(), open_.end(),
                       [light](const OpenEdit& edit) { return edit.light == light; });
}

void LightEdits::watch(const LightRecord& record, const EditedWidget& widget, bool changed) {
    OpenEdit* open = openEditOf(record.id);
    if (record.component == nullptr || (!changed && open == nullptr)) {
        return; // the usual frame: nothing edited, nothing to ask
    }
    const bool sameWidget = open != nullptr && std::strcmp(open->widget.label, widget.label) == 0;
    if (changed && open != nullptr && !sameWidget) {
        // Another widget took over: the light as it is, before this change, is where that edit ended.
        finish(*open, record);
        open_.erase(open_.begin() + (open - open_.data()));
        open = nullptr;
    }
    if (changed && open == nullptr) {
        open_.push_back(OpenEdit{record.id, widget, LightsBefore::of(record)});
        open = &open_.back();
    }
    if (open == nullptr || std::strcmp(open->widget.label, widget.label) != 0) {
        return;
    }
    open->drawn = true;
    // Held from press to release, or while a value is typed; one that changed without being held is done.
    if (gui::IsItemDeactivatedAfterEdit() || !gui::IsItemActive()) {
        open->ended = true;
    }
}

void LightEdits::settle(const LightRecord& record) {
    OpenEdit* open = openEditOf(record.id);
    if (open != nullptr && open->ended) {
        finish(*open, record);
        open_.erase(open_.begin() + (open - open_.data()));
    }
}

void LightEdits::endFrame() {
    std::vector<OpenEdit> ending;
    for (auto edit = open_.begin(); edit != open_.end();) {
        if (edit->drawn && !edit->ended) {
            edit->drawn = false;
            ++edit;
        } else {
            ending.push_back(std::move(*edit));
            edit = open_.erase(edit);
        }
    }
    for (const OpenEdit& edit : ending) {
        if (const std::optional<std::size_t> place = placeOfLight(edit.light)) {
            finish(edit, lightList[*place]);
        }
    }
}

void LightEdits::finishAll() {
    for (OpenEdit& edit : open_) {
        edit.drawn = false; // none of them goes on
    }
    endFrame();
}

} // namespace SolmaraAddon
