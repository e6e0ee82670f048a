// The page's own JavaScript that the game calls (web/main.cpp).
mergeInto(LibraryManager.library, {
  // Emscripten's own helpers that SDL's audio code calls from its JavaScript without naming them
  // as needs: without them the first sound stops the page.
  moonvale_web_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  moonvale_web_helpers: function() {},

  // The colours along the left and right edges of the frame just drawn, for the page's backdrop:
  // each the average of a small block a little way in (some scenes draw a thin frame line along
  // the edge), a fifth of the way down (below the host's banner strip), half way and near the
  // bottom.
  // A read waits for the frame to be drawn, so there is one strip a side, and none at all while
  // the game fills the whole window.
  moonvale_show_backdrop_beside: function() {
    var box = Module.canvas.getBoundingClientRect();
    if (box.width >= window.innerWidth - 1 && box.height >= window.innerHeight - 1) return;
    var gl = GLctx;
    var w = gl.drawingBufferWidth;
    var h = gl.drawingBufferHeight;
    var bw = Math.max(1, Math.round(w * 0.02)), bh = Math.max(1, Math.round(h * 0.04));
    var strip = new Uint8Array(bw * h * 4);
    var side = function(x) {
      gl.readPixels(x, 0, bw, h, gl.RGBA, gl.UNSIGNED_BYTE, strip);
      return [0.2, 0.5, 0.9].map(function(share) {
        // Rows count from the bottom in GL.
        var from = Math.max(0, Math.floor(h * (1 - share)) - (bh >> 1)), to = Math.min(h, from + bh);
        var sum = [0, 0, 0];
        for (var i = from * bw * 4; i < to * bw * 4; i += 4) { sum[0] += strip[i]; sum[1] += strip[i + 1]; sum[2] += strip[i + 2]; }
        var n = (to - from) * bw;
        return 'rgb(' + Math.round(sum[0] / n) + ',' + Math.round(sum[1] / n) + ',' + Math.round(sum[2] / n) + ')';
      }).join(', ');
    };
    var style = document.body.style;
    style.setProperty('--backdrop-left', side(Math.round(w * 0.01)));
    style.setProperty('--backdrop-right', side(w - Math.round(w * 0.01) - bw));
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
