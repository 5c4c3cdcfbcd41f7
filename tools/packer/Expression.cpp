/*
 * Works out an expression's value straight from its text. The grammar is a chain of methods, from
 * comparisons, which bind loosest, down through sums, products and selections to atoms, and an
 * atom in brackets starts again at the top. They share one cursor, the unread rest of the text,
 * which moves only forward. Names come from the scope and functions from a fixed table, and a
 * fault is raised at the source value with the whole expression in its message.
 */
#include "packer/Expand.h"
#include "packer/Typefaces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace packer {
namespace {

using Arguments = std::vector<Value>;

// The arity is compared with the number of arguments before the call, so the table's functions can
// index their arguments unchecked. It must cover the highest index a function uses.
struct Function {
    std::size_t arity;
    Value (*call)(const Arguments&);
};

// Expressions give angles in degrees, while std::sin and std::cos take radians: sin(30) is 0.5.
double radians(const Value& degrees) {
    return degrees.asNumber() * std::numbers::pi / 180;
}

bool isTrue(const Value& value) {
    return value.number != 0 || !value.text.empty();
}

/// A material's name becomes a reference to its gradient; a colour stays as it is.
Value paint(const Arguments& given) {
    const std::string name = given[0].asText();
    // "gold" becomes url(#gold), while "#fff" and "none" pass through. The name isn't looked up
    // here; Templates::document checks the references in the finished markup.
    return Value::of(name.starts_with('#') || name == "none" ? name : "url(#" + name + ')');
}

const std::map<std::string, Function, std::less<>> kFunctions{
    {"min", {2, [](const Arguments& a) { return Value::of(std::min(a[0].asNumber(), a[1].asNumber())); }}},
    {"max", {2, [](const Arguments& a) { return Value::of(std::max(a[0].asNumber(), a[1].asNumber())); }}},
    {"floor", {1, [](const Arguments& a) { return Value::of(std::floor(a[0].asNumber())); }}},
    {"ceil", {1, [](const Arguments& a) { return Value::of(std::ceil(a[0].asNumber())); }}},
    {"sin", {1, [](const Arguments& a) { return Value::of(std::sin(radians(a[0]))); }}},
    {"cos", {1, [](const Arguments& a) { return Value::of(std::cos(radians(a[0]))); }}},
    {"if", {3, [](const Arguments& a) { return isTrue(a[0]) ? a[1] : a[2]; }}},
    {"paint", {1, paint}},
    {"glyph", {1, [](const Arguments& a) { return Value::of(iconGlyph(a[0])); }}},
    {"textWidth", {1, [](const Arguments& a) { return Value::of(textWidth(a[0].asText())); }}}};

/// Recursive descent, evaluating as it goes.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope, const Value& source)
        : m_whole(text), m_rest(text), m_scope(scope), m_source(source) {}

    Value whole() {
        Value value = comparison();
        if (skipSpaces(); !m_rest.empty())
            fail("can't read \"" + std::string(m_rest) + '"');
        return value;
    }

private:
    Value comparison() {
        const Value left = sum();
        const auto flag = [&](bool holds) { return located({Value::Kind::Flag, double(holds)}); };
        // Equality compares the JSON of both sides, so it works on texts and lists too, and the
        // number 1 differs from the text '1'. A second comparison in a row, as in a < b < c, stays
        // unread and makes whole() fail.
        if (take("=="))
            return flag(left.toJson() == sum().toJson());
        if (take("<"))
            return flag(left.asNumber() < sum().asNumber());
        if (take(">"))
            return flag(left.asNumber() > sum().asNumber());
        return left;
    }

    Value sum() {
        // The loop groups operators of one rank from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
        for (Value value = product();;) {
            if (take("+"))
                value = number(value.asNumber() + product().asNumber());
            else if (take("-"))
                value = number(value.asNumber() - product().asNumber());
            else
                return value;
        }
    }

    Value product() {
        for (Value value = selection();;) {
            if (take("*"))
                value = number(value.asNumber() * selection().asNumber());
            else if (take("/"))
                value = number(value.asNumber() / selection().asNumber());
            else if (take("%"))
                value = number(std::fmod(value.asNumber(), selection().asNumber()));
            else
                return value;
        }
    }

    Value selection() {
        for (Value value = atom();;) {
            if (take(".")) {
                // The member lies inside `value` itself, so it is copied before the assignment
                // replaces its owner.
                value = Value(value.required(name()));
            } else if (take("[")) {
                const double index = comparison().asNumber();
                expect("]");
                // A value that isn't a list has no items, so any index fails here. A fraction is
                // cut off: 1.5 picks item 1.
                if (index < 0 || index >= value.items.size())
                    fail("the list has no such item");
                value = Value(value.items[index]);
            } else {
                return value;
            }
        }
    }

    Value atom() {
        // The minus takes a whole selection, so -card.width negates the width, and -2 * 3 is (-2)
        // * 3.
        if (take("-"))
            return number(-selection().asNumber());
        if (take("(")) {
            Value inner = comparison();
            expect(")");
            return inner;
        }
        if (take("'")) {
            Value text = Value::of(std::string(takeWhile([](char c) { return c != '\''; })));
            expect("'");
            return located(text);
        }
        if (const auto digits = takeWhile([](char c) { return std::isdigit(c) || c == '.'; }); !digits.empty())
            return number(std::atof(std::string(digits).c_str()));
        const std::string word(name());
        if (take("("))
            return call(word);
        if (!m_scope.find(word))
            fail("nothing is called \"" + word + '"');
        return located(m_scope.find(word));
    }

    Value call(const std::string& function) {
        Arguments arguments;
        // Arguments are worked out before the function is looked up, so if() evaluates both
        // branches: if(n == 0, 0, 10 / n) still fails for n = 0.
        do
            arguments.push_back(comparison());
        while (take(","));
        expect(")");
        const auto found = kFunctions.find(function);
        if (found == kFunctions.end() || found->second.arity != arguments.size())
            fail("there is no such function as \"" + function + "\" with those arguments");
        return located(found->second.call(arguments));
    }

    std::string_view name() {
        return takeWhile([](char c) { return std::isalnum(c) || c == '_'; });
    }

    std::string_view takeWhile(bool (*belongs)(char)) {
        const std::string_view taken(m_rest.begin(), std::ranges::find_if_not(m_rest, belongs));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() {
        takeWhile([](char c) { return c == ' '; });
    }

    bool take(std::string_view token) {
        skipSpaces();
        if (!m_rest.starts_with(token))
            return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void expect(const std::string& token) {
        if (!take(token))
            fail("expected \"" + token + '"');
    }

    Value number(double value) const {
        // Catches x / 0 and x % 0, whose results are infinite or not a number, before they spread
        // into further sums.
        if (!std::isfinite(value))
            fail("division by zero");
        return located(Value::of(value));
    }

    // Gives a result the place of the expression, so that a later fault, such as a wrong kind,
    // points at where the value was used and not at where it was defined.
    Value located(Value value) const {
        value.origin = m_source.origin;
        return value;
    }

    [[noreturn]] void fail(const std::string& what) const {
        m_source.fail(what + " in \"" + std::string(m_whole) + '"');
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Scope& m_scope;
    const Value& m_source;
};

} // namespace

Value evaluate(std::string_view expression, const Scope& scope, const Value& source) {
    return Parser(expression, scope, source).whole();
}

} // namespace packer
