#pragma once

#include "engine/scene/Layer.h"

/// A framed table of texts: a header of column titles over a scrolling list of striped rows. An image that does not
/// exist is left out.
class SheetView : public engine::Layer {
public:
    using Row = std::vector<std::string>;

    /// The header's image also stripes the odd rows; without a row image, all of them.
    bool init(engine::Size size, const std::string& sheetImage, std::string frameImage, std::string separatorImage,
              std::string headerImage, std::optional<std::string> rowImage = std::nullopt);

    /// Call it once.
    void setData(int columns, int headerHeight, int rowHeight, const Row& titles, const std::vector<Row>& rows);

private:
    void addSeparators(int columns);

    std::string m_frameImage;
    std::string m_separatorImage;
    std::string m_headerImage;
    std::string m_rowImage;
};
