// The page around the game: the module's set-up, sound and the full screen on the first tap, the
// pause while the tab is hidden or the phone upright, and the goodbye card once the game has quit.
'use strict';

var statusLine = document.getElementById('status');

// The game's canvas shows nothing behind it and its 2D drawing uses no depth or stencil buffer:
// without them the browser has no alpha to blend the canvas with and no buffers to clear every
// frame, which holds the frame rate where the graphics are drawn in software (SDL asks for all
// three, as a phone's GL context would have them).
(function() {
  var canvas = document.getElementById('canvas'), plain = canvas.getContext;
  canvas.getContext = function(type, attributes) {
    return plain.call(this, type, Object.assign({}, attributes, {alpha: false, depth: false, stencil: false, antialias: false}));
  };
})();
var Module = {
  canvas: document.getElementById('canvas'),
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
  // Emscripten's words while the game's first files come; later packages have the game's own card.
  setStatus: function(text) { if (!Module.moonvaleRunning) statusLine.textContent = text; },
  moonvaleStarted: function() {
    statusLine.textContent = '';
    window.moonvaleStartedAt = performance.now();
    Module.moonvaleRunning = true;
    sizeCanvas();
    updateAway();
    keepStorage();
    loadInBackground(['moonvale-menu.js', 'moonvale-rest.js'], function() {
      keepForOffline();
      if (showsMoreThanAPixelAPoint()) loadInBackground(['moonvale-sharp.js'], useSharperPictures, true);
    });
  },
  moonvaleWaiting: function(waiting) {
    var card = document.getElementById('waiting');
    if (waiting) card.querySelector('.picture').src = 'card-waiting.png';
    card.hidden = !waiting;
  },
  moonvaleQuit: showGoodbye
};
Module.setStatus('Loading...');

function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

// Browsers hold sound back until the player touches the page: the first tap lets it play.
// A touch lets sound play only when the finger lifts, a mouse or key when pressed: listen to all.
var soundStarters = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'];
function stopListening() {
  soundStarters.forEach(function(name) { window.removeEventListener(name, startSound, true); });
}
function startSound() {
  var audio = audioContext();
  if (!audio) return;  // the game has not opened its sound yet: the next tap tries again
  if (away || document.hidden || Module.moonvaleEnded) return;  // its sound comes back with it
  if (audio.state !== 'suspended') { stopListening(); return; }
  audio.resume().then(function() { if (audio.state === 'running') stopListening(); }, function() {});
}
soundStarters.forEach(function(name) { window.addEventListener(name, startSound, true); });

// The game is away while the tab is hidden, as a phone's app is in the background, and while a
// phone stands upright under the card that asks to turn it: its frames stop (the game's own
// moment) and so does its sound, from where it was; both come back with it.
var upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
var away = false, pausedSound = false;
function updateAway() {
  if (Module.moonvaleEnded || !Module.moonvaleRunning) return;
  var now = document.hidden || upright.matches;
  if (now === away) return;
  away = now;
  Module._moonvaleHidden(away ? 1 : 0);
  var audio = audioContext();
  if (!audio) return;
  if (away && audio.state === 'running') {
    pausedSound = true;
    audio.suspend();
  } else if (!away && pausedSound) {
    pausedSound = false;
    audio.resume();
  }
}
document.addEventListener('visibilitychange', updateAway);
upright.addEventListener('change', updateAway);

// A phone's first tap asks for the whole screen, lying on its side, where the browser allows
// it (a desktop's window stays as it is). What came of it is kept for the page's test.
function fillScreen() {
  window.removeEventListener('pointerup', fillScreen, true);
  if (!matchMedia('(pointer: coarse)').matches) return;
  var root = document.documentElement;
  if (!document.fullscreenEnabled || !root.requestFullscreen) {
    Module.moonvaleScreen = 'no full screen in this browser';
    return;
  }
  Module.moonvaleScreen = 'full screen asked';
  root.requestFullscreen({navigationUI: 'hide'}).then(function() {
    Module.moonvaleScreen = 'full screen';
    if (!screen.orientation || !screen.orientation.lock) return;
    return screen.orientation.lock('landscape').then(function() {
      Module.moonvaleScreen = 'full screen, landscape held';
    }, function(err) {
      console.log('web: this browser keeps the screen turning (' + err.name + ')');
    });
  }, function(err) {
    Module.moonvaleScreen = 'full screen refused';
    console.log('web: no full screen (' + err.name + ')');
  });
}
window.addEventListener('pointerup', fillScreen, true);

