// A sound file as the mixer's loader measures it before saying a file is cut short: the ID3 tag
// skipped, the encoder's header frame found and its byte count compared with the file's.
#include "FuzzSupport.h"
#include "Mp3Length.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::platform::mp3LengthProblem(fuzz::writeScratchFile("fuzz.mp3", data, size));
    return 0;
}
