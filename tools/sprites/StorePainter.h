#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace tools {

// Paints the shop's and the house network's pictures: the five coin packs and five gem packs
// (a bigger heap for a bigger pack), the two house adverts, the close button and the frame of
// a selected pack.
class StorePainter final {
public:
    static constexpr int packSize = 160;
    static constexpr int packCount = 5;
    static constexpr int advertWidth = 1334;
    static constexpr int advertHeight = 750;

    explicit StorePainter(TextRenderer& text) : text(text) {}

    // Every picture with its path below the resource folder, without the extension.
    std::vector<std::pair<std::string, Canvas>> All();

private:
    // rank 1 is the biggest pack.
    Canvas CoinPack(int rank);
    Canvas GemPack(int rank);
    Canvas Advert(bool rewarded);
    static Canvas Close();
    static Canvas Selected();

    TextRenderer& text;
};

} // namespace tools
