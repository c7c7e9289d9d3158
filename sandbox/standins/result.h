#pragma once

// What a sandbox operation that can fail hands back: its value, or why it failed, in the words its user
// reads ("no widget \"Create\" to click"). A small type of our own: std::expected needs C++23.
//
//   Result<Image> made = ...;   if (!made) { report(made.error()); }   use(*made);
//   Result<> done = ...;        return failure("cannot write \"" + path + "\": " + reason);

#include <string>
#include <utility>
#include <variant>

namespace sandbox {

// Why something failed.
struct Failure {
    std::string reason;
};

inline Failure failure(std::string reason) {
    return Failure{std::move(reason)};
}

template <typename Value = void>
class [[nodiscard]] Result {
public:
    Result(Value value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failed) : state_(std::in_place_index<1>, std::move(failed)) {}

    explicit operator bool() const noexcept { return state_.index() == 0; }
    Value& operator*() & { return std::get<0>(state_); }
    const Value& operator*() const& { return std::get<0>(state_); }
    Value&& operator*() && { return std::get<0>(std::move(state_)); }
    Value* operator->() { return &std::get<0>(state_); }
    const Value* operator->() const { return &std::get<0>(state_); }

    // The reason; empty when it worked.
    const std::string& error() const noexcept {
        static const std::string none;
        return state_.index() == 1 ? std::get<1>(state_).reason : none;
    }

private:
    std::variant<Value, Failure> state_;
};

// Done, or why not.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failed) : failed_(true), reason_(std::move(failed.reason)) {}

    explicit operator bool() const noexcept { return !failed_; }
    const std::string& error() const noexcept { return reason_; }

private:
    bool failed_ = false;
    std::string reason_;
};

} // namespace sandbox
