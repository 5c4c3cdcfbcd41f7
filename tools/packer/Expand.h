#pragma once

#include "packer/Value.h"

namespace packer {

/// The names that `${…}`, loops and "use" can see.
struct Scope {
    const Scope* outer = nullptr;
    Value names = Value::object();

    const Value& find(std::string_view name) const { return names[name] || !outer ? names[name] : outer->find(name); }
};

/// The value of an expression such as `w / 2 + card.width`. Faults are reported at `source`.
Value evaluate(std::string_view expression, const Scope& scope, const Value& source);

/// Fills in every `${…}` of the text, passing each result through `escape` if given.
std::string interpolate(const Value& text, const Scope& scope, std::string (*escape)(std::string_view) = nullptr);

/// Carries out the definitions, loops, templates and expressions in a value.
Value expand(const Value& value, const Scope& scope);

} // namespace packer
