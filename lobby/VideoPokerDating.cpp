#include "lobby/VideoPokerDating.h"

void VideoPokerDating::LoadingFinish() {
    onFishLoading.Raise();
}