// The settings are small, but a browser short of room drops a page's storage unless it was asked
// to keep it.
function keepStorage() {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persisted().then(function(already) {
    return already || navigator.storage.persist();
  }).then(function(kept) {
    Module.moonvaleStorageKept = kept;
    console.log('web: the browser keeps the settings ' + (kept ? 'for good' : 'while it has room'));
  }, function() {});
}

// A page cannot close itself: after "yes" in the exit dialog the game has stopped, its sound goes
// quiet and this card offers to play again (a fresh start, as opening the app again would be).
function showGoodbye() {
  Module.moonvaleEnded = true;
  var audio = audioContext();
  if (audio && audio.state !== 'closed') audio.suspend();
  var card = document.getElementById('goodbye');
  card.querySelector('.picture').src = 'card-goodbye.png';
  card.querySelector('#again img').src = 'button-again.png';
  card.hidden = false;
  Module.canvas.hidden = true;
}
document.getElementById('again').addEventListener('click', function() { location.reload(); });

// The canvas has as many pixels as the screen shows in its box (CSS size times the device's
// pixel ratio), so a phone's picture is as sharp as its screen; at most two a design point, as
// many as the fullest pictures have, which also keeps the frame rate on a large screen.
var DESIGN_WIDTH = 960, MOST_PIXELS_A_POINT = 2;
function sizeCanvas() {
  if (!Module.moonvaleRunning || Module.moonvaleEnded) return;
  var box = Module.canvas.getBoundingClientRect();
  if (box.width < 1) return;
  var width = Math.min(Math.round(box.width * (window.devicePixelRatio || 1)), DESIGN_WIDTH * MOST_PIXELS_A_POINT);
  Module._moonvaleCanvasPixels(width, Math.round(width * 2 / 3));
}
// After the browser's own handling of the change, whose size this one replaces.
window.addEventListener('resize', function() { requestAnimationFrame(sizeCanvas); });

// The game came with the splash's files alone; the others come package by package while the
// splash plays and the player is on the menu and the board. A package is in once the game's file
// system has nothing more to wait for; the game hears of each.
function loadInBackground(packages, then, pictures) {
  if (!packages.length) {
    if (!pictures) Module.moonvaleAllLoadedAt = performance.now();
    then();
    return;
  }
  Module.monitorRunDependencies = function(left) {
    if (left) return;
    Module.monitorRunDependencies = null;
    if (!pictures) Module._moonvaleFilesArrived();
    loadInBackground(packages.slice(1), then, pictures);
  };
  var script = document.createElement('script');
  script.src = packages[0];
  script.onerror = function() { console.warn('web: ' + packages[0] + ' could not be loaded'); };
  document.body.appendChild(script);
}

// A screen that shows more than a pixel a design point (a phone's, at two or three device pixels
// a CSS pixel) gets the fuller pictures too, after everything else: each is moved over its halved
// copy, and the game takes the fuller ones from its next picture on.
function showsMoreThanAPixelAPoint() { return Module.canvas.width > DESIGN_WIDTH * 1.25; }
function useSharperPictures() {
  var move = function(folder) {
    FS.readdir('/assets-sharp' + folder).forEach(function(name) {
      if (name === '.' || name === '..') return;
      var from = '/assets-sharp' + folder + '/' + name, to = '/assets' + folder + '/' + name;
      if (FS.isDir(FS.stat(from).mode)) { move(folder + '/' + name); return; }
      try { FS.unlink(to); } catch (e) { /* a picture only the fuller set has */ }
      FS.rename(from, to);
    });
  };
  move('');
  Module._moonvaleSharperPictures();
  Module.moonvaleSharperAt = performance.now();
}

// The service worker keeps this build's files for a visit without the network. It is asked for
// once every file has arrived, so that its copy is no second download competing with the first.
function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(function(err) {
    console.warn('web: the page cannot be kept for playing offline: ' + err);
  });
}

// Frames drawn, for the page's own test (frame rate).
window.moonvaleFrames = 0;
(function countFrames() { window.moonvaleFrames++; requestAnimationFrame(countFrames); })();
