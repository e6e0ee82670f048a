#pragma once
// Reading a layout file into jansson's tree. Node trees and timelines both start here, so a
// missing or damaged file is reported the same way for either.
#include <jansson.h>

#include <memory>
#include <string>

namespace engine::layout {

struct JsonRelease {
    void operator()(json_t* j) const { json_decref(j); }
};
using JsonPtr = std::unique_ptr<json_t, JsonRelease>;

/// The top-level object of a layout file, or null after one log line saying why.
JsonPtr readLayoutFile(const std::string& file);

/// One log line about `file`: `layout: <file>: <problem>`.
void reportProblem(const std::string& file, const std::string& problem);

/// `<module>: <file>: file not found`, plus the "missing" trace the asset checks look for.
void reportMissingFile(const char* module, const char* what, const std::string& file);

}  // namespace engine::layout
