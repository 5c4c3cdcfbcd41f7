#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

/// A web page as its address and its plain text, with a history, and a button for opening it in the real browser.
class WebView : public Layout {
public:
    bool init(Size size = {});

    /// An empty address gives an empty page.
    void load(const std::string& url);
    void goBack();
    void goForward();
    std::string url() const { return m_history.empty() ? "" : m_history[m_current]; }

    void setOnOpenInBrowser(std::function<void(const std::string& url)> handler) { m_onOpen = std::move(handler); }

private:
    void addAddressBar();
    void fetch();
    void showText(std::string text);

    std::vector<std::string> m_history;
    std::size_t m_current = 0;
    int m_lastFetch = 0;
    Label* m_address = nullptr;
    ScrollView* m_page = nullptr;
    Label* m_text = nullptr;
    std::function<void(const std::string&)> m_onOpen;
};

/// What a reader would see of a page, a paragraph to a line, cut off after some screenfuls.
std::string plainTextOfHtml(std::string_view html);

} // namespace engine
