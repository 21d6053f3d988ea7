#include "app/screens/GameAsset.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

GameAsset::GameAsset(std::string_view group, std::string_view path)
    : assetName(Lower(group)), prefabName(Lower(path)) {}
