#pragma once
// What the fuzz targets share: a scratch folder that stands in for the asset root and the
// writable folder, quiet logs, pictures that need no SDL, and a frame loop over virtual time.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

/// A folder made once per run (removed at exit), with a trailing slash.
const std::string& scratchFolder();
/// Writes the fuzzer's bytes as the scratch file `name`; returns its full path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
/// Log lines are still formatted (their arguments come from the input) but go nowhere.
void quietLogs();
/// The scratch folder becomes the asset root; any picture name loads as a small texture.
void useScratchAssets();
/// A fresh director running an empty scene, with the once-per-name reports forgotten.
void freshScene();
/// Steps `frames` frames of virtual time and draws each into a renderer that keeps nothing.
void stepAndDraw(int frames);
/// Frees everything the input made: the scene, the autoreleased objects, cached textures.
void cleanUp();

}  // namespace fuzz
