/*
 * Rewrites a parsed source tree into a plain one, with loops unrolled, templates applied and
 * "${...}" expressions filled in. `expand` picks a routine by kind, and those routines call it
 * again for their children. Names are looked up through a chain of scopes that live on the stack:
 * each object, loop round and template use adds one that points to its parent. Results are
 * returned as values and carry an origin for error messages.
 */
#include "packer/Expand.h"

#include <functional>
#include <regex>
#include <sstream>

namespace packer {
namespace {

using Kind = Value::Kind;

constexpr int kDeepestTemplates = 64;

bool isLoop(const std::string& key) {
    return key.starts_with("for ");
}

// Takes three forms, tested in this order. "1..3" gives 1, 2 and 3, and "3..1" gives nothing;
// "a|b" gives the texts as written, without evaluating them; anything else must evaluate to a
// list.
std::vector<Value> loopValues(const std::string& range, const Scope& scope, const Value& body) {
    std::vector<Value> values;
    if (const auto dots = range.find(".."); dots != range.npos) {
        const double last = evaluate(range.substr(dots + 2), scope, body).asNumber();
        for (double value = evaluate(range.substr(0, dots), scope, body).asNumber(); value <= last; ++value)
            values.push_back(Value::of(value));
    } else if (range.find('|') != range.npos) {
        std::istringstream words(range);
        for (std::string word; std::getline(words, word, '|');)
            values.push_back(Value::of(word));
    } else {
        Value list = evaluate(range, scope, body);
        if (list.kind != Kind::List)
            body.fail('"' + range + "\" is no list");
        values = std::move(list.items);
    }
    return values;
}

// Expands the body once per value, in a scope of its own. "for i in 3..5" sets i to 3, 4, 5 and
// i_index to 0, 1, 2.
void runLoop(const Value::Member& loop, const Scope& scope, const std::function<void(Value)>& take) {
    static const std::regex kHead(R"(for (\w+) in (.+))");
    const auto& [head, body] = loop;
    std::smatch parts;
    if (!std::regex_match(head, parts, kHead))
        body.fail("expected \"for NAME in VALUES\"");
    double index = 0;
    for (Value& value : loopValues(parts[2], scope, body))
        take(expand(body,
                    {&scope, Value::object({{parts[1], value}, {parts[1].str() + "_index", Value::of(index++)}})}));
}

Value expandList(const Value& list, const Scope& scope) {
    Value result{.kind = Kind::List, .origin = list.origin};
    for (const Value& item : list.items) {
        // Only an object whose single member is a loop is spliced into the list. With a second
        // member it is expanded as an object, and the loop adds members to it instead.
        if (item.members.size() != 1 || !isLoop(item.members[0].first)) {
            result.items.push_back(expand(item, scope));
            continue;
        }
        runLoop(item.members[0], scope, [&](Value made) {
            if (made.kind == Kind::List)
                result.items.insert(result.items.end(), made.items.begin(), made.items.end());
            else
                result.items.push_back(std::move(made));
        });
    }
    return result;
}

/// The template's "params" take the like-named members of `given`; its other members are laid over the result.
Value applyTemplate(const Value& given, const Scope& scope) {
    static thread_local int depth = 0;
    const std::string name = given["use"].asText();
    const Value& pattern = scope.find(name);
    if (pattern.kind != Kind::Object)
        given.fail("there is no template \"" + name + '"');
    // The count is per thread and covers nested uses, since expanding a pattern can apply further
    // templates.
    if (++depth > kDeepestTemplates)
        given.fail("the template \"" + name + "\" uses itself");

    Scope inner{&scope};
    // Fallbacks are expanded in the scope being filled, so a later one can build on an earlier
    // parameter: with w = 10 and h = "${w}", giving w as 20 makes h 20 too.
    for (const auto& [key, fallback] : pattern["params"].members)
        inner.names.set(key, given[key] ? given[key] : expand(fallback, inner));
    Value result = expand(pattern, inner);
    for (const auto& [key, value] : given.members)
        if (key != "use" && !pattern["params"][key])
            result.set(key, value);
    result.origin = given.origin;
    --depth;
    return result;
}

Value expandObject(const Value& object, const Scope& outer) {
    Scope scope{&outer};
    // Objects stay unexpanded because they may be templates, whose parameters are known only when
    // they are used. Other values are expanded in order and can refer to earlier names.
    for (const auto& [name, value] : object["define"].members)
        scope.names.set(name, value.kind == Kind::Object ? value : expand(value, scope));

    Value result{.kind = Kind::Object, .origin = object.origin};
    for (const Value::Member& member : object.members) {
        const auto& [key, value] = member;
        if (isLoop(key))
            runLoop(member, scope, [&](Value made) {
                for (auto& [madeKey, madeValue] : made.members)
                    result.insert(madeKey, std::move(madeValue));
            });
        else if (key != "define" && key != "params")
            result.insert(interpolate({.kind = Kind::Text, .text = key, .origin = value.origin}, scope),
                          expand(value, scope));
    }
    // Tested after expansion, so the template's name and arguments may themselves come from
    // expressions or loops.
    return result["use"] ? applyTemplate(result, scope) : result;
}

// A text that is one whole expression keeps the type of its value: "${w}" can become a number or a
// list, while "${w}px" becomes text. "${a}${b}" is not one expression, as its first brace closes
// before the end.
Value expandText(const Value& value, const Scope& scope) {
    const std::string& text = value.text;
    const bool isOneExpression = text.starts_with("${") && text.find('}') == text.size() - 1;
    Value result = isOneExpression ? evaluate(text.substr(2, text.size() - 3), scope, value)
                                   : Value::of(interpolate(value, scope));
    result.origin = value.origin;
    return result;
}

} // namespace

std::string interpolate(const Value& source, const Scope& scope, std::string (*escape)(std::string_view)) {
    const std::string& text = source.text;
    std::string result;
    std::size_t done = 0;
    for (std::size_t start; (start = text.find("${", done)) != text.npos;) {
        const std::size_t end = text.find('}', start);
        if (end == text.npos)
            source.fail("a \"${\" is not closed");
        const std::string filled = evaluate(text.substr(start + 2, end - start - 2), scope, source).asText();
        result += text.substr(done, start - done) + (escape ? escape(filled) : filled);
        // The search resumes after the closing brace, so a "${" inside a filled-in value is left
        // as it is. An expression ends at the first "}" and can't contain one.
        done = end + 1;
    }
    return result + text.substr(done);
}

Value expand(const Value& value, const Scope& scope) {
    switch (value.kind) {
    case Kind::Object:
        return expandObject(value, scope);
    case Kind::List:
        return expandList(value, scope);
    case Kind::Text:
        return expandText(value, scope);
    default:
        return value;
    }
}

} // namespace packer
