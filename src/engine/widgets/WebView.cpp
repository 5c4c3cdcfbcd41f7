/*
 * Fetches a page over HTTP and shows its words as plain text in a scroll view, below a bar with
 * the address and a button that hands the address to a handler. Loading, going back and going
 * forward only move within the history and then call fetch(), which shows a notice and later
 * replaces it with the result. The HTML is read once from front to back: the helpers cut what they
 * have used from the start of a shared view, so the loop ends when that view is empty.
 */
#include "engine/widgets/WebView.h"

#include "engine/http/HttpClient.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

constexpr float kBarHeight = 40;
constexpr float kButtonWidth = 90;
constexpr float kMargin = 10;
constexpr std::size_t kMostBytesShown = 4000;
// The parchment, tan and green of the dialogs that show it.
constexpr Color kInk = Color::hex(0x4B4632);
constexpr Color kPage = Color::hex(0xFFF8E6);
constexpr Color kBar = Color::hex(0xF3E2B9);
constexpr Color kButton = Color::hex(0x3E9A2C);

void dropThrough(std::string_view& rest, std::string_view mark) {
    // Without the mark the whole rest is dropped, so an unclosed tag or comment ends the text.
    const auto found = rest.find(mark);
    rest.remove_prefix(found == rest.npos ? rest.size() : found + mark.size());
}

/// Passes over the tag at the start, with its content if that is not for reading. Returns whether it ends a line.
bool skipTag(std::string_view& rest) {
    static const std::set<std::string> kBlocks{"p", "div", "br", "li", "tr", "h1", "h2", "h3", "h4", "title"};
    const bool closes = rest.starts_with("</");
    std::string name;
    // Reads letters and digits in lower case, so "</H2 >" gives "h2" and a tag with attributes
    // gives just its name.
    for (std::size_t i = closes ? 2 : 1; i < rest.size() && std::isalnum(static_cast<unsigned char>(rest[i])); ++i)
        name += static_cast<char>(std::tolower(rest[i]));
    // Code and styles are passed over up to their closing tag, whose end is then dropped like that
    // of any other tag.
    if (!closes && (name == "script" || name == "style"))
        dropThrough(rest, "</" + name);
    // A comment may contain ">" itself, so it ends only at its own mark.
    dropThrough(rest, rest.starts_with("<!--") ? "-->" : ">");
    return kBlocks.contains(name);
}

char takeCharacter(std::string_view& rest) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
    const auto entity = std::ranges::find_if(kEntities, [&](const auto& each) { return rest.starts_with(each.first); });
    // An entity that is not in the table stays as written, starting with its "&".
    const bool isEntity = entity != std::end(kEntities);
    const char character = isEntity ? entity->second : rest.front();
    rest.remove_prefix(isEntity ? entity->first.size() : 1);
    return character;
}

} // namespace

std::string plainTextOfHtml(std::string_view html) {
    std::string text;
    // White space waits here until a visible character follows, so runs shrink to one and none is
    // left at either end. A line break wins over a space: "<p>One</p> <p>Two</p>" becomes "One", a
    // line break and "Two".
    char gap = 0;
    while (!html.empty() && text.size() < kMostBytesShown) {
        if (html.front() == '<') {
            gap = skipTag(html) ? '\n' : gap;
        } else if (const char character = takeCharacter(html); std::isspace(static_cast<unsigned char>(character))) {
            gap = gap ? gap : ' ';
        } else {
            if (const char before = std::exchange(gap, 0); before && !text.empty())
                text += before;
            text += character;
        }
    }
    return text;
}

bool WebView::init(Size size) {
    Layout::init(size);
    setBackgroundColor(kPage);
    addAddressBar();
    m_page = addPart(create<ScrollView>(size - Size(0, kBarHeight)));
    const TextStyle style{.size = 20, .box = {size.width - 2 * kMargin, 0}, .lineSpacing = 4};
    m_text = m_page->content()->add(create<Label>("", style, kInk), {.anchor = anchor::topLeft});
    // Pinned to the top left corner, as the content's height changes with each text.
    m_text->setPin({.at = Relative{anchor::topLeft, {kMargin, -kMargin}}});
    return true;
}

void WebView::addAddressBar() {
    auto* bar = addPart(create<Layout>(Size(width(), kBarHeight)), {.at = {0, height() - kBarHeight}});
    bar->setBackgroundColor(kBar);
    const Size field(width() - kButtonWidth - 2 * kMargin, 20);
    m_address = bar->add(create<Label>("", TextStyle{.size = 16, .box = field, .breakAnywhere = true}, kInk),
                         {.at = {kMargin, kBarHeight / 2}, .anchor = anchor::left});

    auto* open = bar->add(create<Layout>(Size(kButtonWidth, kBarHeight)), {.at = {width() - kButtonWidth, 0}});
    open->setBackgroundColor(kButton);
    open->add(create<Label>("Browser", Fonts::kBold, 18), {.at = open->size().center()});
    open->setOnClick([this] {
        // The address is read at the click, so the button follows the history.
        if (isWebAddress(url()))
            notify(m_onOpen, url());
    });
}

void WebView::load(const std::string& url) {
    // Cuts off the pages ahead: with A, B and C in the history and B shown, loading D leaves A, B
    // and D. In an empty history nothing is cut and the page becomes entry 0.
    m_history.resize(std::min(m_history.size(), m_current + 1));
    m_current = m_history.size();
    m_history.push_back(url);
    fetch();
}

void WebView::goBack() {
    if (m_current == 0)
        return;
    --m_current;
    fetch();
}

void WebView::goForward() {
    if (m_current + 1 >= m_history.size())
        return;
    ++m_current;
    fetch();
}

void WebView::fetch() {
    // Counted up even for an empty address, so an answer still on its way to an earlier page is
    // ignored.
    const int number = ++m_lastFetch;
    m_address->setText(url());
    showText(url().empty() ? "" : "Loading\u2026");
    if (url().empty())
        return;
    const HttpRequest page = {.url = url(), .ordered = false, .followsRedirects = true};
    http().send(page, [self = WeakPtr(this), number](const HttpResponse& response) {
        // The view may be gone when the answer arrives, or may have moved on to another page; only
        // the latest fetch may write.
        if (!self || self->m_lastFetch != number)
            return;
        self->showText(response.succeeded() ? plainTextOfHtml(response.body) : "This page could not be loaded.");
    });
}

void WebView::showText(std::string text) {
    m_text->setText(std::move(text));
    // The text is set first because its wrapped height decides the length of the content, with a
    // margin above and below. The width of 0 is raised to the view's.
    m_page->setContentSize({0, m_text->height() + 2 * kMargin});
    m_page->scrollToStart();
}

} // namespace engine
