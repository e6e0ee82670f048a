// Emscripten's own helpers that SDL's audio code calls from its JavaScript without naming them as
// needs: without them the first sound stops the page.
mergeInto(LibraryManager.library, {
  moonvale_web_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  moonvale_web_helpers: function() {},
});
