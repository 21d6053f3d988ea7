/*
 * Serves pictures along two separate paths that share only Fetch, which checks the address and
 * then the file's limits before decoding. LoadSprite starts one routine per address and gathers
 * later askers in m_LoadingList until LoadImageCalBack answers them. LoadRes appends to
 * allRequest, which a single WorkQueue routine drains in order. Each path has its own cache, so a
 * picture loaded through one is fetched again by the other, and failures enter neither cache.
 */
#include "app/util/WWWResouceMannager.h"

#include "app/data/PlayerGlobalData.h"
#include "app/startup/AppConst.h"
#include "engine/ui/Image.h"
#include "platform/PhotoImport.h"

#include <filesystem>
#include <optional>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view fileScheme = "file://";

// The file an address names, with "." and ".." and links resolved, so two spellings of one
// file compare equal.
std::filesystem::path ResolvedFile(std::string_view path) {
    std::error_code error;
    // Uses the error-code overload so a bad path does not throw for a file system error; failure
    // becomes an empty path, which IsServedAddress refuses.
    auto resolved = std::filesystem::weakly_canonical(std::filesystem::path(path), error);
    return error ? std::filesystem::path() : resolved;
}

// Why the photo must not be decoded, from its size on disk and the size its header states;
// none when it is within the importer's limits or missing (the fetch then says so). The file
// may have changed since it was imported, and a small file can state a picture of gigabytes.
std::optional<std::string> OverTheLimits(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    if (bytes > PhotoImport::maxFileBytes) {
        return fmt::format("{} bytes, over the {} a photo may have", bytes, PhotoImport::maxFileBytes);
    }
    const auto size = PhotoImport::StatedSize(file);
    if (!size) {
        return std::string("no PNG or JPEG header");
    }
    // The product is taken in 64 bits because two 32-bit sides can wrap: 65536 x 65536 would come
    // out as 0 and pass the pixel limit.
    if (size->width == 0 || size->height == 0 || size->width > PhotoImport::maxSide ||
        size->height > PhotoImport::maxSide ||
        std::uint64_t{size->width} * size->height > PhotoImport::maxPixels) {
        return fmt::format("{} x {} pixels, over {} a side", size->width, size->height, PhotoImport::maxSide);
    }
    return std::nullopt;
}

} // namespace

// An address is either cached, being fetched or new, and only the new case starts a routine.
void WWWResouceMannager::LoadSprite(const std::string& url, const SpriteCallback& callBack) {
    if (const auto cached = m_AllLoaedSprite.find(url); cached != m_AllLoaedSprite.end()) {
        engine::SafeInvoke(callBack, cached->second);
        return;
    }
    if (const auto waiting = m_LoadingList.find(url); waiting != m_LoadingList.end()) {
        waiting->second.push_back(callBack);
        return;
    }
    // The waiting entry must exist before the routine starts, since its presence is what makes
    // later requests join instead of fetching again.
    m_LoadingList[url].push_back(callBack);
    StartRoutine(LoadImage(url));
}

// Sprites already handed out stay alive through their shared pointers, and a fetch still running
// will add its picture to the emptied cache.
void WWWResouceMannager::Clearm_AllLoaedSprite() {
    m_AllLoaedSprite.clear();
}

void WWWResouceMannager::SetIcon(const std::string& url, engine::Image* image) {
    if (image == nullptr) {
        return;
    }
    // The image is held by a Ref and tested when the answer comes, as it may be destroyed during
    // the wait. A failed load leaves the image's current sprite in place.
    LoadSprite(url, SpriteCallback::Closure(image, [target = engine::Ref(image)](const SpritePtr& sprite) {
                   if (sprite && target) {
                       target->sprite = sprite;
                   }
               }));
}

void WWWResouceMannager::LoadRes(const std::string& url, std::type_index type,
                                 const ObjectCallback& callback) {
    if (const auto loaded = allLoadedRequest.find(url); loaded != allLoadedRequest.end()) {
        engine::SafeInvoke(callback, loaded->second);
        return;
    }
    allRequest.push_back({url, callback, type});
    // A running queue picks up the new item itself, even one added from inside a callback; a
    // second routine would break the one-at-a-time order.
    if (!IsLoading) {
        StartRoutine(WorkQueue());
    }
}

