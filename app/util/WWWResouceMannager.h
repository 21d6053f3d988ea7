#pragma once

#include "app/util/RequestItem.h"
#include "engine/callback/Callback.h"
#include "engine/host/SingleObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {
class Image;
}

// Loads pictures from "file://" addresses, one fetch per address however many ask, and keeps
// each picture until the cache is emptied. The only picture the game reads this way is the
// player's photo, so the only address served is the data folder's headPic.png; any other is
// refused like a failed fetch, and so is a photo beyond the photo importer's limits, judged
// from its header before it is decoded. Fetches complete on a later frame, in routines on the
// manager's host; a waiting callback whose owner is gone by then is dropped.
class WWWResouceMannager final : public engine::SingleObject<WWWResouceMannager> {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using SpriteCallback = engine::Callback<const SpritePtr&>;
    using ObjectCallback = engine::Callback<const LoadedObject&>;

    // Calls back with the picture, or with none when it cannot be read; at once when cached.
    void LoadSprite(const std::string& url, const SpriteCallback& callBack);
    void Clearm_AllLoaedSprite();
    // Puts the picture on the image once loaded, unless the image is gone by then.
    void SetIcon(const std::string& url, engine::Image* image);
    // The download queue: one fetch at a time, in order. Only a texture request is answered on
    // success; any request is answered with none on failure.
    void LoadRes(const std::string& url, std::type_index type, const ObjectCallback& callback);
    // Completion of LoadSprite: caches the picture and answers everyone waiting for the address.
    void LoadImageCalBack(const std::string& url, const LoadedObject& obj);

private:
    engine::Routine LoadImage(std::string url);
    engine::Routine WorkQueue();
    static engine::Texture::Fetch Fetch(const std::string& url);
    static bool IsServedAddress(std::string_view url);
    static SpritePtr ToSprite(const std::string& url, const LoadedObject& obj);
    void AnswerWaiting(const std::string& url, const SpritePtr& sprite);

    std::map<std::string, SpritePtr, std::less<>> m_AllLoaedSprite;
    std::map<std::string, std::vector<SpriteCallback>, std::less<>> m_LoadingList;
    std::deque<RequestItem> allRequest;
    std::map<std::string, LoadedObject, std::less<>> allLoadedRequest;
    bool IsLoading = false;
};
