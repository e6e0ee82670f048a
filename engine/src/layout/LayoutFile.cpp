/*
 * Reads a layout file and parses it into an owned jansson tree, stopping at the first check that
 * fails: the file exists, parses, holds an object and has no foreign format mark. Each failure
 * logs one line and gives null, so callers need not report it again.
 */
#include "LayoutFile.h"

#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Trace.h>

#include <cstring>

namespace engine::layout {

namespace {
constexpr const char* kFormat = "moonvale-layout";
}

void reportProblem(const std::string& file, const std::string& problem) {
    logLine("layout", "%s: %s", file.c_str(), problem.c_str());
}

void reportMissingFile(const char* module, const char* what, const std::string& file) {
    logLine(module, "%s: file not found", file.c_str());
    trace::Event("missing").text("what", what).text("name", file).text("in", "").emit();
}

JsonPtr readLayoutFile(const std::string& file) {
    if (!Files::instance().exists(file)) {
        reportMissingFile("layout", "layout", file);
        return nullptr;
    }
    const std::string text = Files::instance().readText(file);
    json_error_t error;
    JsonPtr doc(json_loadb(text.data(), text.size(), 0, &error));
    if (!doc) {
        reportProblem(file, "line " + std::to_string(error.line) + ": " + error.text);
        return nullptr;
    }
    if (!json_is_object(doc.get())) {
        reportProblem(file, "not a JSON object");
        return nullptr;
    }
    json_t* format = json_object_get(doc.get(), "format");
    // The mark is optional: a file without "format" passes, while one holding another text or a
    // value that is no text is refused.
    if (format && !(json_is_string(format) && std::strcmp(json_string_value(format), kFormat) == 0)) {
        reportProblem(file, std::string("\"format\" is not \"") + kFormat + "\"");
        return nullptr;
    }
    return doc;
}

}  // namespace engine::layout
