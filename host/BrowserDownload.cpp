#include "BrowserDownload.h"

#include <engine/Log.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace host {

void offerDownload(const std::string& path) {
#ifdef __EMSCRIPTEN__
    // The page's test listens for "moonvale-photo" to see how a photo was offered.
    const int offered = EM_ASM_INT({
        try {
            const path = UTF8ToString($0);
            const name = path.substring(path.lastIndexOf('/') + 1);
            const bytes = FS.readFile(path);
            // The browser holds the photo from here on; a copy in the page's memory would stay
            // there for as long as the page is open, one more for every photo.
            FS.unlink(path);
            const told = function(how) {
                window.dispatchEvent(new CustomEvent('moonvale-photo', {detail: {name: name, size: bytes.length, how: how}}));
            };
            const download = function() {
                const link = document.createElement('a');
                link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
                link.download = name;
                document.body.appendChild(link);
                link.click();
                link.remove();
                setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
                told('download');
            };
            // A phone's share sheet takes the photo to its gallery (or anywhere the player likes).
            const file = new File([bytes], name, {type: 'image/png'});
            if (navigator.canShare && navigator.canShare({files: [file]})) {
                navigator.share({files: [file], title: 'Moonvale'}).then(function() { told('share'); }, function(err) {
                    // Closing the sheet is the player's answer; any other refusal falls back.
                    if (err && err.name === 'AbortError') { told('share closed'); return; }
                    console.warn('web: the share sheet would not take the photo (' + err + '); it is a download instead');
                    download();
                });
            } else {
                download();
            }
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
