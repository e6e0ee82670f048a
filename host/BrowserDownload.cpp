#include "BrowserDownload.h"

#include <engine/Log.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace host {

void offerDownload(const std::string& path) {
#ifdef __EMSCRIPTEN__
    // The page's test listens for "moonvale-download" to see that a photo was offered.
    const int offered = EM_ASM_INT({
        try {
            const path = UTF8ToString($0);
            const bytes = FS.readFile(path);
            // The browser holds the photo from here on; a copy in the page's memory would stay
            // there for as long as the page is open, one more for every photo.
            FS.unlink(path);
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
            link.download = path.substring(path.lastIndexOf('/') + 1);
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
            window.dispatchEvent(new CustomEvent('moonvale-download', {detail: {name: link.download, size: bytes.length}}));
            return 1;
        } catch (e) {
            return 0;
        }
    }, path.c_str());
    if (!offered) engine::logLine("host", "the browser would not take %s as a download", path.c_str());
#else
    (void)path;
#endif
}

}  // namespace host
