/*
 * Turns the command line into RecordOptions. The first argument picks the program, and the rest
 * are walked from left to right as options. Numeric values go through ParseFields, which checks
 * them against a list of Field descriptions. The option's parser then stores the numbers, or files
 * a closure under the refresh it belongs to. The closures touch no machine until the recorder runs
 * them, and one malformed argument makes the whole result empty.
 */
#include "tools/record_options.h"

#include <charconv>
#include <limits>

#include "driver/demo.h"
#include "driver/resident_driver.h"

namespace dulm {
namespace {

// One decimal number of an option's value, with the character that must come before it.
struct Field {
    std::string_view separator;
    int min = 0;
    int max = 0;
};

constexpr Field picture{"", 0, std::numeric_limits<int>::max()};
constexpr Field position{"", 0, noMusic - 1};
constexpr Field row{":", 0, rowsPerPosition - 1};
constexpr Field firstCode{":", 0, 255};
constexpr Field secondCode{",", 0, 255};
constexpr Field horizontal{":", -32'768, 32'767};
constexpr Field vertical{",", -32'768, 32'767};
constexpr Field button{",", 0, 1};

// Empty unless the text is exactly these fields.
std::vector<int> ParseFields(std::string_view text, std::initializer_list<Field> fields) {
    std::vector<int> numbers;
    for (const Field& field : fields) {
        if (!text.starts_with(field.separator)) return {};
        text.remove_prefix(field.separator.size());
        int number = 0;
        // from_chars accepts neither a leading blank nor a plus sign, and it reports a number too
        // big for int as an error, so such text is refused rather than wrapped.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || number < field.min || number > field.max) return {};
        // With the digits gone, the next separator is in front: "120:-5,8,1" becomes ":-5,8,1",
        // then ",8,1".
        text.remove_prefix(end - text.data());
        numbers.push_back(number);
    }
    // Text left over is an error, as in "5x". An empty result can stand for failure because each
    // caller asks for at least one field.
    return text.empty() ? numbers : std::vector<int>{};
}

bool ParseRefreshes(RecordOptions& options, std::string_view value) {
    const std::vector<int> numbers = ParseFields(value, {picture});
    if (numbers.empty()) return false;
    options.refreshes = numbers[0];
    return true;
}

bool ParseDriver(RecordOptions& options, std::string_view value) {
    const std::vector<int> numbers = ParseFields(value, {position, row});
    if (numbers.empty()) return false;
    options.driverCue = MusicCue{WrapWord(numbers[0]), WrapWord(numbers[1])};
    return true;
}

bool ParseKey(RecordOptions& options, std::string_view value) {
    // The form with one code refuses "10:0,72" because ",72" is left over, and the second attempt
    // then takes it as two codes.
    std::vector<int> numbers = ParseFields(value, {picture, firstCode});
    if (numbers.empty()) numbers = ParseFields(value, {picture, firstCode, secondCode});
    if (numbers.empty()) return false;
    // The first number is the refresh, not a code. A multimap keeps equal keys in the order of
    // insertion, so "10:0,72" presses 0 before 72.
    for (const int code : std::span{numbers}.subspan(1)) {
        options.inputs.emplace(
            numbers[0], [code](Machine& pc) { PressKey(pc.keyboard, static_cast<Key>(code)); });
    }
    return true;
}

bool ParseMouse(RecordOptions& options, std::string_view value) {
    const std::vector<int> numbers = ParseFields(value, {picture, horizontal, vertical, button});
    if (numbers.empty()) return false;
    // The numbers are captured by copy, since the closure outlives this call.
    options.inputs.emplace(numbers[0], [numbers](Machine& pc) {
        MoveMouse(pc.mouse, numbers[1], numbers[2]);
        pc.mouse.leftButtonDown = numbers[3] == 1;
    });
    return true;
}

// Without a driver there is no flag to raise.
bool ParseStop(RecordOptions& options, std::string_view value) {
    const std::vector<int> numbers = ParseFields(value, {picture});
    if (numbers.empty()) return false;
    options.inputs.emplace(numbers[0], [](Machine& pc) {
        // The vector is looked up when the input runs, because there is no machine yet while the
        // options are parsed.
        if (pc.vectors.syncVector != nullptr) pc.vectors.syncVector->stopFlag = true;
    });
    return true;
}

// Repeating --refreshes or --driver replaces the earlier value, while --key, --mouse and --stop
// add another input each time.
bool ParseOption(RecordOptions& options, std::string_view name, std::string_view value) {
    if (name == "--refreshes") return ParseRefreshes(options, value);
    if (name == "--driver") return ParseDriver(options, value);
    if (name == "--key") return ParseKey(options, value);
    if (name == "--mouse") return ParseMouse(options, value);
    if (name == "--stop") return ParseStop(options, value);
    return false;
}

MainRoutine FindProgram(std::string_view name) {
    if (name == "demo") return RunDemo;
    const auto part = std::ranges::find(runningOrder, name, &Part::name);
    // An unknown name gives an empty routine, which ParseRecordOptions turns into a failure.
    return part == runningOrder.end() ? nullptr : part->mainRoutine;
}

}  // namespace

std::optional<RecordOptions> ParseRecordOptions(std::span<const std::string_view> arguments) {
    if (arguments.empty()) return std::nullopt;
    RecordOptions options{.mainRoutine = FindProgram(arguments[0])};
    if (!options.mainRoutine) return std::nullopt;
    for (std::size_t next = 1; next < arguments.size();) {
        const std::string_view name = arguments[next++];
        // This option takes no value, so it is tested before one is fetched. For the others, the
        // check for the end of the list comes first and keeps arguments[next++] in range.
        if (name == "--no-pictures") {
            options.pictures = false;
        } else if (next == arguments.size() || !ParseOption(options, name, arguments[next++])) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace dulm
