// Keeps the page's files so the game plays offline once it has been loaded.
// The network comes first, so a new build is taken as soon as it is served;
// without one the kept copy answers. The page keeps the two large files itself
// as it downloads them (in kDownloads), so they cross the network once.
'use strict';

const kCache = 'vossik-@VOSSIK_VERSION@-@VOSSIK_SITE_STAMP@';
const kDownloads = 'vossik-downloads';
const kFiles = [@VOSSIK_SITE_FILES@].filter((name) => !name.endsWith('.gz'));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(['./', ...kFiles]))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== kCache && name !== kDownloads)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(kCache).then((cache) => cache.put(request, copy));
    }
    return response;
  }, () => caches.match(request, { ignoreSearch: true }).then((kept) => kept ||
    Response.error())));
});
