/*
 * Sorts the entries of the art sources into sheets and loose pictures, then turns them into jobs
 * for densities 2 and 1. A bitmap font becomes one wide loose picture with a layer per character,
 * plus a JSON description that is ready at once. Sheets and previews share one row layout, which
 * works in points, so one frame list serves both densities. Jobs and layouts point into the stored
 * pictures, so finish adding sources before asking for jobs, and keep the catalogue alive until
 * the jobs have run.
 */
#include "packer/Catalogue.h"

#include "engine/storage/ResEncryption.h"
#include "packer/Typefaces.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace packer {
namespace {

using engine::ResEncryption;

constexpr int kSheetSide = 2048;
constexpr int kGap = 4;

std::string nameAt(std::string name, int density) {
    return density == 1 ? name : name.insert(name.rfind('.'), "@2x");
}

Value listOf(std::initializer_list<double> numbers) {
    Value list{Value::Kind::List};
    for (const double number : numbers)
        list.items.push_back(Value::of(number));
    return list;
}

/// Pictures set in rows, the tallest first.
struct Shelves {
    struct Slot {
        const Picture* picture;
        int x, y;
    };

    std::vector<Slot> slots;
    int width = 1;
    int height = 1;

    // `height` is the bottom of the lowest row so far, and becomes the top of the next row. With a
    // gap of 4 and a limit of 2048, pictures 1000 wide take slots of 1004: two fit in 2008, at x 2
    // and 1006, and the third wraps. The test for x > 0 keeps a picture wider than the limit from
    // wrapping out of a row that is still empty. With no pictures the size stays 1 by 1.
    Shelves(std::vector<const Picture*> pictures, int widest, int leastSlotWidth, int gap) {
        std::ranges::stable_sort(pictures, std::greater(), &Picture::height);
        int x = 0, y = 0;
        for (const Picture* picture : pictures) {
            const int slotWidth = std::max(picture->width(), leastSlotWidth) + gap;
            if (x > 0 && x + slotWidth > widest) {
                x = 0;
                y = height;
            }
            slots.push_back({picture, x + gap / 2, y + gap / 2});
            width = std::max(width, x += slotWidth);
            height = std::max(height, y + picture->height() + gap);
        }
    }

    void drawOn(Canvas& canvas, int density, int bleed) const {
        std::vector<std::optional<Canvas>> drawn(slots.size());
        // Each task writes just its own element, so the drawing needs no lock. Pasting waits until
        // all are drawn, because it uses the one context of the target canvas.
        inParallel(slots.size(), [&](std::size_t i) { drawn[i] = slots[i].picture->draw(density); });
        for (std::size_t i = 0; i < slots.size(); ++i)
            canvas.paste(*drawn[i], slots[i].x, slots[i].y, bleed);
    }
};

void addSheetJobs(Jobs& jobs, const std::string& name, const std::vector<Picture>& pictures) {
    std::vector<const Picture*> members;
    std::string recipe;
    for (const Picture& picture : pictures) {
        members.push_back(&picture);
        recipe += picture.recipe();
    }
    const Shelves shelves(members, kSheetSide, 0, kGap);
    if (shelves.height > kSheetSide)
        throw SourceError("the sheet \"" + name + "\" is full: make its largest pictures loose");

    Value frames = Value::object();
    for (const auto& [picture, x, y] : shelves.slots)
        frames.set(picture->name(),
                   listOf({double(x), double(y), double(picture->width()), double(picture->height())}));
    const std::string list = Value::object({{"frames", frames}}).toPropertyList();
    jobs.push_back(Job::ready(name + ".tfpz", ResEncryption::encodePlist(list)));

    for (const int density : {2, 1})
        jobs.push_back({nameAt(name + ".tfiz", density), recipe, [shelves, density] {
                            Canvas sheet(shelves.width, shelves.height, density);
                            // Half the gap is the widest bleed that keeps neighbours apart: with 4
                            // points between two pictures, each spreads 2 and they meet in the
                            // middle.
                            shelves.drawOn(sheet, density, kGap / 2);
                            return ResEncryption::encodeImg(sheet.encode(".png"));
                        }});
}

} // namespace

Catalogue::Catalogue(const std::filesystem::path& templateFolder, const Scope& shared)
    : m_templates(templateFolder), m_shared(shared) {}

void Catalogue::add(const Value& source) {
    for (const auto& [section, entries] : source.members) {
        const std::string sheet = section == "loose" || section == "fonts" ? "" : section;
        // Creates the sheet even if its section has no entries, so it still gets its jobs.
        m_bySheet[sheet];
        for (const auto& [name, entry] : entries.members)
            section == "fonts" ? addFont(name, entry) : addPicture(sheet, name, entry);
    }
}

