#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct QBHttpMsgTemplate {
    static constexpr std::int32_t kNoId = -1;

    std::int32_t msgId = kNoId;
    std::string name;
    std::string uri;
    std::string param;
};

/// The named request templates of "config/http_request.json".
class QBHttpMessage {
public:
    void init() { loadTemplateFile("config/http_request.json", m_templates); }
    /// Appends the asset's templates. 0, or -1 when it is missing or not JSON.
    static int loadTemplateFile(const std::string& asset, std::vector<QBHttpMsgTemplate>& templates);

    /// The first that matches.
    QBHttpMsgTemplate getMsgTemplate(const std::string& name, const QBHttpMsgTemplate& fallback = {}) const;
    QBHttpMsgTemplate getMsgTemplate(std::int32_t id, const QBHttpMsgTemplate& fallback = {}) const;
    void setTemplateMsgIdByName(std::int32_t id, const std::string& name);
    /// The name keeps the first id that it was paired with, its template takes the last.
    void MakePairMsgIdAndName(std::int32_t id, const std::string& name);
    std::int32_t getEventType(const std::string& name) const;
    /// The host comes from the configuration, so this changes nothing.
    bool setHost(const std::string&, int) { return true; }

private:
    std::map<std::string, std::int32_t> m_ids;
    std::vector<QBHttpMsgTemplate> m_templates;
};
