/*
 * Shows a local picture at once and swaps in the downloaded one when it is ready. m_wantedUrl
 * names the one download still welcome, which lets a reused picture ignore late arrivals.
 */
#include "hall/gifts/GoodsPicture.h"

#include "net/http/HttpServerMsgHandler.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;

bool GoodsPicture::init(float scale) {
    m_scale = scale;
    setScale(scale);
    return true;
}

void GoodsPicture::showFrame(const std::string& name, const std::string& fallback) {
    // Withdraws any download still under way, as its address no longer matches on arrival.
    m_wantedUrl.clear();
    setPicture(hasPicture(name) ? name : fallback);
    // Undoes the scaling that fitInto may have applied to an earlier downloaded picture.
    setScale(m_scale);
}

void GoodsPicture::showGift(const GiftData& gift) {
    showFrame(fmt::format("gift_{}.png", gift.pictureId), "gift_10000.png");
    const std::string& url = gift.pictureUrl;
    if (url.empty())
        return;
    if (Texture* held = textures().find(url))
        return showDownloaded(held);
    m_wantedUrl = url;
    // The weak pointer lets the picture be destroyed while the download is running.
    HttpServerMsgHandler::getHeadImageFromURL(url, url, [self = WeakPtr(this), url](Texture* texture) {
        if (self && texture && self->m_wantedUrl == url)
            self->showDownloaded(texture);
    });
}

void GoodsPicture::showDownloaded(Texture* texture) {
    setFrame(texture);
    // The box shrinks with the scale: at 0.5 it is 75 by 75.
    fitInto({150 * m_scale, 150 * m_scale});
}

std::string getFrameNameByPropId(int imageId) {
    const std::string name = fmt::format("user_prop_{}.png", imageId);
    return hasPicture(name) ? name : "user_prop_4000.png";
}

ButtonEx* makeGoodsPlate(Size size, std::function<void()> onClick) {
    auto* plate = create<ButtonEx>("dlgbg-d-013.png", "dlgbg-d-013-2.png");
    plate->setNineSlice();
    plate->setSize(size);
    plate->setCallBack(std::move(onClick));
    return plate;
}
