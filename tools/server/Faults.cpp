/*
 * Decides for each call whether it is served as usual, spoiled or held back, and keeps the record
 * that tests read. `pass` is the way in: it notes the call, uses up one of the times its fault was
 * set for, and runs or parks `serve`. Parked calls wait until `clear`.
 */
#include "server/Faults.h"

#include <ranges>

namespace server {
namespace {

using engine::Json;
using engine::JsonText;

constexpr std::string_view kLegacyPrefix = "response=";

JsonText retyped(const Json& value) {
    if (value.isObject()) {
        JsonText object = JsonText::object();
        for (const auto& [key, member] : value.members())
            object.add(key, retyped(member));
        return object;
    }
    if (value.isArray())
        return JsonText::array(value.items() | std::views::transform(retyped));
    // A text that reads as a number becomes that number, and any other is wrapped in a list so
    // that its type still changes: "12" gives 12, "Ann" gives ["Ann"].
    if (value.isString()) {
        const std::string text = *value.asString();
        const Json number = Json::parse(text);
        return number.isNumber() ? JsonText(number) : JsonText::array({text});
    }
    // `dump` returns a string, so 5 becomes the text "5" and true the text "true".
    if (value.isNumber() || value.asBool().has_value())
        return value.dump();
    return value; // null
}

} // namespace

std::string withWrongTypes(const std::string& body) {
    if (body.starts_with(kLegacyPrefix))
        return std::string(kLegacyPrefix) + retyped(Json::parse(body.substr(kLegacyPrefix.size()))).text();
    const Json reply = Json::parse(body);
    if (!reply.isObject())
        return body;
    // The flag stays, so that the client reads what it holds.
    JsonText object = JsonText::object();
    for (const auto& [key, member] : reply.members())
        object.add(key, key == "success" ? retyped(member) : JsonText(member));
    return object.text();
}

void Faults::clear() {
    m_faults.clear();
    // The list is emptied before anything is served, so a call that stalls anew during the loop
    // joins a fresh list and not the one being walked.
    for (const auto& serve : std::exchange(m_stalled, {}))
        serve(std::nullopt);
}

std::vector<engine::Json> Faults::calls(const std::string& call) const {
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? std::vector<engine::Json>() : found->second;
}

std::vector<std::string> Faults::names() const {
    const auto keys = m_calls | std::views::keys;
    return {keys.begin(), keys.end()};
}

void Faults::pass(const std::string& call, const engine::Json& param,
                  std::function<void(const std::optional<Fault>&)> serve) {
    if (m_recording) {
        m_calls[call].push_back(param);
        m_order.push_back(call);
    }
    const auto found = m_faults.find(call);
    // A fault whose times are used up stays in the map at 0 and counts as none until `set`
    // replaces it.
    if (found == m_faults.end() || found->second.second <= 0)
        return serve(std::nullopt);
    auto& [fault, timesLeft] = found->second;
    --timesLeft;
    // A stall uses up a time as well: set for 2 times, it parks two calls and the third is served.
    if (fault.kind == Fault::Kind::Stall)
        m_stalled.push_back(std::move(serve));
    else
        serve(fault);
}

} // namespace server
