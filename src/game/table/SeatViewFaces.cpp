/*
 * Plays emotion faces and the level-up flash on a seat's node. A face request goes by its kind to
 * one of two paths: common faces reuse one armature that the seat keeps, while advanced faces get
 * a new armature inside a clipping window. Both paths put their node under the same name, so a new
 * face replaces the one showing, and both start through the same fade and growth. What is added
 * here takes itself off the seat when its actions end.
 */
#include "engine/actions/Actions.h"
#include "engine/widgets/Layout.h"
#include "game/table/SeatView.h"
#include "game/table/TableTimes.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Shared by the common armature and the advanced window, so removing by this name clears whichever
// kind is showing.
constexpr char kFaceName[] = "faceAni";
constexpr int kFaceZ = 10;

/// The movements of the advanced faces, from id 1. Those after the first ten are the bear's.
constexpr std::array kAdvancedFaces{"top_expression_shangxin",
                                    "top_expression_koubishi",
                                    "top_expression_nahan",
                                    "top_expression_like",
                                    "top_expression_awkward",
                                    "top_expression_leave",
                                    "top_expression_arrow",
                                    "top_expression_money",
                                    "top_expression_allin",
                                    "top_expression_funnyface",
                                    "selfie",
                                    "goldcoin",
                                    "duplicity",
                                    "shy",
                                    "surprised",
                                    "fighting",
                                    "blood",
                                    "movie",
                                    "angry",
                                    "smile"};
// Ids count from 1, so 11 is the entry at index 10, "selfie". An entry inserted before it moves
// this number and the ids in isDrawnFacingRight.
constexpr int kFirstBearFace = 11;

/// Every face is turned towards the middle of the table.
bool isDrawnFacingRight(int id) {
    return id == 4 || id == 8 || id == 11;
}

// Opacity and scale are set afresh because the common armature is reused and its last play ended
// faded out.
void bringIn(Armature& face, const std::string& movement) {
    face.setOpacity(0);
    face.setScale(0.8f);
    face.play(movement);
    face.run(act::spawn(act::fadeIn(tableTimes::kFaceIn), act::scaleTo(tableTimes::kFaceIn, 1)));
}

} // namespace

// An advanced id outside 1 to 20 is ignored, which keeps the index id - 1 inside the table. Common
// ids are checked against the armature's movements instead.
void SeatView::playFaceAnimation(FaceEmotionType kind, int id) {
    if (kind == FaceEmotionType::Common)
        playCommonFace(id);
    else if (id >= 1 && id <= std::ssize(kAdvancedFaces))
        playAdvancedFace(id);
}

void SeatView::playCommonFace(int id) {
    // Built on first use; if that fails, the next common face tries again.
    if (!m_commonFace)
        m_commonFace = create<Armature>("emotionArmature");
    const std::string movement = fmt::format("emotion-armature-{}", id);
    // Leaving before the removal below means that an unknown id does not disturb the face now
    // showing.
    if (!m_commonFace || !m_commonFace->hasMovement(movement))
        return;
    // The armature may still be on the seat from its last play, so it comes off before it is added
    // again; m_commonFace keeps it alive in between.
    m_node->removeChild(kFaceName);
    m_node->add(m_commonFace.get(), {.at = {m_headButton->width() / 2, m_headButton->position().y - 10},
                                     .anchor = anchor::bottom,
                                     .z = kFaceZ,
                                     .name = kFaceName});
    bringIn(*m_commonFace, movement);
    // Runs beside the fade-in, so the time counts from the start: at factor 1 the movement stops
    // at 1.7 s and the face is gone at 1.9 s.
    m_commonFace->run(act::sequence(act::after(tableTimes::kCommonFacePlays, [this] { m_commonFace->stop(); }),
                                    act::fadeOut(tableTimes::kFaceOut), act::remove()));
}

void SeatView::playAdvancedFace(int id) {
    const bool bear = id >= kFirstBearFace;
    auto* face = create<Armature>(bear ? "top_expression_bear" : "top_expression");
    if (!face)
        return;
    m_node->removeChild(kFaceName);
    // The window carries the name, so removing it takes the face inside along.
    auto* window =
        m_node->add(create<Layout>(Size{400, 400}), {.at = m_node->size().at(m_node->anchor()) + Vec2{0, -35},
                                                     .anchor = anchor::bottom,
                                                     .z = kFaceZ,
                                                     .name = kFaceName});
    window->setClip(Clip::Rectangle);
    // Positions 0 and 1 need a face that looks right, the others one that looks left. Id 4 is
    // drawn facing right: it stays as it is at position 0 and is mirrored at position 3. The
    // window is flipped, not the face, because bringIn sets the face's own scale and would undo
    // the flip.
    if (isDrawnFacingRight(id) == (m_position >= 2))
        window->setScale(-1, 1);

    window->add(face, {.at = {bear ? 292 : 200, face->height() / 2 - 40}});
    // An advanced face has no fixed length: its window fades when the movement completes. The
    // handler is set before bringIn starts that movement.
    face->setOnComplete([window] { window->run(act::sequence(act::fadeOut(tableTimes::kFaceOut), act::remove())); });
    bringIn(*face, kAdvancedFaces[id - 1]);
}

// The light and the badge run side by side and both last 0.8 s at factor 1: 0.5 + 0.3 for the
// light, 0.3 + 0.2 + 0.1 + 0.2 for the badge. Change one set of times and they no longer end
// together.
void SeatView::playLevelUpAnimation() {
    using tableTimes::kLevelBadgeBounce, tableTimes::kLevelBadgeGrow, tableTimes::kLevelBadgeShrink,
        tableTimes::kLevelBadgeStay, tableTimes::kLevelLightFade, tableTimes::kLevelLightGrow;
    // Both pictures start about half opaque, in the middle of the seat and far above the faces' z
    // of 10.
    const auto addFlash = [this](const std::string& picture, float scale) {
        auto* flash = m_node->add(create<Sprite>(picture), {.at = m_node->size().center(), .scale = scale, .z = 390});
        flash->setOpacity(127);
        return flash;
    };
    addFlash("level_light.png", 0.824f)
        ->run(act::sequence(act::spawn(act::fadeIn(kLevelLightGrow), act::scaleTo(kLevelLightGrow, 1)),
                            act::spawn(act::fadeOut(kLevelLightFade), act::scaleTo(kLevelLightFade, 0.824f)),
                            act::remove()));
    // The badge has no fade at its end; it simply disappears after its stay.
    addFlash("level_up_image.png", 0.276f)
        ->run(act::sequence(act::spawn(act::fadeIn(kLevelBadgeGrow), act::scaleTo(kLevelBadgeGrow, 0.93f)),
                            act::scaleTo(kLevelBadgeShrink, 0.81f), act::scaleTo(kLevelBadgeBounce, 0.93f),
                            act::delay(kLevelBadgeStay), act::remove()));
}