void Catalogue::addPicture(const std::string& sheet, const std::string& name, const Value& entry) {
    // Origins are kept for the whole catalogue, so a name can't be used twice even on different
    // sheets. The picture made for a font passes through here too.
    if (const auto [earlier, isNew] = m_origins.emplace(name, entry.origin); !isNew)
        entry.fail('"' + name + "\" is already defined at " + earlier->second);
    if (!name.ends_with(".png") && !name.ends_with(".jpg"))
        entry.fail("a picture's name ends in .png or .jpg");
    m_bySheet[sheet].emplace_back(name, entry, m_templates, m_shared);
}

// Lays the characters side by side in whole-point steps. For a height of 48 the font size falls
// back to 39.36 and the margin is 8; a textWidth of 0.5 then gives an advance of 20, a cell 36
// wide, and a listed advance of 20 + 2 = 22. The listed rectangle includes both margins, the
// listed advance neither.
void Catalogue::addFont(const std::string& name, const Value& font) {
    const std::string characters = font.required("glyphs").asText();
    const double height = font.required("height").asNumber();
    const double fontSize = font["fontSize"].numberOr(height * 0.82);
    const double margin = std::ceil(height / 6);

    // The other members of the font entry pass into every layer as its style; the loop changes
    // only the text and the box.
    Value look = font;
    std::erase_if(look.members,
                  [](const auto& member) { return member.first == "glyphs" || member.first == "height"; });
    look.set("draw", font["draw"] ? font["draw"] : Value::of("caption"));
    look.set("fontSize", Value::of(fontSize));

    Value layers{Value::Kind::List};
    Value glyphs = Value::object();
    double x = 0;
    for (const char* next = characters.c_str(); *next; next = g_utf8_next_char(next)) {
        const std::string character(next, g_utf8_next_char(next) - next);
        const double advance = std::ceil(textWidth(character) * fontSize);
        const Value cell = listOf({x, 0, advance + 2 * margin, height});
        look.set("text", Value::of(character));
        look.set("box", cell);
        layers.items.push_back(look);
        glyphs.set(character,
                   Value::object({{"rect", cell}, {"advance", Value::of(advance + std::round(height / 24))}}));
        x += advance + 2 * margin;
    }

    const std::string pictureName = std::filesystem::path(name).replace_extension(".png");
    Value entry = Value::object({{"size", listOf({x, height})}, {"layers", layers}});
    // Errors about the generated picture then point to the font's place in the sources.
    entry.origin = font.origin;
    addPicture("", pictureName, entry);
    const Value description =
        Value::object({{"picture", Value::of(pictureName)}, {"lineHeight", Value::of(height)}, {"glyphs", glyphs}});
    m_fontFiles.push_back(Job::ready(name, description.toJson()));
}

void Catalogue::addJobs(Jobs& jobs) const {
    for (const auto& [sheet, pictures] : m_bySheet) {
        if (!sheet.empty()) {
            addSheetJobs(jobs, sheet, pictures);
            continue;
        }
        for (const Picture& picture : pictures)
            for (const int density : {2, 1})
                jobs.push_back({nameAt(picture.name(), density), picture.recipe(),
                                [&picture, density] { return picture.draw(density).encode(picture.name()); }});
    }
    jobs.insert(jobs.end(), m_fontFiles.begin(), m_fontFiles.end());
}

std::string Catalogue::preview(const std::vector<std::string>& words) const {
    constexpr int kWidth = 1500, kLabelWidth = 130, kLabelHeight = 14;
    std::vector<const Picture*> chosen;
    for (const auto& [sheet, pictures] : m_bySheet)
        for (const Picture& picture : pictures) {
            // The origin is searched as well as the name, so a word can also pick pictures by
            // where they are defined.
            const std::string described = picture.name() + ' ' + m_origins.at(picture.name());
            if (std::ranges::any_of(words, [&](const auto& word) { return described.find(word) != described.npos; }))
                chosen.push_back(&picture);
        }

    // A gap of 28 leaves 14 points above and 14 below each picture, and the lower 14 hold its
    // label. Slots are at least 130 wide, so labels of narrow pictures don't run into each other.
    const Shelves shelves(chosen, kWidth, kLabelWidth, 2 * kLabelHeight);
    Canvas canvas(shelves.width, shelves.height, 1);
    cairo_set_source_rgb(canvas.cairo(), 0.07, 0.29, 0.4);
    cairo_paint(canvas.cairo());
    shelves.drawOn(canvas, 1, 0);
    for (const auto& [picture, x, y] : shelves.slots) {
        // Translations add up, so each label starts from a fresh matrix; at density 1 that is the
        // same as points.
        cairo_identity_matrix(canvas.cairo());
        cairo_translate(canvas.cairo(), x, y + picture->height());
        drawFitted(canvas.cairo(), "Roboto", picture->name(), std::max(picture->width(), kLabelWidth), kLabelHeight);
    }
    return canvas.encode(".png");
}

} // namespace packer
