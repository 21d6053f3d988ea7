// A message of the phone's native layer, handed to the real game in its lobby the way the
// desktop stand-in answers: on the next frame, through the bridge, to the handler of its tag
// (store replies, photos). What the handler starts plays on in the next input's frame.
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/GameStage.h"
#include "platform/NativeLayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::GameStage stage;
    NativeLayer::instance().Inject(std::string(fuzz::AsText(data, size)));
    stage.Frames(1);
    stage.CloseNewScreens();
    return 0;
}
