/*
 * Words the outcome of a light set load twice: as a few notification lines and as a longer list in
 * the log. loadMessages builds the lines and returns them; for each kind of fault it hands the
 * first one and the kind's total to faultMessage, then adds what the load counts and the value
 * lists have to tell. logSetReading writes straight to the log, one line per recorded fault
 * through faultLogText, then the values through logValues. Both work from results that are already
 * complete and change nothing in them, so neither depends on the other having run.
 */
#include "lightsets/set_reading_report.h"

#include "diagnostics/log.h"
#include "lightsets/light_sets.h"
#include "settings/data_file.h"

namespace SolmaraAddon {
namespace {

using Kind = DataFileReadFault::Kind;

// Starts each notification line. faultMessage puts it on by itself, so loadMessages must not add
// it again to what that returns.
const std::string prefix = "Solmara Addon: ";

std::string lineText(std::size_t line) {
    return "line " + std::to_string(line);
}

// The notification for the first fault of its kind, and how many more the log lists.
std::string faultMessage(const std::string& set, const DataFileReadFault& fault, std::size_t count) {
    const std::string line = lineText(fault.line);
    std::string message;
    // The first three kinds ended the reading at the fault's line; after the other four it went
    // on, so their wording tells what was taken or skipped instead.
    switch (fault.kind) {
    case Kind::lineTooLong:
        message = "Stopped reading " + set + " at " + line + ": the line is longer than " +
                  std::to_string(CDataFile::maxLineLength) + " characters.";
        break;
    case Kind::ctrlZ:
        message = "Stopped reading " + set + " at " + line + ": a Ctrl-Z character ends the text there.";
        break;
    case Kind::readError:
        message = "Stopped reading " + set + " at " + line + ": the file could not be read further.";
        break;
    case Kind::repeatedSection:
        message = "In " + set + ", two sections are named [" + fault.section + "]; loaded the first.";
        break;
    case Kind::repeatedKey:
        // fault.line is the later of the two lines, the one whose value replaced the earlier, so
        // naming it tells which value is in force.
        message = "In " + set + ", " + fault.section + " holds " + fault.key + " twice; took the value of " +
                  line + ".";
        break;
    case Kind::carriageReturn:
        message = "Line " + std::to_string(fault.line) + " of " + set +
                  " holds line ends of CR only; read it as one line.";
        break;
    case Kind::noKeyOrValue:
        message = "Skipped line " + std::to_string(fault.line) + " of " + set +
                  ", which is neither a section, a comment nor a key with a value.";
        break;
    }
    // count includes the fault described above, so three faults of a kind give "2 more such lines"
    // and a single one adds nothing.
    if (count > 1) {
        message += " The log lists " + counted(count - 1, "more such line", "more such lines") + ".";
    }
    return prefix + message;
}

// The same fault as one line of the log.
std::string faultLogText(const DataFileReadFault& fault) {
    // These texts leave out the set and the line number, because logSetReading prints both in
    // front of them.
    switch (fault.kind) {
    case Kind::lineTooLong:
        return "the line is longer than " + std::to_string(CDataFile::maxLineLength) +
               " characters; the rest of the file was not read";
    case Kind::ctrlZ:
        return "a Ctrl-Z character ends the text; the rest of the file was not read";
    case Kind::readError:
        return "the file could not be read further";
    case Kind::repeatedSection:
        return "a second section named [" + fault.section + "]; its lines were not read";
    case Kind::repeatedKey:
        return fault.key + " of " + fault.section + " again; this value replaced the one before";
    case Kind::carriageReturn:
        return "line ends of CR only; the line was read as one";
    case Kind::noKeyOrValue:
        return "neither a section, a comment nor a key with a value; the line was skipped";
    }
    // Reached just for a kind that has no case above. A new kind needs a case here and in
    // faultMessage, a name in kindNames and a place in the list that loadMessages walks through.
    return {};
}

// Indexed by the number of the kind, as reading.counts is, so the names must stand in the order of
// the enumerators. The assertion below catches a missing name but not two that are swapped.
const char* const kindNames[] = {"lines too long",
                                 "Ctrl-Z characters",
                                 "read errors",
                                 "repeated sections",
                                 "repeated keys",
                                 "lines with CR-only line ends",
                                 "lines without a key or a value"};
static_assert(std::size(kindNames) == DataFileReadFault::kindCount);

std::string firstValueText(const std::vector<SectionReading::Value>& values) {
    const SectionReading::Value* first = &values.front();
    for (const SectionReading::Value& value : values) {
        if (value.line < first->line) {
            first = &value;
        }
    }
    return ", e.g. " + first->key + " of " + first->section + ", " + lineText(first->line) + ".";
}

// `what` completes the sentence after the value's section, so it has to begin with a verb, as "was
// outside ..." does.
void logValues(const std::string& set, const std::vector<SectionReading::Value>& values, const char* what) {
    std::size_t listed = 0;
    for (const SectionReading::Value& value : values) {
        // The count goes up before the test, so exactly listedPerKind values are written. With a
        // limit of 5 and 8 values, the sixth pass logs "3 more" and returns.
        if (++listed > DataFileReading::listedPerKind) {
            Tavo::logInfo("Light set %s: %zu more values %s are not listed.", set.c_str(),
                          values.size() - DataFileReading::listedPerKind, what);
            return;
        }
        Tavo::logInfo("Light set %s, line %zu: %s of %s %s.", set.c_str(), value.line, value.key.c_str(),
                      value.section.c_str(), what);
    }
}

} // namespace

// Zero takes the plural, so an empty load reads "Loaded 0 lights". The caller passes both forms
// whole; no ending is added here.
std::string counted(std::size_t number, const char* one, const char* many) {
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

std::vector<std::string> loadMessages(const std::string& set, const DataFileReading& reading,
                                      const LoadCounts& counts) {
    // This line is there even when nothing was loaded. The later ones are added just where there
    // is something to tell, so a set without faults, left-out lights or refused values gives this
    // single message.
    std::vector<std::string> messages = {prefix + "Loaded " + counted(counts.loaded, "light", "lights") +
                                         " from " + set + "."};
    // What stopped the reading first, then what it read otherwise than written.
    for (const Kind kind : {Kind::lineTooLong, Kind::ctrlZ, Kind::readError, Kind::repeatedSection,
                            Kind::repeatedKey, Kind::carriageReturn, Kind::noKeyOrValue}) {
        // A null pointer means that no fault of this kind was recorded, and the kind then gets no
        // message.
        if (const DataFileReadFault* fault = reading.first(kind)) {
            messages.push_back(faultMessage(set, *fault, reading.count(kind)));
        }
    }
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
    // Not to be confused with the parameter `reading`: that one holds faults in the lines of the
    // file, this one the values that were read from its sections but not taken as written.
    const SectionReading& values = counts.reading;
    if (!values.unreadable.empty()) {
        messages.push_back(prefix + "Kept the game's value for " +
                           counted(values.unreadable.size(), "value", "values") + " in " + set +
                           " that could not be read" + firstValueText(values.unreadable));
    }
    // Tested apart from the unreadable values, since one load can have both and each gets its own
    // example.
    if (!values.clamped.empty()) {
        messages.push_back(prefix + "Clamped " + counted(values.clamped.size(), "value", "values") + " in " +
                           set + " to the editor's range" + firstValueText(values.clamped));
    }
    return messages;
}

void logSetReading(const std::string& set, const DataFileReading& reading, const SectionReading& values) {
    for (const DataFileReadFault& fault : reading.faults) {
        Tavo::logInfo("Light set %s, line %zu: %s.", set.c_str(), fault.line, faultLogText(fault).c_str());
    }
    // reading.counts holds the totals, which may exceed the number of faults kept in the list.
    // With a limit of 5 and a total of 12, this line reports the 7 that the loop above did not
    // print.
    for (std::size_t kind = 0; kind < DataFileReadFault::kindCount; ++kind) {
        if (reading.counts[kind] > DataFileReading::listedPerKind) {
            Tavo::logInfo("Light set %s: %zu more %s are not listed.", set.c_str(),
                          reading.counts[kind] - DataFileReading::listedPerKind, kindNames[kind]);
        }
    }
    logValues(set, values.unreadable, "could not be read; the game's value was kept");
    logValues(set, values.clamped, "was outside the editor's range and was clamped to it");
}

} // namespace SolmaraAddon