void WWWResouceMannager::LoadImageCalBack(const std::string& url, const LoadedObject& obj) {
    // Nothing is cached on failure, so the next request for this address fetches anew.
    if (std::holds_alternative<std::monostate>(obj)) {
        AnswerWaiting(url, nullptr);
        return;
    }
    if (SpritePtr sprite = ToSprite(url, obj)) {
        // Cached before answering, so a callback that asks for the same address again is served at
        // once.
        m_AllLoaedSprite[url] = sprite;
        AnswerWaiting(url, sprite);
        return;
    }
    m_LoadingList.erase(url);
}

// The address is taken by value because the routine outlives the call that started it, and the
// caller's string may be gone after the wait.
engine::Routine WWWResouceMannager::LoadImage(std::string url) {
    spdlog::info("request : {}", url);
    // A fetch never completes within the asking call, so requests made meanwhile join it.
    co_await engine::WaitOneFrame();
    engine::Texture::Fetch fetched = Fetch(url);
    if (!fetched.texture) {
        spdlog::warn("request error : {}", fetched.error);
        LoadImageCalBack(url, LoadedObject{});
        co_return;
    }
    LoadImageCalBack(url, std::shared_ptr<const engine::Texture>(std::move(fetched.texture)));
}

engine::Routine WWWResouceMannager::WorkQueue() {
    IsLoading = true;
    while (!allRequest.empty()) {
        // Moved out and popped before any wait or callback, because both let LoadRes append to the
        // queue.
        const RequestItem request = std::move(allRequest.front());
        allRequest.pop_front();
        // Looked up again here because an earlier item may have loaded the address since this one
        // was queued: of three queued texture requests for one picture, the first fetches and the
        // other two are answered from the cache.
        if (const auto loaded = allLoadedRequest.find(request.url); loaded != allLoadedRequest.end()) {
            engine::SafeInvoke(request.Callback, loaded->second);
            continue;
        }
        co_await engine::WaitOneFrame();
        engine::Texture::Fetch fetched = Fetch(request.url);
        if (!fetched.texture) {
            spdlog::warn("request error : {}", fetched.error);
            engine::SafeInvoke(request.Callback, LoadedObject{});
            continue;
        }
        if (request.type == typeid(engine::Texture)) {
            const LoadedObject texture = std::shared_ptr<const engine::Texture>(std::move(fetched.texture));
            allLoadedRequest[request.url] = texture;
            engine::SafeInvoke(request.Callback, texture);
        }
    }
    // No wait lies between finding the queue empty and clearing the flag, so no request can slip
    // in and be left without a routine.
    IsLoading = false;
}

engine::Texture::Fetch WWWResouceMannager::Fetch(const std::string& url) {
    if (!IsServedAddress(url)) {
        return {nullptr, "refused " + url + ": the only picture served is the data folder's " +
                             std::string(PlayerGlobalData::headPicTempImageName)};
    }
    const std::string file = url.substr(fileScheme.size());
    if (const auto reason = OverTheLimits(file)) {
        return {nullptr, "refused " + file + ": " + *reason};
    }
    return engine::Texture::LoadFromAddress(url);
}

bool WWWResouceMannager::IsServedAddress(std::string_view url) {
    if (!url.starts_with(fileScheme)) {
        return false;
    }
    const std::string dataFolder = AppConst::persistentDataPath();
    // Without a data folder the bare image name would resolve against the working directory, so
    // everything is refused.
    if (dataFolder.empty()) {
        return false;
    }
    const auto served = ResolvedFile(dataFolder + std::string(PlayerGlobalData::headPicTempImageName));
    const auto asked = ResolvedFile(url.substr(fileScheme.size()));
    // Two paths that both failed to resolve would compare equal, hence the test for empty.
    return !asked.empty() && asked == served;
}

WWWResouceMannager::SpritePtr WWWResouceMannager::ToSprite(const std::string& url, const LoadedObject& obj) {
    if (const auto* sprite = std::get_if<SpritePtr>(&obj)) {
        return *sprite;
    }
    if (const auto* texture = std::get_if<std::shared_ptr<const engine::Texture>>(&obj)) {
        return engine::Sprite::FromTexture(*texture, std::filesystem::path(url).stem().string());
    }
    return nullptr;
}

void WWWResouceMannager::AnswerWaiting(const std::string& url, const SpritePtr& sprite) {
    const auto waiting = m_LoadingList.find(url);
    if (waiting == m_LoadingList.end()) {
        return;
    }
    // Taken out first: a callback may ask for the same address again.
    const std::vector<SpriteCallback> callbacks = std::move(waiting->second);
    m_LoadingList.erase(waiting);
    for (const auto& callback : callbacks) {
        engine::SafeInvoke(callback, sprite);
    }
}
