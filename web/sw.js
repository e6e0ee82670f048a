// The page's service worker: it keeps every file of one build in a cache named after their
// contents, so the game starts and plays with no network, and a new build (a new name) replaces
// the old one whole. The build writes the name and the list (tools/web/offline.py).
'use strict';

const CACHE = '@CACHE@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // Asked of the server again (a 304 when the browser holds them already), so what is kept is
  // this build's and not an older copy from the browser's own cache.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('moonvale-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // What the page asks for beyond the list (the fuller pictures of a phone's screen) is kept too.
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, {ignoreSearch: true})
    .then((kept) => kept || fetch(event.request).then((answer) => {
      if (answer.ok && new URL(event.request.url).origin === self.location.origin) cache.put(event.request, answer.clone());
      return answer;
    }))));
});
