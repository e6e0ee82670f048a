#pragma once
// In a web page the pictures folder is only the page's memory: a saved photo is handed to the
// browser (its share sheet, or a download) so that the player keeps it. Elsewhere the file in the
// folder is the photo.
#include <string>

namespace host {

/// Offers the file at `path` to the share sheet where the browser can share files, else as a
/// download named after it, and removes the file, which the browser now holds (a web page only;
/// nothing elsewhere).
void offerDownload(const std::string& path);

}  // namespace host
