/*
 * Reads an XML property list by rewriting its elements, recursively, as JSON text that Json::parse
 * then turns into values.
 */
#include "engine/storage/PropertyList.h"

#include "engine/core/Problems.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

namespace engine {
namespace {

JsonText valueOf(pugi::xml_node node) {
    const std::string_view kind = node.name();
    if (kind == "dict") {
        JsonText object = JsonText::object();
        // A value is the node right after its key: the key "rate" followed by an integer 5 gives
        // "rate": 5.
        for (const pugi::xml_node key : node.children("key"))
            object.add(key.child_value(), valueOf(key.next_sibling()));
        return object;
    }
    if (kind == "array") {
        JsonText array = JsonText::array();
        for (const pugi::xml_node item : node.children())
            array.push(valueOf(item));
        return array;
    }
    if (kind == "integer")
        return node.text().as_llong();
    if (kind == "real")
        return node.text().as_double();
    if (kind == "true" || kind == "false")
        return kind == "true";
    return node.child_value();
}

} // namespace

Json readPropertyList(const std::string& file) {
    const auto text = files().read(file);
    if (!text)
        return {};
    pugi::xml_document document;
    // Whitespace between elements is dropped, or it would come between a key and its value. The
    // added flag keeps it where it is an element's only content, such as a string of one space.
    if (document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        if (const pugi::xml_node root = document.child("plist").first_child())
            return Json::parse(valueOf(root).text());
    // Reached both when the XML can't be parsed and when it has no root value.
    reportProblem("damaged property list \"" + file + '"');
    return {};
}

} // namespace engine
