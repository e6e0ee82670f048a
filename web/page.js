// The page around the game: the module's set-up, sound on the first tap, the pause while the tab is
// hidden, and the goodbye card once the game has quit.
'use strict';

var statusLine = document.getElementById('status');
var Module = {
  canvas: document.getElementById('canvas'),
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
  setStatus: function(text) { statusLine.textContent = text; },
  moonvaleStarted: function() {
    statusLine.textContent = '';
    window.moonvaleStartedAt = performance.now();
    keepForOffline();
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
  if (document.hidden || Module.moonvaleEnded) return;
  if (audio.state !== 'suspended') { stopListening(); return; }
  audio.resume().then(function() { if (audio.state === 'running') stopListening(); }, function() {});
}
soundStarters.forEach(function(name) { window.addEventListener(name, startSound, true); });

// A hidden tab is the game in the background, as a phone's app is: its frames stop (the game's
// own moment) and so does its sound, from where it was; both come back with the tab.
var pausedSound = false;
document.addEventListener('visibilitychange', function() {
  if (Module.moonvaleEnded) return;
  if (Module._moonvaleHidden) Module._moonvaleHidden(document.hidden ? 1 : 0);
  var audio = audioContext();
  if (!audio) return;
  if (document.hidden && audio.state === 'running') {
    pausedSound = true;
    audio.suspend();
  } else if (!document.hidden && pausedSound) {
    pausedSound = false;
    audio.resume();
  }
});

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

// The service worker keeps this build's files for a visit without the network. It is asked for
// once the game has what it needs, so that its copy is no second download competing with the first.
function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(function(err) {
    console.warn('web: the page cannot be kept for playing offline: ' + err);
  });
}

// Frames drawn, for the page's own test (frame rate).
window.moonvaleFrames = 0;
(function countFrames() { window.moonvaleFrames++; requestAnimationFrame(countFrames); })();
