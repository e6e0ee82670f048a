// The page's own JavaScript that the game calls (web/main.cpp).
mergeInto(LibraryManager.library, {
  // Emscripten's own helpers that SDL's audio code calls from its JavaScript without naming them
  // as needs: without them the first sound stops the page.
  moonvale_web_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  moonvale_web_helpers: function() {},

  // The colours at the left and right edges of the frame just drawn, a third of the way down
  // (below the host's banner strip), half way and near the bottom, for the page's backdrop.
  moonvale_show_backdrop_beside: function() {
    var gl = GLctx;
    var w = gl.drawingBufferWidth;
    var h = gl.drawingBufferHeight;
    var pixel = new Uint8Array(4);
    var side = function(x) {
      return [0.2, 0.5, 0.9].map(function(share) {
        gl.readPixels(x, Math.floor(h * (1 - share)), 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
        return 'rgb(' + pixel[0] + ',' + pixel[1] + ',' + pixel[2] + ')';
      }).join(', ');
    };
    var style = document.body.style;
    style.setProperty('--backdrop-left', side(1));
    style.setProperty('--backdrop-right', side(w - 2));
  },

  // Copies the settings folder to the browser's storage, one copy at a time: a store made
  // meanwhile is copied right after it. One line when the browser stops keeping them (its storage
  // full, say) and one when it keeps them again: the game goes on, and every change tries again.
  moonvale_keep_settings: function() {
    if (Module.keepingSettings) { Module.keepSettingsAgain = true; return; }
    Module.keepingSettings = true;
    var keep = function() {
      FS.syncfs(false, function(err) {
        if (err && !Module.settingsNotKept) {
          var full = err.name === 'QuotaExceededError' || /quota/i.test(String(err));
          console.warn('web: the browser would not keep the settings (' + (err.name || err) + ')' +
                       (full ? ': its storage for this page is full' : '') +
                       '; they are kept for this visit and tried again at the next change');
        } else if (!err && Module.settingsNotKept) {
          console.log('web: the browser keeps the settings again');
        }
        Module.settingsNotKept = !!err;
        if (Module.keepSettingsAgain) { Module.keepSettingsAgain = false; keep(); return; }
        Module.keepingSettings = false;
        Module.settingsKept = (Module.settingsKept || 0) + 1;
      });
    };
    keep();
  },
});
