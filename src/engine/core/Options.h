/*
 * Extends the CLI11 parser with a one-line failure message and a size option that is checked as it
 * is parsed. `addSize` keeps a reference to the caller's Size, which must outlive the parsing.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace engine {

/// A program's command line: `--help`, and one plain line for a mistake.
class Options : public CLI::App {
public:
    explicit Options(const std::string& purpose) : App(purpose) {
        failure_message([](const App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    }

    void addSize(Size& pixels) {
        const auto read = [&pixels](const std::string& text) {
            int width = 0, height = 0;
            char more = 0;
            // A count of 2 means that nothing follows the height: "1136x640p" reads a third item
            // and fails. At 640 high, widths from 852 to 1536 pass.
            const bool fits = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) == 2 && height >= 320 &&
                              height <= 2880 && width >= 1.33 * height && width <= 2.4 * height;
            if (!fits)
                throw CLI::ValidationError("--size", "expected WxH, 320 to 2880 high and from 4:3 to 12:5 in shape");
            pixels = {width, height};
        };
        add_option_function<std::string>("--size", read, "The screen in pixels (1136x640)")->type_name("WxH");
    }
};

} // namespace engine
