#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <limits>
#include <map>

namespace server {

/// What happens to a call in place of its proper answer.
struct Fault {
    enum class Kind { Refuse, HttpError, Stall, Answer, WrongTypes, Cut };

    Kind kind = Kind::Refuse;
    int code = 0;
    std::string body;

    /// The flag of an API reply, or the result of a socket answer, which is then at least 1.
    static Fault refuse(int code = 0) { return {Kind::Refuse, code}; }
    static Fault httpError(int status = 500) { return {Kind::HttpError, status}; }
    /// The call is not served until `Faults::clear`.
    static Fault stall() { return {Kind::Stall}; }
    /// These very bytes are the body of the reply or of the answer frame.
    static Fault answer(std::string body) { return {Kind::Answer, 0, std::move(body)}; }
    static Fault rubbish() { return answer("\x01<\xff"); }
    /// The proper reply, with its texts as numbers and its numbers and flags as texts; a socket request gets the answer
    /// of another command.
    static Fault wrongTypes() { return {Kind::WrongTypes}; }
    /// The connection closes in place of an answer.
    static Fault cut() { return {Kind::Cut}; }
};

/// The JSON of a reply body, "response=" and all, with the types of its values swapped as `Fault::wrongTypes` says.
std::string withWrongTypes(const std::string& body);

/// Lets tests spoil calls and see which were made. An API call is named "Module.action", a picture "picture", and a
/// socket request by its command number.
class Faults {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    void set(const std::string& call, Fault fault, int times = kAlways) { m_faults[call] = {std::move(fault), times}; }
    void set(std::int32_t command, Fault fault, int times = kAlways) { set(nameOf(command), std::move(fault), times); }
    /// Ends every fault, and serves the stalled calls.
    void clear();
    bool isStalling() const { return !m_stalled.empty(); }

    /// Calls are remembered only from here on.
    void startRecording() { m_recording = true; }
    /// Forgets the calls remembered so far, as a long run must.
    void forgetCalls() {
        m_calls.clear();
        m_order.clear();
    }
    /// Forgets the calls remembered so far, and remembers no more.
    void stopRecording() {
        m_recording = false;
        forgetCalls();
    }
    /// The "param" of each time the call came, oldest first.
    std::vector<engine::Json> calls(const std::string& call) const;
    std::size_t count(const std::string& call) const { return calls(call).size(); }
    std::size_t count(std::int32_t command) const { return count(nameOf(command)); }
    /// Every call that has come since the recording started.
    std::vector<std::string> names() const;
    /// The same, once for each time it came, in the order they came.
    const std::vector<std::string>& order() const { return m_order; }

    /// Notes the call, then runs `serve` with the fault that applies: at once, or later and without one after a stall.
    void pass(const std::string& call, const engine::Json& param,
              std::function<void(const std::optional<Fault>&)> serve);
    static std::string nameOf(std::int32_t command) { return std::to_string(command); }

private:
    std::map<std::string, std::pair<Fault, int>> m_faults;
    std::vector<std::function<void(const std::optional<Fault>&)>> m_stalled;
    bool m_recording = false;
    std::map<std::string, std::vector<engine::Json>> m_calls;
    std::vector<std::string> m_order;
};

} // namespace server
