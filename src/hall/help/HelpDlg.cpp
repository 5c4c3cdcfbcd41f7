/*
 * Builds a help dialog with a page of questions and a page on levels, both made in init and
 * switched by visibility. Each page is a HelpDlgChildView with one list per translated title, and
 * rows are pushed into a list by its index. The translated lists therefore decide how many tabs,
 * lists and rows there are, and their order has to match the indexes used here.
 */
#include "hall/help/HelpDlg.h"

#include "app/Tr.h"
#include "hall/help/HelpDlgChildView.h"
#include "hall/help/HelpRows.h"
#include "hall/help/LvlTable.h"
#include "ui/rewards/SharedNode.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"

using namespace engine;

namespace {

constexpr Color kTextInk{54, 52, 49};

// The answers set the number of rows. With 3 answers and 5 questions the last 2 questions are left
// out; with 5 answers and 3 questions the last 2 rows have an empty title.
void addQuestions(HelpDlgChildView& page, int list, const std::string& answersKey, const std::string& questionsKey) {
    const std::vector<std::string> answers = trList(answersKey);
    std::vector<std::string> questions = trList(questionsKey);
    questions.resize(answers.size());
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // A height of 0 will do, as setTitleText sets the real one from the text.
        auto* row = create<FaqListItem>(page.listSize().width, 0);
        row->setTitleText(questions[index]);
        row->setDetailText(answers[index]);
        page.pushItemToListView(row, list);
    }
}

Node* CreateFaqPage(Size size) {
    auto* page = create<HelpDlgChildView>(size, trList("help.FAQ_tab_name"));
    addQuestions(*page, 0, "help.game_answers", "help.game_questions");
    addQuestions(*page, 1, "help.pay_answers", "help.pay_questions");
    addQuestions(*page, 2, "help.account_answers", "help.account_questions");
    return page;
}

Node* CreateLvlPage(Size size) {
    auto* page = create<HelpDlgChildView>(size, trList("help.lvl_tab_name"));
    const Size list = page->listSize();
    // Only the first title is used, and the check matters because front() on an empty vector is
    // undefined.
    if (const std::vector<std::string> titles = trList("help.lvl_page1_title"); !titles.empty())
        page->pushItemToListView(makeHelpParagraph(titles.front(), 24, {156, 66, 70}, list.width), 0);
    page->pushItemToListView(makeHelpParagraph(tr("help.lvl_page1_content"), 22, kTextInk, list.width), 0);
    // Takes the place of the plain list under the second title. With fewer than two titles nothing
    // is replaced.
    page->replaceListView(create<LvlTable>(list - Size(0, 10)), 1);
    return page;
}

} // namespace

HelpDlg* HelpDlg::create() {
    return shared<SharedNode<HelpDlg>>().node;
}

bool HelpDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    titleNode->add(makeTabBar(trList("help.title_tab_name"), 700, [this](int index) { showPage(index); }),
                   {.at = titleSize.at(anchor::top)});
    // The order must be that of the tabs, since showPage compares a tab's index with the position
    // in m_pages.
    m_pages = {contentLayer->add(CreateFaqPage(contentSize)), contentLayer->add(CreateLvlPage(contentSize))};
    showPage(0);
    return true;
}

void HelpDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    LoadingHelper::getInstance().HideLoading();
}

void HelpDlg::showPage(int index) {
    for (int page = 0; page < std::ssize(m_pages); ++page)
        m_pages[page]->setVisible(page == index);
}

Node* HelpDlg::CreateTechTermPage(Size size) {
    // The engine:: prefix is needed: inside this class a plain create finds the static member
    // without parameters and hides the engine's function.
    auto* page = engine::create<HelpDlgChildView>(size, trList("help.bet_rule_title"));
    int list = 0;
    // The nth paragraph goes to the list of the nth title, and paragraphs beyond the last title
    // are dropped by pushItemToListView.
    for (const std::string& text : trList("help.bet_rule_content"))
        page->pushItemToListView(makeHelpParagraph(text, 24, kTextInk, page->listSize().width), list++);
    return page;
}

std::vector<Node*> HelpDlg::CreateTechTermPageItem(std::vector<std::string> terms, std::vector<std::string> texts) {
    // Pads the shorter side with empty strings: 3 terms and 5 texts give 5 rows, the last 2
    // without a term.
    terms.resize(std::max(terms.size(), texts.size()));
    texts.resize(terms.size());
    std::vector<Node*> rows;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        auto* row = engine::create<TechTermItem>(Size(572, 80), "dlgbg-d-002.png");
        row->setTitleText(terms[index]);
        row->setDetailText(texts[index]);
        rows.push_back(row);
    }
    return rows;
}
