#pragma once

#include <vector>

namespace engine {

class Graphic;
class Scene;

// The graphics of every canvas in the order they are drawn, back to front: canvases by their
// sorting order (a nested canvas starts its own order), then depth first in sibling order. The
// pointer hits them in the reverse order, so what is drawn on top is hit first.
std::vector<Graphic*> CollectGraphicsInDrawOrder(Scene& scene);

} // namespace engine
