#include "tutorials/TouristGuideManager.h"

void TouristGuideManager::ToristGuide(int /*index*/, ITouristGuide& /*host*/) {}
