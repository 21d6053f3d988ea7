/*
 * Draws an overlay with a rectangular hole where the mask object lies. DoUpdate compares the
 * overlay's and the hole's rectangles with kept copies and marks the mesh dirty when one differs.
 * OnPopulateMesh builds from those copies, so a change shows once DoUpdate has seen it.
 */
#include "tutorials/HightLinghtMask.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Compared with a squared distance, so vectors less than 0.00001 apart count as equal.
constexpr float sameDistanceSquared = 1e-10F;

// The colour as the mesh stores it, in whole 8-bit steps.
engine::Color ToBytes(engine::Color color) {
    const auto byte = [](float channel) {
        // Clamping keeps the rounded value within a byte, where 1.2 would otherwise wrap. A
        // channel of 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
    };
    return engine::Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

void AddCorners(engine::Mesh& mesh, engine::Vector2 centre, engine::Vector2 extent, engine::Color color,
                engine::Vector2 uv) {
    const engine::Vector2 low = centre - extent / 2;
    const engine::Vector2 high = centre + extent / 2;
    // The order is lower left, upper left, upper right, lower right. FillHoledMesh relies on it to
    // pair outer corner n with inner corner n + 4.
    mesh.AddVertex({low.x, low.y}, color, uv);
    mesh.AddVertex({low.x, high.y}, color, uv);
    mesh.AddVertex({high.x, high.y}, color, uv);
    mesh.AddVertex({high.x, low.y}, color, uv);
}

} // namespace

void HightLinghtMask::DescribeFields(engine::FieldList<HightLinghtMask>& fields) {
    fields.Inherit<engine::Image>().Field("mask", &HightLinghtMask::mask);
}

bool HightLinghtMask::SameVector(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < sameDistanceSquared;
}

void HightLinghtMask::OnEnable() {
    // Shown again, the overlay draws the hole it has now, or none.
    SetVerticesDirty();
}

void HightLinghtMask::DoUpdate() {
    if (const engine::RectTransform* own = Owner().Rect()) {
        if (!SameVector(own->anchoredPosition, thisCenter) || !SameVector(own->sizeDelta, thisSize)) {
            thisCenter = own->anchoredPosition;
            thisSize = own->sizeDelta;
            SetVerticesDirty();
        }
    }
    const engine::Object* hole = mask.Get();
    if (hole == nullptr || hole->Rect() == nullptr) {
        return;
    }
    const engine::RectTransform& rect = *hole->Rect();
    // Activity counts as well as place and size, because hiding the hole turns the overlay back
    // into a plain image.
    if (SameVector(rect.anchoredPosition, center) && SameVector(rect.sizeDelta, size) &&
        hole->ActiveSelf() == maskIsAcitive) {
        return;
    }
    maskIsAcitive = hole->ActiveSelf();
    center = rect.anchoredPosition;
    size = rect.sizeDelta;
    SetVerticesDirty();
}

void HightLinghtMask::FillHoledMesh(engine::Mesh& mesh, engine::Vector2 outerCenter,
                                    engine::Vector2 outerSize, engine::Vector2 innerCenter,
                                    engine::Vector2 innerSize, engine::Color color, engine::Vector2 uv) {
    mesh.Clear();
    const engine::Color bytes = ToBytes(color);
    AddCorners(mesh, outerCenter, outerSize, bytes, uv);
    AddCorners(mesh, innerCenter, innerSize, bytes, uv);
    // Two triangles fill each side of the frame: 0, 1, 4 and 4, 1, 5 make the left strip, then
    // come top, right and bottom. No triangle uses inner corners alone, which leaves the middle
    // open.
    constexpr std::array<int, 24> frame{0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6,
                                        2, 3, 6, 6, 3, 7, 3, 0, 7, 7, 0, 4};
    for (std::size_t i = 0; i < frame.size(); i += 3) {
        mesh.AddTriangle(frame[i], frame[i + 1], frame[i + 2]);
    }
}

void HightLinghtMask::OnPopulateMesh(engine::Mesh& target) const {
    const engine::Object* hole = mask.Get();
    if (hole == nullptr || !hole->ActiveSelf()) {
        Image::OnPopulateMesh(target);
        return;
    }
    FillHoledMesh(target, thisCenter, thisSize, center, size, color, uvCenter);
}
