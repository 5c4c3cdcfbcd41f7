/*
 * Keeps the request templates read from an asset and ties numeric ids to their names. Templates
 * must be loaded before ids are paired, because pairing writes the id into a template already in
 * the list and does not come back to it later. Lookups scan that list in order and hand back
 * copies.
 */
#include "net/http/QBHttpMessage.h"

#include "data/records/JsonFields.h"
#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"

using namespace engine;

int QBHttpMessage::loadTemplateFile(const std::string& asset, std::vector<QBHttpMsgTemplate>& templates) {
    const auto path = files().find(asset);
    const Json document = path ? Json::parse(readFile(*path).value_or("")) : Json();
    for (const Json& item : document["request_template"].items()) {
        QBHttpMsgTemplate& entry = templates.emplace_back();
        JsonFields(item)
            .text("request_name", entry.name)
            .text("request_uri", entry.uri)
            .text("request_param", entry.param);
    }
    return document ? 0 : -1;
}

QBHttpMsgTemplate QBHttpMessage::getMsgTemplate(const std::string& name, const QBHttpMsgTemplate& fallback) const {
    const auto found = std::ranges::find(m_templates, name, &QBHttpMsgTemplate::name);
    return found == m_templates.end() ? fallback : *found;
}

QBHttpMsgTemplate QBHttpMessage::getMsgTemplate(std::int32_t id, const QBHttpMsgTemplate& fallback) const {
    // Templates start with kNoId, so an id of -1 finds the first one still unpaired.
    const auto found = std::ranges::find(m_templates, id, &QBHttpMsgTemplate::msgId);
    return found == m_templates.end() ? fallback : *found;
}

void QBHttpMessage::setTemplateMsgIdByName(std::int32_t id, const std::string& name) {
    if (const auto found = std::ranges::find(m_templates, name, &QBHttpMsgTemplate::name); found != m_templates.end())
        found->msgId = id;
}

void QBHttpMessage::MakePairMsgIdAndName(std::int32_t id, const std::string& name) {
    // emplace leaves an existing id alone: after pairing one name with 5 and then 7, getEventType
    // gives 5 while the template is found under 7.
    m_ids.emplace(name, id);
    setTemplateMsgIdByName(id, name);
}

std::int32_t QBHttpMessage::getEventType(const std::string& name) const {
    return m_ids.contains(name) ? m_ids.at(name) : QBHttpMsgTemplate::kNoId;
}
