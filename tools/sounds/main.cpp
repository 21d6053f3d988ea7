#include "tools/common/GeneratorRun.h"
#include "tools/sounds/MusicComposer.h"
#include "tools/sounds/SoundTable.h"
#include "tools/sounds/WavFile.h"

#include <filesystem>
#include <stdexcept>

namespace {

int WriteEffects(const tools::GeneratorOptions& options) {
    const auto effects = tools::SoundTable::Effects();
    for (const auto& effect : effects) {
        tools::WavFile::Write(options.out / effect.path, effect.make());
    }
    return static_cast<int>(effects.size());
}

// The two music names of the sound table carry their folder below "Sound/".
int WriteMusic(const tools::GeneratorOptions& options) {
    tools::WavFile::Write(options.out / "Sound/VideoPoker/backgroundVP.wav",
                          tools::MusicComposer::VideoPokerLoop());
    tools::WavFile::Write(options.out / "Sound/Bingo/backgroundBingo.wav", tools::MusicComposer::BingoLoop());
    return 2;
}

// The spoken ball calls, as the speech synthesiser wrote them, lose their silent lead-in and
// tail: a quicker call suits a speed round, and the files shrink by a quarter.
int TrimCalls(const tools::GeneratorOptions& options) {
    if (options.in.empty()) {
        throw std::runtime_error("--in must name the folder of spoken calls");
    }
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(options.in)) {
        if (entry.path().extension() == ".wav") {
            tools::SampleBuffer call = tools::WavFile::Read(entry.path());
            call.TrimSilence(0.01f, 0.03f);
            tools::WavFile::Write(options.out / "Sound/Bingo/numbers" / entry.path().filename(), call);
            ++written;
        }
    }
    return written;
}

} // namespace

int main(int argc, char** argv) {
    return tools::GeneratorRun::Main(
        argc, argv, "sounds", {{"effects", WriteEffects}, {"music", WriteMusic}, {"calls", TrimCalls}});
}
