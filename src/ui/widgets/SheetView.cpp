/*
 * Builds a table in two steps that must run in order. The first stores the picture names, sets the
 * size and lays down the sheet picture. The second uses that size and those names to add the
 * header, the striped rows, the separators and, last, the frame over the whole area.
 */
#include "ui/widgets/SheetView.h"

#include "app/Tr.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

#include <algorithm>

using namespace engine;

namespace {

/// The image, stretched only at its very centre; just an empty area when there is no such image.
NineSlice* makePanel(const std::string& image, Size size) {
    auto* panel = create<NineSlice>(hasPicture(image) ? image : "");
    panel->setInsets({panel->size().center() - Vec2(2, 2), Size(2, 2)});
    panel->setSize(size);
    return panel;
}

void addTexts(Node& bar, const SheetView::Row& texts, Size cell, float fontSize, Color color) {
    const TextStyle style{.font = localFont(), .size = fontSize, .fitWidth = cell.width - 12};
    // Puts each text at the centre of its own cell: cells 200 wide give x = 100, 300, 500. The
    // floor keeps y whole for odd heights.
    for (Vec2 at(cell.width / 2, std::floor(cell.height / 2)); const std::string& text : texts) {
        bar.add(create<Label>(text, style, color), {.at = at});
        at.x += cell.width;
    }
}

} // namespace

bool SheetView::init(Size size, const std::string& sheetImage, std::string frameImage, std::string separatorImage,
                     std::string headerImage, std::optional<std::string> rowImage) {
    m_frameImage = std::move(frameImage);
    m_separatorImage = std::move(separatorImage);
    m_headerImage = std::move(headerImage);
    // Reads the member because the parameter has already been moved from.
    m_rowImage = rowImage.value_or(m_headerImage);
    setSize(size);
    setIgnoresAnchor(false);
    add(makePanel(sheetImage, size), {.at = size.center()});
    return true;
}

void SheetView::setData(int columns, int headerHeight, int rowHeight, const Row& titles, const std::vector<Row>& rows) {
    // At least one column is assumed here, so a count of zero can't divide by zero.
    const Size cell(width() / static_cast<float>(std::max(columns, 1)), rowHeight);
    auto* header = add(makePanel(m_headerImage, {width(), headerHeight}),
                       {.at = {width() / 2, height() - 2}, .anchor = anchor::top, .name = "header"});
    addTexts(*header, titles, cell, 30, {162, 80, 25});

    auto* list = add(create<ListView>(size() - Size(0, headerHeight)), {.name = "rows"});
    for (const Row& row : rows) {
        // The count is taken before the row is added, so the first row sees 0 and gets the row
        // image, the second sees 1 and gets the header's.
        const std::string& image = list->itemCount() % 2 == 1 ? m_headerImage : m_rowImage;
        addTexts(*list->addItem(makePanel(image, {width(), rowHeight})), row, cell, 24, {112, 62, 28});
    }

    addSeparators(columns);
    add(makePanel(m_frameImage, size()), {.at = size().center()});
}

void SheetView::addSeparators(int columns) {
    if (!hasPicture(m_separatorImage))
        return;
    const Size line(picture(m_separatorImage).size().width, height());
    // Lines go only between columns: four columns give lines at 0.25, 0.5 and 0.75 of the width,
    // and one column gives none.
    for (int k = 1; k < columns; ++k)
        add(makePanel(m_separatorImage, line),
            {.at = size().at({static_cast<double>(k) / columns, 1}), .anchor = anchor::top, .name = "separator"});
}
