#include "hall/messages/DeletableListView.h"

using namespace engine;

bool DeletableListView::init(Size size) {
    MsgListView::init(size);
    setBounce(true);
    setItemMargin(4);
    return true;
}

void DeletableListView::ShowItemDeleteBtn(bool show) {
    for (DeletableRow* row : rows())
        show ? row->ShowDeleteBtn() : row->HideDeleteBtn();
}

void DeletableListView::startSlide(Node& row) {
    setSliding(true);
    slidingRemoveItem(&row, [this] {
        setSliding(false);
        for (int index = 0; DeletableRow * left : rows())
            left->setStripe(index++);
    });
}

void DeletableListView::setSliding(bool sliding) {
    m_isSliding = sliding;
    for (DeletableRow* row : rows())
        row->setCtrlEnable(!sliding);
}
