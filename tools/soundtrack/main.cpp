// moonvale-soundtrack: the sound of a headless run as a WAV file, from its trace and the game's
// assets. The game's sounds are decoded with ffmpeg; scripts/video.sh muxes the result with the
// run's frames.
//   moonvale-soundtrack --trace run.jsonl --assets build/assets --out sound.wav [--seconds S]
#include "SoundTrack.h"

#include "app/AssetFolders.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game looks for a sound under the asset root, then in each of its search folders.
std::string resolve(const std::string& assets, const std::string& file) {
    // An empty name would otherwise be joined into the path of the folder itself; "" means not
    // found here, as at the end.
    if (file.empty()) return "";
    // With an error code, is_regular_file answers false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    if (fs::is_regular_file(fs::path(assets) / file, ec)) return (fs::path(assets) / file).string();
    // The first folder that has the file wins, so the order of kSearchFolders decides between
    // files of the same name.
    for (const char* folder : app::kSearchFolders)
        if (fs::is_regular_file(fs::path(assets) / folder / file, ec))
            return (fs::path(assets) / folder / file).string();
    return "";
}

// Inside single quotes the shell takes every character as it is, except the quote itself. That one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Stereo floats at the mixer's rate, as SDL_mixer converts every sound it plays.
std::optional<std::vector<float>> decodeWithFfmpeg(const std::string& path) {
    // f32le is raw 32-bit floats without a header and the final "-" sends them to the pipe, so the
    // bytes can be read straight into a float buffer.
    const std::string command = "ffmpeg -nostdin -v error -i " + shellQuoted(path) + " -f f32le -ac " +
                                std::to_string(soundtrack::kChannels) + " -ar " +
                                std::to_string(soundtrack::kRate) + " -";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::vector<float> samples;
    float buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, sizeof(float), 4096, pipe)) > 0) samples.insert(samples.end(), buffer, buffer + got);
    // popen succeeds even when the shell finds no ffmpeg; that shows only in the exit status. On
    // failure the samples read so far are dropped.
    if (pclose(pipe) != 0) return std::nullopt;
    return samples;
}

int usage() {
    std::fprintf(stderr, "usage: moonvale-soundtrack --trace FILE --assets DIR --out FILE.wav [--seconds S]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tracePath, assets, outPath;
    std::optional<double> seconds;
    // Flags come in pairs with their values. A lone last argument is not looked at here but caught
    // by the check below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--trace") tracePath = value;
        else if (flag == "--assets") assets = value;
        else if (flag == "--out") outPath = value;
        else if (flag == "--seconds") seconds = std::strtod(value.c_str(), nullptr);
        else return usage();
    }
    // The program's name plus whole pairs makes argc odd, so an even count means a flag without
    // its value.
    if (argc % 2 == 0 || tracePath.empty() || assets.empty() || outPath.empty()) return usage();

    std::ifstream in(tracePath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soundtrack: cannot read the trace %s\n", tracePath.c_str());
        return 1;
    }
    const soundtrack::TraceSounds trace = soundtrack::readTrace(in);
    // A length given by --seconds goes before the quit line's time; without either, the -1 from
    // readTrace is left.
    if (!seconds) seconds = trace.end;
    if (*seconds < 0) {
        std::fprintf(stderr, "soundtrack: the trace %s has no quit line; give --seconds\n", tracePath.c_str());
        return 1;
    }

    // Each file is decoded once, however often it is played. The map outlives the mix call, so the
    // pointers handed to the mixer stay valid throughout.
    std::map<std::string, std::unique_ptr<std::vector<float>>> decoded;
    auto decode = [&](const std::string& file) -> const std::vector<float>* {
        auto found = decoded.find(file);
        // The entry may hold null: a sound that failed before is not tried or reported again.
        if (found != decoded.end()) return found->second.get();
        std::unique_ptr<std::vector<float>> samples;
        const std::string path = resolve(assets, file);
        if (path.empty()) {
            // A line that names no file stays silent without a message.
            if (!file.empty()) std::fprintf(stderr, "soundtrack: no sound %s in %s; it stays silent\n", file.c_str(), assets.c_str());
        } else if (auto read = decodeWithFfmpeg(path)) {
            samples = std::make_unique<std::vector<float>>(std::move(*read));
        } else {
            std::fprintf(stderr, "soundtrack: ffmpeg cannot decode %s; it stays silent\n", path.c_str());
        }
        return (decoded[file] = std::move(samples)).get();
    };

    const std::string wav = soundtrack::wavBytes(soundtrack::mix(trace.lines, *seconds, decode));
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    // The flush brings out an error that buffering would hide, such as a full disk, before the
    // program reports success.
    if (!out.write(wav.data(), std::streamsize(wav.size())) || !out.flush()) {
        std::fprintf(stderr, "soundtrack: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
